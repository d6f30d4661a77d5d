// Windows' profile-file rules, as kernel32 applies them to an ANSI file: the file is read
// byte by byte (no code-page conversion), and a write edits the bytes in place. What a
// line holds and what a read of it gives are platform/ProfileText.h's; this file finds
// the lines and edits the bytes.
#include "platform/sim/ProfileFormat.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ProfileText.h"

namespace quillo::profile {
namespace {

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

std::string_view TextOf(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.end - line.begin);
}

// Where a key stands in the file, or where a write would put it.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t valueBegin = 0;  // the key's value, when found
    std::size_t valueEnd = 0;
    Line header;                 // the section's header, when found
    Line lastLine;               // the section's last key line, or its header
    std::size_t sectionEnd = 0;  // where the section's last line ends, or the next header begins
};

// The section's place, and the key's when a key is named.
Location Find(std::string_view text, std::string_view section,
              std::optional<std::string_view> key) {
    Location location;
    bool inSection = false;
    for (std::size_t at = 0; at < text.size();) {
        const Line line = LineAt(text, at);
        at = line.next;
        const ParsedLine parsed = ParseLine(TextOf(text, line));
        if (parsed.kind == LineKind::Section) {
            // Only the first section of a name counts: a later one of the same name is
            // neither read nor written.
            if (location.sectionFound) break;
            inSection = SameName(parsed.name, section);
            if (inSection) {
                location.sectionFound = true;
                location.header = line;
                location.lastLine = line;
            }
            continue;
        }
        // Keys before the first header belong to no section and are never found.
        if (!inSection) continue;
        location.sectionEnd = line.next;
        if (parsed.kind != LineKind::Key) continue;
        location.lastLine = line;
        if (key && SameName(parsed.name, *key)) {
            // The first of duplicate keys wins.
            location.keyFound = true;
            location.valueBegin = static_cast<std::size_t>(parsed.value.data() - text.data());
            location.valueEnd = location.valueBegin + parsed.value.size();
            return location;
        }
    }
    if (location.sectionFound && location.sectionEnd == 0) {
        location.sectionEnd = location.header.next;
    }
    return location;
}

// Where an added line goes after `line`, and the line end `line` first needs when it is
// the file's last line without one.
std::size_t AfterLine(const Line& line, std::string& added) {
    if (line.next == line.end) added += "\r\n";
    return line.next;
}

// A new section goes at the end of the file, after a line end that the last line may lack.
void AppendSectionHeader(const std::string& text, std::string_view name, std::string& added) {
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') added += "\r\n";
    added.append("[").append(name).append("]\r\n");
}

// What the list functions give: strings each followed by a NUL, and one more NUL after
// the last. A list that does not fit is cut to size - 2 characters and ends with two
// NULs, and the count is size - 2; a list that would fill the buffer exactly counts as
// not fitting (Wine's conformance tests, run on Windows, show both for the names).
std::uint32_t CopyList(const std::vector<std::string_view>& strings, char* buffer,
                       std::uint32_t size) {
    if (size == 0 || buffer == nullptr) return 0;
    std::string list;
    for (const std::string_view s : strings) list.append(s).push_back('\0');
    if (list.size() + 1 < size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<std::uint32_t>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    const std::uint32_t count = size - 2;
    std::memcpy(buffer, list.data(), count);
    buffer[count] = '\0';
    buffer[count + 1] = '\0';
    return count;
}

}  // namespace

std::uint32_t ReadString(const std::optional<std::string>& file, std::string_view section,
                         std::string_view key, std::string_view defaultValue, char* buffer,
                         std::uint32_t size) {
    // A buffer of size 0 gets nothing, not even a NUL.
    if (size == 0 || buffer == nullptr) return 0;
    std::string_view value = DefaultAsRead(defaultValue);
    if (file) {
        const Location location =
            Find(*file, TrimSpaces(CString(section)), TrimSpaces(CString(key)));
        if (location.keyFound) {
            value = ValueAsRead(std::string_view(*file).substr(
                location.valueBegin, location.valueEnd - location.valueBegin));
        }
    }
    // The value is cut to the buffer size minus one, leaving room for the NUL.
    return CopyRead(value, buffer, size);
}

std::uint32_t ReadInt(const std::optional<std::string>& file, std::string_view section,
                      std::string_view key, int defaultValue) {
    const std::uint32_t fallback = static_cast<std::uint32_t>(defaultValue);
    if (!file) return fallback;
    const Location location =
        Find(*file, TrimSpaces(CString(section)), TrimSpaces(CString(key)));
    if (!location.keyFound) return fallback;
    return IntegerAsRead(ValueAsRead(std::string_view(*file).substr(
                             location.valueBegin, location.valueEnd - location.valueBegin)),
                         defaultValue);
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
        at = AfterLine(location.lastLine, added);
    } else {
        AppendSectionHeader(text, sectionName, added);
    }
    added.append(keyName).append("=").append(newValue).append("\r\n");
    text.insert(at, added);
    return text;
}

// Reasoned from the documentation and from the reads of single keys: each line of the
// section that is not blank, its blanks at both ends trimmed and cut at a NUL, comments
// and lines without '=' among them (Wine's conformance tests, run on Windows, list a line
// without '=' as it stands).
std::uint32_t ReadSection(const std::optional<std::string>& file, std::string_view section,
                          char* buffer, std::uint32_t size) {
    std::vector<std::string_view> lines;
    if (file) {
        const std::string_view text = *file;
        const Location location = Find(text, TrimSpaces(CString(section)), std::nullopt);
        const std::size_t end = location.sectionFound ? location.sectionEnd : 0;
        for (std::size_t at = location.header.next; at < end;) {
            const Line line = LineAt(text, at);
            at = line.next;
            const ParsedLine parsed = ParseLine(TextOf(text, line));
            if (parsed.kind == LineKind::Blank) continue;
            const std::string_view shown = CString(TrimBlanks(TextOf(text, line)));
            if (!shown.empty()) lines.push_back(shown);
        }
    }
    return CopyList(lines, buffer, size);
}

std::uint32_t ReadSectionNames(const std::optional<std::string>& file, char* buffer,
                               std::uint32_t size) {
    std::vector<std::string_view> names;
    if (file) {
        const std::string_view text = *file;
        for (std::size_t at = 0; at < text.size();) {
            const Line line = LineAt(text, at);
            at = line.next;
            const ParsedLine parsed = ParseLine(TextOf(text, line));
            // Every header in file order, duplicates too; an empty name would end the list.
            const std::string_view name = CString(parsed.name);
            if (parsed.kind == LineKind::Section && !name.empty()) names.push_back(name);
        }
    }
    return CopyList(names, buffer, size);
}

// Reasoned from the documentation: each string of `lines` (up to the first empty one)
// becomes a line as given. A section the file lacks goes at its end, as a key's write
// would put it; in a section the file has, the lines replace its keys (and its lines
// without '='), right after its header, and its comments and blank lines stay.
std::string WriteSection(const std::optional<std::string>& file, std::string_view section,
                         std::string_view lines) {
    const std::string_view sectionName = TrimSpaces(CString(section));
    std::string added;
    for (std::size_t at = 0; at < lines.size() && lines[at] != '\0';) {
        const std::string_view line = CString(lines.substr(at));
        added.append(line).append("\r\n");
        at += line.size() + 1;
    }
    std::string text = file.value_or(std::string());
    const Location location = Find(text, sectionName, std::nullopt);
    if (!location.sectionFound) {
        std::string header;
        AppendSectionHeader(text, sectionName, header);
        return text + header + added;
    }
    std::string kept;
    for (std::size_t at = location.header.next; at < location.sectionEnd;) {
        const Line line = LineAt(text, at);
        at = line.next;
        const LineKind kind = ParseLine(TextOf(text, line)).kind;
        if (kind == LineKind::Blank || kind == LineKind::Comment) {
            kept.append(text, line.begin, line.next - line.begin);
        }
    }
    std::string before = text.substr(0, location.header.next);
    AfterLine(location.header, before);
    return before + added + kept + text.substr(location.sectionEnd);
}

}  // namespace quillo::profile
