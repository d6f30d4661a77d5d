// Windows' profile-file rules, as kernel32 applies them to an ANSI file: the file is read
// byte by byte (no code-page conversion), and a write edits the bytes in place.
#include "platform/sim/ProfileFormat.h"

#include <algorithm>
#include <cstring>

namespace quillo::profile {
namespace {

// Every argument reaches kernel32 as a C string, so it ends at its first NUL.
std::string_view CString(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

// Space, tab and vertical tab are the blanks that kernel32 trims around names and values
// in the file; form feed and ^Z are kept as text.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The section and key arguments lose leading and trailing spaces only: a tab in an
// argument stays and then matches nothing.
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names match without regard to case. Only ASCII letters are folded: Windows folds letters
// from 0x80 by the system's code page, and the program's own names are all ASCII.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One line of the file: CR LF, LF and a lone CR all end a line (files from every editor
// read alike), and the last line needs no line end.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;   // before the line end
    std::size_t next = 0;  // after the line end
};

Line LineAt(std::string_view text, std::size_t begin) {
    Line line{begin, begin, begin};
    while (line.end < text.size() && text[line.end] != '\r' && text[line.end] != '\n') {
        ++line.end;
    }
    line.next = line.end;
    if (line.next < text.size()) {
        const bool crlf = text[line.next] == '\r' && line.next + 1 < text.size() &&
                          text[line.next + 1] == '\n';
        line.next += crlf ? 2 : 1;
    }
    return line;
}

enum class LineKind { Blank, Section, Comment, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name;          // of the section or the key
    std::size_t valueBegin = 0;     // offsets of the trimmed value in the file
    std::size_t valueEnd = 0;
};

ParsedLine Parse(std::string_view text, const Line& line) {
    const std::string_view raw = text.substr(line.begin, line.end - line.begin);
    const std::string_view content = TrimBlanks(raw);
    ParsedLine parsed;
    if (content.empty()) return parsed;
    if (content.front() == '[') {
        // A header's name runs to the first ']' or, without one, to the line end; text
        // after the ']' is ignored, and blanks inside the brackets are trimmed.
        const std::string_view inside = content.substr(1);
        parsed.kind = LineKind::Section;
        parsed.name = TrimBlanks(inside.substr(0, inside.find(']')));
        return parsed;
    }
    if (content.front() == ';') {
        // Only a ';' that opens a line makes a comment; there are no inline comments.
        parsed.kind = LineKind::Comment;
        return parsed;
    }
    const std::size_t equals = raw.find('=');
    if (equals == std::string_view::npos) {
        // A line without '=' is no key: it is never found and never replaced.
        parsed.kind = LineKind::Other;
        return parsed;
    }
    parsed.kind = LineKind::Key;
    parsed.name = TrimBlanks(raw.substr(0, equals));
    // The value is everything after the first '=', blanks trimmed; a value may hold
    // further '=' and ';'.
    std::size_t begin = line.begin + equals + 1;
    std::size_t end = line.end;
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    parsed.valueBegin = begin;
    parsed.valueEnd = end;
    return parsed;
}

// Where a key stands in the file, or where a write would put it.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t valueBegin = 0;  // the key's value, when found
    std::size_t valueEnd = 0;
    Line lastLine;               // the section's last key line, or its header
};

Location Find(std::string_view text, std::string_view section, std::string_view key) {
    Location location;
    bool inSection = false;
    for (std::size_t at = 0; at < text.size();) {
        const Line line = LineAt(text, at);
        at = line.next;
        const ParsedLine parsed = Parse(text, line);
        if (parsed.kind == LineKind::Section) {
            // Only the first section of a name counts: a later one of the same name is
            // neither read nor written.
            if (location.sectionFound) break;
            inSection = SameName(parsed.name, section);
            if (inSection) {
                location.sectionFound = true;
                location.lastLine = line;
            }
            continue;
        }
        // Keys before the first header belong to no section and are never found.
        if (!inSection || parsed.kind != LineKind::Key) continue;
        location.lastLine = line;
        if (SameName(parsed.name, key)) {
            // The first of duplicate keys wins.
            location.keyFound = true;
            location.valueBegin = parsed.valueBegin;
            location.valueEnd = parsed.valueEnd;
            return location;
        }
    }
    return location;
}

// The value as a reader sees it.
std::string_view StoredValue(std::string_view text, const Location& location) {
    std::string_view value =
        CString(text.substr(location.valueBegin, location.valueEnd - location.valueBegin));
    // One pair of matching quotes around the whole value is dropped, so that a quoted
    // value can keep blanks at its ends: "x", 'x', but not "x' or a lone ".
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // kernel32 keeps a value's length in 16 bits: a value of 65536 characters or more
    // reads as its length modulo 65536 (measured on Windows).
    return value.substr(0, value.size() % 0x10000);
}

// The default loses trailing spaces (not tabs) and is otherwise copied as given, quotes
// included.
std::string_view DefaultValue(std::string_view defaultValue) {
    std::string_view value = CString(defaultValue);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return value;
}

// GetPrivateProfileIntA parses with RtlCharToInteger in base 0: control characters and
// spaces skipped, one sign, "0x" hex, "0o" octal, "0b" binary (lower-case prefixes only),
// digits up to the first that does not fit, and 32-bit wrap-around; no digits give 0.
std::uint32_t ParseInteger(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::uint32_t base = 10;
    if (i + 1 < s.size() && s[i] == '0') {
        const char prefix = s[i + 1];
        if (prefix == 'x') base = 16;
        if (prefix == 'o') base = 8;
        if (prefix == 'b') base = 2;
        if (base != 10) i += 2;
    }
    std::uint32_t total = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        std::uint32_t digit = 36;
        if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
        if (c >= 'a' && c <= 'z') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        if (c >= 'A' && c <= 'Z') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        if (digit >= base) break;
        total = total * base + digit;
    }
    return negative ? 0u - total : total;
}

}  // namespace

std::uint32_t ReadString(const std::optional<std::string>& file, std::string_view section,
                         std::string_view key, std::string_view defaultValue, char* buffer,
                         std::uint32_t size) {
    // A buffer of size 0 gets nothing, not even a NUL.
    if (size == 0 || buffer == nullptr) return 0;
    std::string_view value = DefaultValue(defaultValue);
    if (file) {
        const Location location =
            Find(*file, TrimSpaces(CString(section)), TrimSpaces(CString(key)));
        if (location.keyFound) value = StoredValue(*file, location);
    }
    // The value is cut to the buffer size minus one, leaving room for the NUL.
    const std::size_t count = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

std::uint32_t ReadInt(const std::optional<std::string>& file, std::string_view section,
                      std::string_view key, int defaultValue) {
    const std::uint32_t fallback = static_cast<std::uint32_t>(defaultValue);
    if (!file) return fallback;
    const Location location =
        Find(*file, TrimSpaces(CString(section)), TrimSpaces(CString(key)));
    if (!location.keyFound) return fallback;
    // A present but empty value also gives the default: the reader sees no characters.
    const std::string_view value = StoredValue(*file, location);
    return value.empty() ? fallback : ParseInteger(value);
}

std::string WriteString(const std::optional<std::string>& file, std::string_view section,
                        std::string_view key, std::string_view value) {
    // Names are written as given, less leading and trailing spaces; the value is written
    // exactly as given, blanks and quotes included.
    const std::string_view sectionName = TrimSpaces(CString(section));
    const std::string_view keyName = TrimSpaces(CString(key));
    const std::string_view newValue = CString(value);
    std::string text = file.value_or(std::string());
    const Location location = Find(text, sectionName, keyName);

    if (location.keyFound) {
        // The value is replaced in place; the key's spelling, the blanks around '=' and
        // every other byte of the file stay.
        text.replace(location.valueBegin, location.valueEnd - location.valueBegin,
                     newValue);
        return text;
    }

    // What is added is written with CR LF, whatever the rest of the file uses; a last line
    // without a line end first gets one.
    std::string added;
    std::size_t at = text.size();
    if (location.sectionFound) {
        // A new key goes right after the section's last key line (after the header when
        // the section has none), ahead of the blank lines and comments that follow it.
        at = location.lastLine.next;
        if (at == location.lastLine.end) added += "\r\n";
    } else {
        // A new section goes at the end of the file.
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') added += "\r\n";
        added.append("[").append(sectionName).append("]\r\n");
    }
    added.append(keyName).append("=").append(newValue).append("\r\n");
    text.insert(at, added);
    return text;
}

}  // namespace quillo::profile
