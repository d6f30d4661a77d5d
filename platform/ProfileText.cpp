#include "platform/ProfileText.h"

#include <algorithm>
#include <cstring>

namespace quillo::profile {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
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

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view CString(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

ParsedLine ParseLine(std::string_view line) {
    const std::string_view content = TrimBlanks(line);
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
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        // A line without '=' is no key: it is never found and never replaced.
        parsed.kind = LineKind::Other;
        return parsed;
    }
    // The value is everything after the first '=', blanks trimmed; a value may hold
    // further '=' and ';'.
    parsed.kind = LineKind::Key;
    parsed.name = TrimBlanks(line.substr(0, equals));
    parsed.value = TrimBlanks(line.substr(equals + 1));
    return parsed;
}

std::string_view ValueAsRead(std::string_view value) {
    value = CString(value);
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

std::string_view DefaultAsRead(std::string_view defaultValue) {
    // The default loses trailing spaces (not tabs) and is otherwise copied as given,
    // quotes included.
    std::string_view value = CString(defaultValue);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return value;
}

std::uint32_t CopyRead(std::string_view value, char* buffer, std::uint32_t size) {
    if (size == 0 || buffer == nullptr) return 0;
    const std::size_t count = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

std::uint32_t IntegerAsRead(std::string_view value, int defaultValue) {
    // A present but empty value gives the default: the reader sees no characters.
    return value.empty() ? static_cast<std::uint32_t>(defaultValue) : ParseInteger(value);
}

namespace {

// The strings of a list, each followed by a NUL; an empty one (a blank line, where a
// list gives one) does not end it, as the count says where it ends.
template <typename Visit>
void ForEachString(std::string_view list, Visit visit) {
    while (!list.empty()) {
        const std::size_t end = std::min(list.find('\0'), list.size());
        if (visit(list.substr(0, end))) return;
        list.remove_prefix(std::min(end + 1, list.size()));
    }
}

}  // namespace

std::optional<std::string_view> FindInSectionLines(std::string_view lines, std::string_view key) {
    const std::string_view wanted = TrimSpaces(CString(key));
    std::optional<std::string_view> found;
    ForEachString(lines, [&](std::string_view line) {
        const ParsedLine parsed = ParseLine(line);
        // The first of duplicate keys wins, as in the file.
        if (parsed.kind == LineKind::Key && SameName(parsed.name, wanted)) found = parsed.value;
        return found.has_value();
    });
    return found;
}

bool HasSectionName(std::string_view names, std::string_view section) {
    const std::string_view wanted = TrimSpaces(CString(section));
    bool found = false;
    ForEachString(names, [&](std::string_view name) {
        found = SameName(TrimBlanks(name), wanted);
        return found;
    });
    return found;
}

}  // namespace quillo::profile
