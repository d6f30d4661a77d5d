// The profile-file rules over any bytes as a file: a read stays in its buffer and gives
// text of the file or of its default; a write of a value that a line can hold reads back
// as written and leaves every other line of the file as it was.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/ProfileText.h"
#include "platform/sim/ProfileFormat.h"

namespace quillo::profile {
namespace {

using fuzz::Check;
constexpr std::size_t kNone = std::string_view::npos;

// The section, the key and the value on the first three lines, the file's bytes after
// them; no bytes after them: no file.
struct Input {
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::optional<std::string> file;
};

Input Split(std::string_view bytes) {
    Input input;
    for (std::string_view* part : {&input.section, &input.key, &input.value}) {
        const std::size_t end = bytes.find('\n');
        *part = bytes.substr(0, end);
        bytes = end == kNone ? std::string_view() : bytes.substr(end + 1);
    }
    if (!bytes.empty()) input.file = std::string(bytes);
    return input;
}

// A buffer of exactly `size` bytes: one byte written past it is a heap overflow.
std::string Read(const std::optional<std::string>& file, std::string_view section,
                 std::string_view key, std::string_view defaultValue, std::uint32_t size) {
    const std::unique_ptr<char[]> buffer(new char[size]);
    const std::uint32_t count = ReadString(file, section, key, defaultValue, buffer.get(), size);
    if (size == 0) {
        Check(count == 0);
        return {};
    }
    Check(count < size && buffer[count] == '\0');
    const std::string_view text(buffer.get(), count);
    Check(text.find('\0') == kNone);
    // A value is one stretch of the file; the default is cut, never added to.
    Check((file && file->find(text) != kNone) || defaultValue.starts_with(text));
    return std::string(text);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string TrimBlanks(std::string text) {
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    return text.substr(begin);
}

// Text as one line of the file keeps it: a C string ends at its NUL, a line end or a
// character that closes the name would end it early, and the reader trims blanks.
std::string Holdable(std::string_view text, std::string_view closing) {
    text = text.substr(0, text.find('\0'));
    std::string kept;
    for (const char c : text) {
        if (!IsLineEnd(c) && closing.find(c) == kNone) kept += c;
    }
    return TrimBlanks(kept);
}

// A key line that opens with '[' or ';' would read as a header or a comment.
std::string HoldableKey(std::string_view text) {
    std::string key = Holdable(text, "=");
    while (!key.empty() && (key.front() == '[' || key.front() == ';' || IsBlank(key.front()))) {
        key.erase(0, 1);
    }
    return key;
}

// The reader drops one pair of matching quotes and keeps 16 bits of a value's length.
std::string HoldableValue(std::string_view text) {
    std::string value = Holdable(text.substr(0, 0xFFFF), "");
    while (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front()) {
        value = TrimBlanks(value.substr(0, value.size() - 1));
    }
    return value;
}

// Lines with their line ends: CR LF, LF and a lone CR each end one.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at++];
        if (c == '\r' && at < text.size() && text[at] == '\n') ++at;
        if (IsLineEnd(c)) {
            lines.push_back(text.substr(begin, at - begin));
            begin = at;
        }
    }
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

// The file's last line may gain the line end that an added line needs before it.
bool SameLine(std::string_view before, std::string_view after, bool lastBefore) {
    if (before == after) return true;
    return lastBefore && (before.empty() || !IsLineEnd(before.back())) &&
           after.size() == before.size() + 2 && after.starts_with(before) &&
           after.ends_with("\r\n");
}

// A value replaced in place changes its own line and no other.
void CheckReplaced(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> old = Lines(before);
    const std::vector<std::string_view> now = Lines(after);
    Check(old.size() == now.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < old.size(); ++i) changed += old[i] == now[i] ? 0 : 1;
    Check(changed <= 1);
}

// A new key, and its section when there was none, come in as whole CR LF lines between
// lines of the file, which all stay.
void CheckInserted(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> old = Lines(before);
    const std::vector<std::string_view> now = Lines(after);
    Check(now.size() == old.size() + 1 || now.size() == old.size() + 2);
    const std::size_t added = now.size() - old.size();
    std::size_t at = 0;
    while (at < old.size() && SameLine(old[at], now[at], at + 1 == old.size())) ++at;
    for (std::size_t i = at; i < at + added; ++i) Check(now[i].ends_with("\r\n"));
    for (std::size_t i = at; i < old.size(); ++i) Check(old[i] == now[i + added]);
}

// The section's lines, read at once, give the key as a read of that key alone gives it,
// in a file without NUL bytes (a NUL ends a listed line early).
void CheckSectionHoldsKey(const std::optional<std::string>& file, std::string_view section,
                          std::string_view key) {
    if (file && file->find('\0') != kNone) return;
    // A list holds at most the file's bytes and a NUL after each line.
    const std::uint32_t room = static_cast<std::uint32_t>((file ? file->size() : 0) + 16);
    const std::unique_ptr<char[]> lines(new char[room]);
    const std::uint32_t count = ReadSection(file, section, lines.get(), room);
    Check(count + 1 < room && lines[count] == '\0');
    const std::optional<std::string_view> line =
        FindInSectionLines(std::string_view(lines.get(), count), key);
    const std::string_view value = line ? ValueAsRead(*line) : DefaultAsRead("<default>");
    Check(std::string(value) == Read(file, section, key, "<default>", room));
}

}  // namespace
}  // namespace quillo::profile

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillo::profile;
    const Input input = Split(quillo::fuzz::Bytes(data, size));

    for (const std::uint32_t bufferSize : {0u, 1u, 2u, 8u, 128u}) {
        Read(input.file, input.section, input.key, "<default>", bufferSize);
    }
    ReadInt(input.file, input.section, input.key, -1);
    CheckSectionHoldsKey(input.file, input.section, input.key);

    const std::string section = Holdable(input.section, "]");
    const std::string key = HoldableKey(input.key);
    const std::string value = HoldableValue(input.value);
    const std::string before = input.file.value_or(std::string());
    // Room for any value of the file and for the defaults.
    const std::uint32_t room = static_cast<std::uint32_t>(before.size() + 16);
    // Two defaults read alike only when the key is there.
    const bool present = Read(input.file, section, key, "<one>", room) ==
                         Read(input.file, section, key, "<two>", room);

    const std::string written = WriteString(input.file, section, key, value);
    const std::uint32_t exact = static_cast<std::uint32_t>(value.size() + 1);
    Check(Read(written, section, key, "<one>", exact) == value);
    Check(Read(written, section, key, "<one>", exact + 8) == value);
    if (present) {
        CheckReplaced(before, written);
    } else {
        CheckInserted(before, written);
    }
    return 0;
}
