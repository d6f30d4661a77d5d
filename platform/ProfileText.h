// Windows' rules for the text of a profile file, a line at a time: which lines are keys,
// what name and value a key line holds, and what a read of a value gives. They follow
// kernel32 (not Wine where the two differ). The simulated desktop's profile files
// (platform/sim/ProfileFormat.h) and the reading of a whole section with one call
// (store/SectionReads.h) both stand on these, so the rules exist once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillo::profile {

// Every argument reaches kernel32 as a C string, so it ends at its first NUL.
std::string_view CString(std::string_view s);

// Space, tab and vertical tab are the blanks that kernel32 trims around names and values
// in the file; form feed and ^Z are kept as text.
std::string_view TrimBlanks(std::string_view s);

// The section and key arguments lose leading and trailing spaces only: a tab in an
// argument stays and then matches nothing.
std::string_view TrimSpaces(std::string_view s);

// Names match without regard to case. Only ASCII letters are folded: Windows folds letters
// from 0x80 by the system's code page, and the program's own names are all ASCII.
bool SameName(std::string_view a, std::string_view b);

enum class LineKind { Blank, Section, Comment, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name;   // of the section or the key, blanks trimmed
    std::string_view value;  // of a key: everything after the first '=', blanks trimmed
};

// One line, without its line end. The views point into `line`.
ParsedLine ParseLine(std::string_view line);

// What a read gives of a key's value as ParseLine found it: the C string in it, one pair
// of quotes dropped, and the length kernel32 keeps in 16 bits.
std::string_view ValueAsRead(std::string_view value);

// What a read gives when the key is missing.
std::string_view DefaultAsRead(std::string_view defaultValue);

// GetPrivateProfileStringA's copy: at most size - 1 characters and a NUL; nothing at all,
// not even the NUL, into a buffer of size 0. Returns the count copied.
std::uint32_t CopyRead(std::string_view value, char* buffer, std::uint32_t size);

// GetPrivateProfileIntA of a value as read: the default for an empty value, else the
// number kernel32 parses from it.
std::uint32_t IntegerAsRead(std::string_view value, int defaultValue);

// The value of `key` among a section's lines as GetPrivateProfileSectionA gives them
// (each line followed by a NUL, `count` characters in all), as a read of that key alone
// finds it: the first key line of that name, its value as ParseLine leaves it (before
// ValueAsRead). Nothing when no line holds the key.
std::optional<std::string_view> FindInSectionLines(std::string_view lines, std::string_view key);

// Whether a list of section names as GetPrivateProfileSectionNamesA gives it (each name
// followed by a NUL) holds the section an argument names.
bool HasSectionName(std::string_view names, std::string_view section);

}  // namespace quillo::profile
