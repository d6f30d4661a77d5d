#include "store/RememberingProfiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"
#include "store/CommandCatalogue.h"
#include "store/Profile.h"

namespace quillo {
namespace {

constexpr char kSettings[] = "C:\\Quillo\\Quillo.ini";

// The profile functions, with every string read's key noted.
class ReadSpy final : public ProfileFiles {
public:
    explicit ReadSpy(ProfileFiles& profiles) : profiles_(profiles) {}
    std::uint32_t GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, char* buffer,
                                           std::uint32_t size, const std::string& path) override {
        keysRead.push_back(key);
        return profiles_.GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
    }
    std::uint32_t GetPrivateProfileIntA(const std::string& section, const std::string& key,
                                        int defaultValue, const std::string& path) override {
        return profiles_.GetPrivateProfileIntA(section, key, defaultValue, path);
    }
    bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                    const std::string& value, const std::string& path) override {
        return profiles_.WritePrivateProfileStringA(section, key, value, path);
    }
    std::vector<std::string> keysRead;

private:
    ProfileFiles& profiles_;
};

// Whatever was read or written before, a read through the memory gives what the file
// gives: the cut, the quotes, the blanks and the default are the file's to decide.
TEST(RememberingProfiles, ReadsAsTheFileReadsAfterReadsAndWrites) {
    const std::string long126(126, 'x');
    const std::string long127(127, 'y');
    const std::string long200(200, 'z');
    struct Case {
        const char* name;
        std::string file;         // the settings file before
        std::string written;      // written to [s] k first, unless "<none>"
        std::string readKey;      // the key read afterwards, in its spelling
    };
    const std::vector<Case> cases = {
        {"plain", "[s]\r\nk=73715|F1\r\n", "<none>", "k"},
        {"other case", "[S]\r\nK=73715|F1\r\n", "<none>", "k"},
        {"quoted", "[s]\r\nk=\"quoted\"\r\n", "<none>", "k"},
        {"blanks around", "[s]\r\nk=  spaced  \r\n", "<none>", "k"},
        {"empty", "[s]\r\nk=\r\n", "<none>", "k"},
        {"missing", "[s]\r\nj=1\r\n", "<none>", "k"},
        {"first of two", "[s]\r\nk=first\r\nk=second\r\n", "<none>", "k"},
        {"126 characters", "[s]\r\nk=" + long126 + "\r\n", "<none>", "k"},
        {"127 characters", "[s]\r\nk=" + long127 + "\r\n", "<none>", "k"},
        {"200 characters", "[s]\r\nk=" + long200 + "\r\n", "<none>", "k"},
        {"written plain", "", "57600|File/New", "k"},
        {"written quoted", "", "\"abc\"", "k"},
        {"written with blanks", "", " abc ", "k"},
        {"written empty", "[s]\r\nk=old\r\n", "", "k"},
        {"written 200", "", long200, "k"},
        {"written, read in capitals", "", "abc", "K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimDesktop desk;
        desk.files.Write(kSettings, c.file);
        RememberingProfiles remembering(desk.profiles);
        const ProfileFile through{remembering, kSettings};
        const ProfileFile direct{desk.profiles, kSettings};
        if (c.written != "<none>") through.WriteString("s", "k", c.written);
        // The seeding's read first, then the lists' reads with their smaller buffer.
        for (const std::uint32_t size : {1024u, 128u, 1024u, 4u}) {
            for (const char* fallback : {"", "default"}) {
                EXPECT_EQ(through.ReadString("s", c.readKey, fallback, size),
                          direct.ReadString("s", c.readKey, fallback, size))
                    << "size " << size << ", default '" << fallback << "'";
            }
        }
    }
}

// At start the catalogue is read right after its seeding: only the keys seeding did not
// touch (the gaps and the ends of the runs) still come from the file, and the lists are
// those a reading of the file gives, an operator's own entries among them.
TEST(RememberingProfiles, LeavesTheCatalogueAfterSeedingToTheKeysSeedingDidNotRead) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing settings file" : "fresh settings file");
        sim::SimDesktop desk;
        const ProfileFile direct{desk.profiles, kSettings};
        if (existing) {
            SeedCommandCatalogue(direct);
            direct.WriteString(kCommandMapSection, "menu01", "\"12345|Quoted\"");
            direct.WriteString(kCommandMapSection, "macro79", "9999|Mine");
        }
        ReadSpy spy(desk.profiles);
        RememberingProfiles remembering(spy);
        const ProfileFile settings{remembering, kSettings};
        SeedCommandCatalogue(settings);
        const std::size_t seedingReads = spy.keysRead.size();
        const CommandCatalogue catalogue = ReadCommandCatalogue(settings);

        const CommandCatalogue fromFile = ReadCommandCatalogue(direct);
        EXPECT_EQ(catalogue.functionKeys, fromFile.functionKeys);
        EXPECT_EQ(catalogue.menuCommands, fromFile.menuCommands);
        EXPECT_EQ(catalogue.macros, fromFile.macros);

        std::set<std::string> seeded;
        for (const CatalogueSeed& seed : BuiltInCatalogue()) seeded.insert(seed.key);
        const std::vector<std::string> readAgain(spy.keysRead.begin() + seedingReads,
                                                 spy.keysRead.end());
        for (const std::string& key : readAgain) {
            EXPECT_TRUE(!seeded.count(key) || key == "menu01") << key << " was read twice";
        }
        EXPECT_LT(readAgain.size(), 10u);
    }
}

}  // namespace
}  // namespace quillo
