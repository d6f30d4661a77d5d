// Profile files as Windows' kernel32 treats them: each case is a file's bytes and a
// sequence of reads and writes with the results Windows gives. The host tests run the
// table against the project's implementation; the Windows-side differential test runs it
// against kernel32 as well and compares the two. Results come from Windows measurements
// (Wine's conformance tests, which run on Windows, and published tests of kernel32); the
// few that are reasoned from those rather than measured say so.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sim/ProfileFormat.h"

namespace quillo::profile::cases {

using namespace std::string_literals;  // "..."s keeps the NULs inside a literal

struct Step {
    enum class Kind { Read, ReadInt, Write, ReadSection, ReadSectionNames, WriteSection };
    Kind kind = Kind::Read;
    std::string section;
    std::string key;
    std::string text;            // Read: the default; Write: the value; WriteSection: the lines
    std::uint32_t size = 0;      // Read, ReadSection, ReadSectionNames: the buffer size
    int intDefault = 0;          // ReadInt: the default
    std::string expectedText;    // reads: the characters copied; writes: the file after
    std::uint32_t expected = 0;  // reads: the count returned; ReadInt: the number returned
};

struct Case {
    std::string name;                 // letters and digits only: it names a test
    std::optional<std::string> file;  // nothing: the file does not exist
    std::vector<Step> steps;
    std::string wineDiffers;          // why Wine's kernel32 gives another result, if it does
};

// A failing case names itself rather than dumping its bytes.
inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// What a step gave: the number returned, and the characters copied or the file's bytes.
struct Outcome {
    std::uint32_t number = 0;
    std::string text;
    bool sound = true;  // a read put a NUL after its characters and wrote nothing past its
                        // buffer; a write reported success

    bool operator==(const Outcome&) const = default;
};

inline Outcome Expected(const Step& step) {
    return {step.expected, step.expectedText, true};
}

// The bytes in a readable form, cut short when long.
inline std::string Shown(const std::string& bytes) {
    std::string shown;
    for (const unsigned char c : bytes.substr(0, 160)) {
        char escaped[8];
        if (c < 0x20 || c >= 0x7F || c == '\\' || c == '"') {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (bytes.size() > 160) shown += "... (" + std::to_string(bytes.size()) + " bytes)";
    return shown;
}

inline void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << outcome.number << " \"" << Shown(outcome.text) << "\""
        << (outcome.sound ? "" : " (unsound)");
}

// A read's buffer carries guard bytes after its size, which a read must leave alone.
inline constexpr char kUnwritten = '\x55';
inline constexpr std::size_t kGuard = 16;

inline std::vector<char> ReadBuffer(std::uint32_t size) {
    return std::vector<char>(size + kGuard, kUnwritten);
}

inline Outcome ReadOutcome(const std::vector<char>& buffer, std::uint32_t size,
                           std::uint32_t count) {
    Outcome outcome;
    outcome.number = count;
    outcome.text.assign(buffer.data(), std::min<std::size_t>(count, buffer.size()));
    const bool terminated = size == 0 || (count < size && buffer[count] == '\0');
    const bool guardIntact = std::all_of(buffer.begin() + size, buffer.end(),
                                         [](char c) { return c == kUnwritten; });
    outcome.sound = terminated && guardIntact;
    return outcome;
}

// One step through the project's implementation, on the file's bytes in memory.
inline Outcome RunProject(const Step& step, std::optional<std::string>& file) {
    switch (step.kind) {
    case Step::Kind::Read: {
        std::vector<char> buffer = ReadBuffer(step.size);
        const std::uint32_t count =
            ReadString(file, step.section, step.key, step.text, buffer.data(), step.size);
        return ReadOutcome(buffer, step.size, count);
    }
    case Step::Kind::ReadInt:
        return {ReadInt(file, step.section, step.key, step.intDefault), "", true};
    case Step::Kind::Write:
        file = WriteString(file, step.section, step.key, step.text);
        return {0, *file, true};
    case Step::Kind::ReadSection: {
        std::vector<char> buffer = ReadBuffer(step.size);
        const std::uint32_t count = ReadSection(file, step.section, buffer.data(), step.size);
        return ReadOutcome(buffer, step.size, count);
    }
    case Step::Kind::ReadSectionNames: {
        std::vector<char> buffer = ReadBuffer(step.size);
        const std::uint32_t count = ReadSectionNames(file, buffer.data(), step.size);
        return ReadOutcome(buffer, step.size, count);
    }
    case Step::Kind::WriteSection:
        file = WriteSection(file, step.section, step.text);
        return {0, *file, true};
    }
    return {};
}

inline std::string Describe(std::size_t index, const Step& step) {
    static const char* const kinds[] = {"read",          "read int",      "write",
                                        "read section",  "read names",    "write section"};
    return "step " + std::to_string(index) + ": " + kinds[static_cast<int>(step.kind)] +
           " [" + Shown(step.section) + "] " + Shown(step.key);
}

// The program reads definitions into 128-character buffers.
inline constexpr std::uint32_t kBuffer = 128;

inline Step Read(std::string section, std::string key, std::string defaultValue,
                 std::string value, std::uint32_t size = kBuffer) {
    const auto count = static_cast<std::uint32_t>(value.size());
    return {Step::Kind::Read, std::move(section), std::move(key), std::move(defaultValue),
            size, 0, std::move(value), count};
}

inline Step ReadInt(std::string section, std::string key, int defaultValue,
                    std::uint32_t number) {
    return {Step::Kind::ReadInt, std::move(section), std::move(key), {}, 0, defaultValue,
            {}, number};
}

inline Step Write(std::string section, std::string key, std::string value,
                  std::string fileAfter) {
    return {Step::Kind::Write, std::move(section), std::move(key), std::move(value), 0, 0,
            std::move(fileAfter), 0};
}

// A list's characters up to its last NUL (each string followed by a NUL, "..."s literals).
inline Step ReadSectionLines(std::string section, std::uint32_t size, std::string lines,
                             std::uint32_t count) {
    return {Step::Kind::ReadSection, std::move(section), {}, {}, size, 0, std::move(lines), count};
}

inline Step ReadNames(std::uint32_t size, std::string names, std::uint32_t count) {
    return {Step::Kind::ReadSectionNames, {}, {}, {}, size, 0, std::move(names), count};
}

inline Step WriteSectionLines(std::string section, std::string lines, std::string fileAfter) {
    return {Step::Kind::WriteSection, std::move(section), {}, std::move(lines), 0, 0,
            std::move(fileAfter), 0};
}

inline std::vector<Case> All() {
    const std::string longValue(5000, 'x');
    const std::string wineRewrites =
        "Wine rewrites the whole file on a write, dropping blank lines and blanks and "
        "writing CR LF everywhere";
    return {
        // Names.
        {"NamesIgnoreCase",
         "[Locations]\r\nwidth=100\r\nFont Strikeout=0\r\n"s,
         {Read("LOCATIONS", "WIDTH", "", "100"),
          Write("Locations", "Font StrikeOut", "1",
                "[Locations]\r\nwidth=100\r\nFont Strikeout=1\r\n"),
          Read("locations", "font strikeout", "", "1")},
         ""},
        {"FirstOfDuplicateSectionsWins",
         "[S]\r\nk=1\r\n[T]\r\nk=t\r\n[s]\r\nk=2\r\nj=3\r\n"s,
         {Read("S", "k", "none", "1"), Read("S", "j", "none", "none"),
          Write("S", "j", "4", "[S]\r\nk=1\r\nj=4\r\n[T]\r\nk=t\r\n[s]\r\nk=2\r\nj=3\r\n"),
          Read("s", "j", "none", "4")},
         ""},
        {"EmptyFirstSectionHidesLaterOne",
         "[S]\r\n[S]\r\nk=v"s,
         {Read("S", "k", "none", "none")},
         ""},
        {"FirstOfDuplicateKeysWins",
         "[S]\r\nk=1\r\nK=2\r\n"s,
         {Read("S", "K", "none", "1"), Write("S", "K", "3", "[S]\r\nk=3\r\nK=2\r\n"),
          Read("S", "k", "none", "3")},
         ""},
        {"BlanksAroundNamesAndValues",
         "[S]\r\n  key \t=  value \t\r\n\v k2\v=\vv2\v\r\n"s,
         {Read("S", "key", "none", "value"), Read(" S ", "  key  ", "none", "value"),
          Read("S", "k2", "none", "v2")},
         ""},
        {"TabInArgumentMatchesNothing",
         "[S]\r\nk=v\r\n"s,
         {Read("S", "\tk", "none", "none"), Read("\tS", "k", "none", "none")},
         "Wine trims tabs from the section and key arguments; Windows trims spaces only"},
        {"ArgumentSpacesNotWritten",
         std::nullopt,
         {Write("  S  ", "  k  ", "v", "[S]\r\nk=v\r\n"), Read("S", "k", "none", "v")},
         "Wine keeps the trailing spaces of a new section's and key's name"},
        {"ValueWrittenWithItsBlanks",
         "[S]\r\n"s,
         {Write("S", "k", " v ", "[S]\r\nk= v \r\n"), Read("S", "k", "none", "v")},
         "Wine drops the leading blanks of a written value"},

        // Values.
        {"QuotesStrippedOnce",
         "[S]\r\nd=\"a b\"\r\ns=' c '\r\nm=\"x'\r\nl=\"\r\ne=\"\"\r\nn='\"q\"'\r\n"
         "b=  \"  sp  \"  \r\n"s,
         {Read("S", "d", "none", "a b"), Read("S", "s", "none", " c "),
          Read("S", "m", "none", "\"x'"), Read("S", "l", "none", "\""),
          Read("S", "e", "none", ""), Read("S", "n", "none", "\"q\""),
          Read("S", "b", "none", "  sp  ")},
         ""},
        {"QuotedValueCut",
         "[S]\r\nk=\"abcdef\"\r\n"s,
         {Read("S", "k", "none", "abc", 4), Read("S", "k", "none", "abcdef", 8)},
         ""},
        // Reasoned: the quotes go before the cut, as a value is found before it is copied.
        {"QuotedValueFillingBuffer",
         "[S]\r\nk=\"abcdef\"\r\n"s,
         {Read("S", "k", "none", "abcdef", 7)},
         "Wine cuts a quoted value to the buffer before it drops the closing quote, losing "
         "one more character"},
        {"NoInlineComments",
         "[S]\r\nk=v ; not a comment\r\nh=#1\r\n"s,
         {Read("S", "k", "none", "v ; not a comment"), Read("S", "h", "none", "#1")},
         ""},
        {"SemicolonLinesAreComments",
         "[S]\r\n;k=1\r\n \t;j=2\r\n#h=3\r\n"s,
         {Read("S", "k", "none", "none"), Read("S", "j", "none", "none"),
          Read("S", "#h", "none", "3")},
         ""},
        {"SemicolonKeyFindsNothing",
         "[S]\r\n;k=1\r\n"s,
         {Read("S", ";k", "none", "none")},
         "Wine finds a comment line as a key whose name begins with ';'"},
        {"LineWithoutEqualsIsNoKey",
         "[S]\r\nname3\r\nname4=val4\r\n"s,
         {Read("S", "name3", "none", "none"), Read("S", "name4", "none", "val4")},
         ""},
        // Reasoned: a line that is never found as a key is never replaced either.
        {"WriteBesideLineWithoutEquals",
         "[S]\r\nname3\r\nname4=val4\r\n"s,
         {Write("S", "name3", "x", "[S]\r\nname3\r\nname4=val4\r\nname3=x\r\n")},
         "Wine takes a line without '=' for a key without a value and gives it the value"},
        {"KeysBeforeFirstSectionBelongToNone",
         "k=v\r\n[S]\r\nj=w\r\n"s,
         {Read("S", "k", "none", "none"), Read("S", "j", "none", "w")},
         ""},
        {"OddSectionHeaders",
         "  [ S ]\r\nk=v\r\n[\tT\t] ; note\r\nj=w\r\n[U]k=u\r\n"s,
         {Read("S", "k", "none", "v"), Read("T", "j", "none", "w"),
          Read("U", "k", "none", "none")},
         ""},
        {"HeaderWithoutClosingBracket",
         "[S  \r\nk=v\r\n"s,
         {Read("S", "k", "none", "v")},
         "Wine takes a line without ']' for no section header at all"},
        {"HeaderNameEndsAtFirstBracket",
         "[S]x]\r\nk=v\r\n"s,
         {Read("S", "k", "none", "v")},
         "Wine ends a section name at the last ']' of the line"},

        // Line ends.
        {"LineEndsLF",
         "[S]\nk=v\nj=w\n"s,
         {Read("S", "k", "none", "v"), Read("S", "j", "none", "w")},
         ""},
        {"LineEndsCR",
         "[S]\rk=v\rj=w\r"s,
         {Read("S", "k", "none", "v"), Read("S", "j", "none", "w")},
         ""},
        {"LastLineWithoutLineEnd",
         "[S]\r\nk=v"s,
         {Read("S", "k", "none", "v"), Write("S", "j", "w", "[S]\r\nk=v\r\nj=w\r\n"),
          Write("T", "t", "1", "[S]\r\nk=v\r\nj=w\r\n[T]\r\nt=1\r\n")},
         ""},
        // Reasoned from Windows editing a file in place (a NUL before the first section
        // survives a write): only the line written changes, and it gets CR LF.
        {"WritesKeepLineEnds",
         "[S]\nk=v\nj=w\n\n[T]\rt=1"s,
         {Write("S", "k", "x", "[S]\nk=x\nj=w\n\n[T]\rt=1"),
          Write("S", "n", "y", "[S]\nk=x\nj=w\nn=y\r\n\n[T]\rt=1"),
          Write("T", "t", "2", "[S]\nk=x\nj=w\nn=y\r\n\n[T]\rt=2"),
          Write("T", "u", "3", "[S]\nk=x\nj=w\nn=y\r\n\n[T]\rt=2\r\nu=3\r\n")},
         wineRewrites},

        // Buffers and defaults.
        {"CutToBufferSizeMinusOne",
         "[S]\r\nk=abcdef\r\n"s,
         {Read("S", "k", "none", "abc", 4), Read("S", "k", "none", "", 1),
          Read("S", "k", "none", "", 0), Read("S", "j", "defaultvalue", "def", 4)},
         ""},
        {"DefaultLosesTrailingSpaces",
         std::nullopt,
         {Read("S", "k", "  d  ", "  d"), Read("S", "k", "d\t", "d\t"),
          Read("S", "k", "", "")},
         ""},
        {"DefaultKeepsQuotes",
         "[S]\r\n"s,
         {Read("S", "k", "\"q\"", "\"q\"")},
         "Wine strips quotes from the default as from a value"},

        // Integers.
        {"Integers",
         "[N]\r\na=-1\r\nb=+7\r\nc=0x1F\r\nd=0X1F\r\ne=12abc\r\nf=abc\r\ng=4294967297\r\n"
         "h=-4294967297\r\ni=\r\nj=0b101\r\nk=0o17\r\nl=\"42\"\r\nm=--5\r\nn=- 5\r\n"
         "o=2147483648\r\np=\x01\x02" "42\r\nq=4294967296\r\nr=0x\r\ns=0xfffffffff\r\n"
         "t=  13  \r\nu=0xG\r\nv=-0x10\r\nw=\"\"\r\nx=1 2\r\ny=42A94967297\r\n"
         "z=B4294967297\r\n"s,
         {ReadInt("N", "a", 5, 0xFFFFFFFFu), ReadInt("N", "b", 5, 7),
          ReadInt("N", "c", 5, 31), ReadInt("N", "d", 5, 0), ReadInt("N", "e", 5, 12),
          ReadInt("N", "f", 5, 0), ReadInt("N", "g", 5, 1),
          ReadInt("N", "h", 5, 0xFFFFFFFFu), ReadInt("N", "i", 5, 5),
          ReadInt("N", "missing", -3, 0xFFFFFFFDu), ReadInt("N", "j", 5, 5),
          ReadInt("N", "k", 5, 15), ReadInt("N", "l", 5, 42), ReadInt("N", "m", 5, 0),
          ReadInt("N", "n", 5, 0), ReadInt("N", "o", 5, 0x80000000u),
          ReadInt("N", "p", 5, 42), ReadInt("N", "q", 5, 0), ReadInt("N", "r", 5, 0),
          ReadInt("N", "s", 5, 0xFFFFFFFFu), ReadInt("N", "t", 5, 13),
          ReadInt("N", "u", 5, 0), ReadInt("N", "v", 5, 0xFFFFFFF0u),
          ReadInt("N", "w", 5, 5), ReadInt("N", "x", 5, 1), ReadInt("N", "y", 5, 42),
          ReadInt("N", "z", 5, 0), ReadInt("Missing", "a", 8, 8)},
         ""},

        // Writes.
        {"MissingFile",
         std::nullopt,
         {Read("S", "k", "none", "none"), ReadInt("S", "k", -2, 0xFFFFFFFEu),
          Write("S", "k", "v", "[S]\r\nk=v\r\n"), Read("S", "k", "none", "v")},
         ""},
        {"EmptyFile",
         ""s,
         {Read("S", "k", "none", "none"), Write("S", "k", "v", "[S]\r\nk=v\r\n")},
         ""},
        {"EmptyValueStays",
         "[S]\r\nk=v\r\n"s,
         {Write("S", "k", "", "[S]\r\nk=\r\n"), Read("S", "k", "d", ""),
          ReadInt("S", "k", 9, 9), Write("S", "j", "", "[S]\r\nk=\r\nj=\r\n"),
          Write("S", "j", "1", "[S]\r\nk=\r\nj=1\r\n")},
         ""},
        {"NewSectionAtEnd",
         "[A]\r\na=1\r\n"s,
         {Write("B", "b", "2", "[A]\r\na=1\r\n[B]\r\nb=2\r\n"),
          Write("A", "c", "3", "[A]\r\na=1\r\nc=3\r\n[B]\r\nb=2\r\n")},
         ""},
        // Reasoned, here and in the next case: where a new key goes relative to blank and
        // comment lines.
        {"NewKeyAfterLastKeyLine",
         "[A]\r\na=1\r\n\r\n; about B\r\n[B]\r\nb=2\r\n\r\n"s,
         {Write("A", "c", "3", "[A]\r\na=1\r\nc=3\r\n\r\n; about B\r\n[B]\r\nb=2\r\n\r\n"),
          Write("B", "d", "4",
                "[A]\r\na=1\r\nc=3\r\n\r\n; about B\r\n[B]\r\nb=2\r\nd=4\r\n\r\n"),
          Write("C", "e", "5",
                "[A]\r\na=1\r\nc=3\r\n\r\n; about B\r\n[B]\r\nb=2\r\nd=4\r\n\r\n"
                "[C]\r\ne=5\r\n")},
         wineRewrites},
        {"NewKeyInSectionWithoutKeys",
         "[A]\r\n\r\n[B]\r\n"s,
         {Write("A", "a", "1", "[A]\r\na=1\r\n\r\n[B]\r\n")},
         wineRewrites},
        // Reasoned: only the value's characters are replaced.
        {"ReplaceKeepsEveryOtherByte",
         "; top\r\n[S]\r\n  k = old ; x \r\n\r\nj=1"s,
         {Write("S", "K", "new", "; top\r\n[S]\r\n  k = new \r\n\r\nj=1"),
          Read("S", "k", "none", "new")},
         wineRewrites},
        {"UnchangedValueLeavesFileAlone",
         "[S]\n  k = v  \n\n"s,
         {Write("S", "k", "v", "[S]\n  k = v  \n\n")},
         ""},

        // Bytes that are not plain text.
        {"BytesFrom0x80",
         "[S\xE9]\r\nk\xE9=a\xE9\x81\x8D\x8F\x90\x9D\xFF\r\n"s,
         {Read("S\xE9", "k\xE9", "none", "a\xE9\x81\x8D\x8F\x90\x9D\xFF"),
          Write("S\xE9", "j", "\xFF\x80",
                "[S\xE9]\r\nk\xE9=a\xE9\x81\x8D\x8F\x90\x9D\xFF\r\nj=\xFF\x80\r\n"),
          Read("S\xE9", "j", "none", "\xFF\x80")},
         ""},
        {"NulInALine",
         "[S]\r\nj=a\0b\r\nk=v\r\nn=12\r\n"s,
         {Read("S", "k", "none", "v"), ReadInt("S", "n", 3, 12)},
         ""},
        {"NulKeptByWrites",
         "Data \0 before \0 first \0 section"s,
         {Write("section1", "key1", "string1",
                "Data \0 before \0 first \0 section\r\n[section1]\r\nkey1=string1\r\n"s),
          Write("section1", "key2", "x\0y"s,
                "Data \0 before \0 first \0 section\r\n[section1]\r\nkey1=string1\r\n"
                "key2=x\r\n"s)},
         "Wine drops everything after a NUL when it rewrites the file"},
        {"LongLine",
         "[S]\r\nk=" + longValue + "\r\nj=1\r\n",
         {Read("S", "k", "none", longValue, 6000),
          Read("S", "k", "none", longValue.substr(0, 127)), Read("S", "j", "none", "1"),
          Write("S", "j", "2", "[S]\r\nk=" + longValue + "\r\nj=2\r\n")},
         ""},
        {"Utf8MarkIsText",
         "\xEF\xBB\xBF[S]\r\nk=v\r\n[T]\r\nj=w\r\n"s,
         {Read("S", "k", "none", "none"), Read("T", "j", "none", "w")},
         "Wine takes a UTF-8 byte-order mark for an encoding; Windows reads it as text of "
         "the first line"},

        // Whole sections. Wine's conformance tests, run on Windows, give these results.
        {"SectionLines",
         "[section1]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n[section2]\r\n"
         "[section3]\r\n=val5\r\n"s,
         {ReadSectionLines("section1", 100, "name1=val1\0name2=\0name3\0name4=val4\0"s, 35),
          ReadSectionLines("SECTION1", 24, "name1=val1\0name2=\0name"s, 22),
          ReadSectionLines("section2", 100, "", 0),
          ReadSectionLines("section3", 100, "=val5\0"s, 6),
          ReadSectionLines("section4", 100, "", 0)},
         ""},
        {"SectionNames",
         "[section1]\r\n[section2]\r\n[section3]\r\n"s,
         {ReadNames(29, "section1\0section2\0section3\0"s, 27),
          ReadNames(28, "section1\0section2\0section3"s, 26),
          ReadNames(27, "section1\0section2\0section"s, 25)},
         ""},
        {"SectionNamesOfMissingFile",
         std::nullopt,
         {ReadNames(10, "", 0), ReadSectionLines("S", 10, "", 0)},
         ""},
        // Reasoned from the reads of single keys: a section is found as they find it.
        {"SectionFoundAsKeysAre",
         "k=before\r\n[S]\r\nk=1\r\n[T]\r\nk=t\r\n[s]\r\nk=2\r\n"s,
         {ReadSectionLines("s", 100, "k=1\0"s, 4),
          ReadNames(100, "S\0T\0s\0"s, 6)},
         ""},
        // Reasoned: a section's lines as they stand, comments too.
        {"SectionLinesAsTheyStand",
         "[S]\r\n  k = v  \r\n; note\r\n\r\nq=\"x\"\r\n"s,
         {ReadSectionLines("S", 100, "k = v\0; note\0q=\"x\"\0"s, 19)},
         "Wine lists a key as name=value without the blanks around '=', and no comments"},
        // Reasoned from the documentation, here and in the next case: lines written as
        // given, a new section where a key's write would put it.
        {"SectionWrittenWhole",
         "[A]\r\na=1"s,
         {WriteSectionLines("B", "b=2\0c=3\0"s, "[A]\r\na=1\r\n[B]\r\nb=2\r\nc=3\r\n"),
          ReadSectionLines("b", 100, "b=2\0c=3\0"s, 8), Read("B", "c", "none", "3"),
          Write("B", "d", "4", "[A]\r\na=1\r\n[B]\r\nb=2\r\nc=3\r\nd=4\r\n")},
         ""},
        {"SectionWrittenOverItsKeys",
         "[A]\r\na=1\r\n; note\r\nb=2\r\n[C]\r\nc=3\r\n"s,
         {WriteSectionLines("a", "x=9\0"s, "[A]\r\nx=9\r\n; note\r\n[C]\r\nc=3\r\n")},
         "Wine drops a section's comments with its keys"},

        // The program's own use: defaults written at start, buttons read back.
        {"StartUp",
         std::nullopt,
         {Write("Contests", "Last", "C:\\Quillo\\Quillo.ini",
                "[Contests]\r\nLast=C:\\Quillo\\Quillo.ini\r\n"),
          Write("Locations", "width", "100",
                "[Contests]\r\nLast=C:\\Quillo\\Quillo.ini\r\n[Locations]\r\nwidth=100\r\n"),
          Write("Button Map", "Button00", "[F2]|F2 Exch",
                "[Contests]\r\nLast=C:\\Quillo\\Quillo.ini\r\n[Locations]\r\nwidth=100\r\n"
                "[Button Map]\r\nButton00=[F2]|F2 Exch\r\n"),
          Write("Locations", "xstart", "-40",
                "[Contests]\r\nLast=C:\\Quillo\\Quillo.ini\r\n[Locations]\r\nwidth=100\r\n"
                "xstart=-40\r\n[Button Map]\r\nButton00=[F2]|F2 Exch\r\n"),
          Read("button map", "button00", "", "[F2]|F2 Exch"),
          Read("Button Map", "button01", "", ""), ReadInt("Locations", "XSTART", 0,
                                                           0xFFFFFFD8u),
          Write("Contests", "Last", "D:\\cq.ini",
                "[Contests]\r\nLast=D:\\cq.ini\r\n[Locations]\r\nwidth=100\r\n"
                "xstart=-40\r\n[Button Map]\r\nButton00=[F2]|F2 Exch\r\n")},
         ""},
    };
}

}  // namespace quillo::profile::cases
