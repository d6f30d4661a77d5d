#include "store/SectionReads.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store/Profile.h"
#include "tests/store/StartupFileCases.h"

namespace quillo {
namespace {

using startup_cases::CallCount;
using profile::MemoryProfiles;

constexpr char kFile[] = "C:\\Quillo\\Quillo.ini";

// Every way the program reads a key: presence through 1024 characters, definitions and
// catalogue entries through 128, port names through 8, and numbers.
void ExpectReadsAlike(const ProfileFile& through, const ProfileFile& direct,
                      const std::string& section, const std::string& key) {
    for (const std::uint32_t size : {1024u, 128u, 8u, 4u, 1u}) {
        for (const char* fallback : {"", "None", "long default  "}) {
            EXPECT_EQ(through.ReadString(section, key, fallback, size),
                      direct.ReadString(section, key, fallback, size))
                << "[" << section << "] " << key << ", size " << size << ", default '"
                << fallback << "'";
        }
    }
    for (const int fallback : {0, -5, 5000}) {
        EXPECT_EQ(through.ReadInt(section, key, fallback), direct.ReadInt(section, key, fallback))
            << "[" << section << "] " << key << " as a number";
    }
}

// Whatever a section holds, its keys read from one read of it as each read alone gives
// them: the cut, the quotes, the blanks, the case and the first of duplicates.
TEST(SectionReads, EachKeyReadsAsAReadOfItAloneGivesIt) {
    const std::string long127(127, 'y');
    const std::string long200(200, 'z');
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> keys;  // read from [s]
    };
    const std::vector<Case> cases = {
        {"plain", "[s]\r\nk=73715|F1\r\nj=2\r\n", {"k", "j", "missing"}},
        {"other case", "[S]\r\nK=73715|F1\r\n", {"k", "K"}},
        {"quoted", "[s]\r\nd=\"a b\"\r\nq='x'\r\nm=\"x'\r\ne=\"\"\r\nn=\"12\"\r\n",
         {"d", "q", "m", "e", "n"}},
        {"quoted at the cut", "[s]\r\nk=\"abcdef\"\r\nj=\"abc\"\r\nl=\"" + long127 + "\"\r\n",
         {"k", "j", "l"}},
        {"blanks", "[s]\r\n  k \t=  spaced  \r\n\vj\v=\v7\v\r\n", {"k", "j"}},
        {"empty", "[s]\r\nk=\r\n", {"k"}},
        {"duplicates", "[s]\r\nk=first\r\nK=second\r\n[S]\r\nj=later\r\n", {"k", "j"}},
        {"comments and lines without '='", "[s]\r\n;k=1\r\nk2\r\n#h=3\r\n",
         {"k", ";k", "k2", "#h"}},
        {"long", "[s]\r\na=" + long127 + "\r\nb=" + long200 + "\r\n", {"a", "b"}},
        {"numbers",
         "[s]\r\na=-1\r\nb=0x1F\r\nc=12abc\r\nd=\r\ne=" + std::string(40, '0') + "42\r\n",
         {"a", "b", "c", "d", "e"}},
        {"no section", "[t]\r\nk=1\r\n", {"k"}},
        {"nul", std::string("[s]\r\nk=a\0b\r\nj=c\r\n", 17), {"k", "j"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfiles memory;
        memory.files[kFile] = c.file;
        SectionReads reads(memory);
        for (const std::string& key : c.keys) {
            ExpectReadsAlike({reads, kFile}, {memory, kFile}, "s", key);
        }
    }
}

// The same over random bytes shaped like profile files: any file without a NUL byte, any
// key. (A section's lines end at a NUL, so a blank right before one is trimmed where a
// read of the key alone keeps it.)
TEST(SectionReads, RandomFilesReadAsKeyByKey) {
    std::mt19937 random(20250107);
    std::uniform_int_distribution<int> pick(0, 99);
    const std::vector<std::string> pieces = {
        "[s]", "[S]", "[t]", "\r\n", "\n", "\r", "k", "K", "j", "=", " ", "\t", "\"", "'",
        ";", "1", "x", "-7", "0x1F", "[", "]", "\v", std::string(130, 'v')};
    for (int round = 0; round < 300; ++round) {
        std::string file;
        for (int n = pick(random); n > 0; --n) file += pieces[pick(random) % pieces.size()];
        MemoryProfiles memory;
        memory.files[kFile] = file;
        SectionReads reads(memory);
        for (const char* section : {"s", "t"}) {
            for (const char* key : {"k", "j", "K"}) {
                SCOPED_TRACE("round " + std::to_string(round));
                ExpectReadsAlike({reads, kFile}, {memory, kFile}, section, key);
            }
        }
    }
}

// One call a section, however many keys are read, and a write is seen by the next read.
TEST(SectionReads, ReadsASectionOnceUntilTheFileIsWritten) {
    MemoryProfiles memory;
    memory.files[kFile] = "[s]\r\nk=1\r\n[t]\r\nj=2\r\n";
    CallCount counted(memory);
    SectionReads reads(counted);
    const ProfileFile file{reads, kFile};
    for (int i = 0; i < 50; ++i) {
        file.ReadString("s", "k", "", 128);
        file.ReadInt("s", "key" + std::to_string(i), 0);
    }
    EXPECT_EQ(counted.reads, 1);
    file.ReadString("t", "j", "", 128);
    EXPECT_EQ(counted.reads, 2);

    file.WriteString("s", "k", "changed");
    EXPECT_EQ(file.ReadString("s", "k", "", 128), "changed");
    EXPECT_EQ(file.ReadString("t", "j", "", 128), "2");
    EXPECT_EQ(counted.reads + counted.writes, 5);
}

// A section is known to be there from its lines; without lines the names say, and names
// that do not fit one read count as there, which keeps every write one key at a time.
TEST(SectionReads, KnowsWhetherTheFileHasASection) {
    std::string manyNames;
    for (int i = 0; i < 500; ++i) manyNames += "[Section number " + std::to_string(i) + "]\r\n";
    struct Case {
        const char* name;
        std::optional<std::string> file;
        bool has;
        int reads;
    };
    const Case cases[] = {
        {"no file", std::nullopt, false, 2},
        {"other sections", "[Contests]\r\nLast=x\r\n", false, 2},
        {"keys", "[command map]\r\nmenu00=1|x\r\n", true, 1},
        {"only a comment", "[Command Map]\r\n; mine\r\n", true, 1},
        {"header alone", "[Contests]\r\n[ Command Map ]\r\n", true, 2},
        {"names too many for one read", manyNames, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfiles memory;
        if (c.file) memory.files[kFile] = *c.file;
        CallCount counted(memory);
        SectionReads reads(counted);
        EXPECT_EQ(reads.HasSection("Command Map", kFile), c.has);
        EXPECT_EQ(counted.reads, c.reads);
    }
}

}  // namespace
}  // namespace quillo
