#include "store/CommandCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"

namespace quillo {
namespace {

constexpr char kSettings[] = "C:\\Quillo\\Quillo.ini";

// The list beside the tests, as "key=value" lines; "#" begins a comment line.
std::vector<std::string> CatalogueList() {
    std::ifstream file(QUILLO_COMMAND_MAP_LIST);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    }
    return lines;
}

class CommandCatalogueTest : public ::testing::Test {
protected:
    void Set(const std::string& key, const std::string& value) {
        settings.WriteString(kCommandMapSection, key, value);
    }
    std::string Get(const std::string& key) {
        return settings.ReadString(kCommandMapSection, key, "<missing>", 1024);
    }

    sim::SimDesktop desk;
    ProfileFile settings{desk.profiles, kSettings};
};

TEST(BuiltInCatalogue, HoldsEachFamilyWithUniqueKeysAndABarInEveryValue) {
    std::map<std::string, int> families;
    std::set<std::string> keys;
    for (const CatalogueSeed& seed : BuiltInCatalogue()) {
        const std::string key = seed.key;
        families[key.substr(0, key.find_first_of("0123456789"))]++;
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_NE(std::string(seed.value).find('|'), std::string::npos) << key;
    }
    EXPECT_EQ(families, (std::map<std::string, int>{{"fnkey", 20}, {"menu", 166}, {"macro", 79}}));
    EXPECT_EQ(keys.count("menu75") + keys.count("menu76"), 0u);
}

// A WM_COMMAND carries a 16-bit id under a high word of 0 (a menu) or 1 (an accelerator);
// any other number reaches the logger as some other command.
TEST(BuiltInCatalogue, EveryNumberIsACommandAWmCommandCarries) {
    for (const CatalogueSeed& seed : BuiltInCatalogue()) {
        const unsigned long number = std::stoul(seed.value);
        EXPECT_LE(number >> 16, 1u) << seed.key << "=" << seed.value;
    }
}

TEST(BuiltInCatalogue, EveryEntryIsTheOneTheListBesideTheTestsHolds) {
    const std::vector<std::string> expected = CatalogueList();
    ASSERT_FALSE(expected.empty()) << "cannot read " << QUILLO_COMMAND_MAP_LIST;
    std::vector<std::string> actual;
    for (const CatalogueSeed& seed : BuiltInCatalogue()) {
        actual.push_back(std::string(seed.key) + "=" + seed.value);
    }
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "entry " << i;
    }
    EXPECT_EQ(actual.size(), expected.size());
}

TEST_F(CommandCatalogueTest, FreshFileReceivesEveryEntryOnceAndASecondStartWritesNothing) {
    SeedCommandCatalogue(settings);
    // In the catalogue's order, with one write.
    std::string lines = "[Command Map]\r\n";
    for (const CatalogueSeed& seed : BuiltInCatalogue()) {
        lines += std::string(seed.key) + "=" + seed.value + "\r\n";
    }
    EXPECT_EQ(desk.files.Read(kSettings), lines);
    EXPECT_EQ(desk.journal.Texts({"profile write"}).size(), 1u);
    EXPECT_EQ(Get("fnkey00"), "73716|F2");
    EXPECT_EQ(Get("menu158"), "32879|Radio/This Window is Run (A) Radio");
    EXPECT_EQ(Get("macro78"), "79|Custom TU 3");

    const auto bytes = desk.files.Read(kSettings);
    desk.journal.Clear();
    SeedCommandCatalogue(settings);
    EXPECT_TRUE(desk.journal.Texts({"profile write"}).empty());
    EXPECT_EQ(desk.files.Read(kSettings), bytes);
}

TEST_F(CommandCatalogueTest, UserChangesStayAndRemovedEntriesReturn) {
    SeedCommandCatalogue(settings);
    Set("menu10", "40000|File/My QSL setup");
    Set("macro05", "");
    Set("menu200", "12345|Mine/Extra");
    Set("menu158", "332879|Radio/This Window is Run (A) Radio");  // as earlier versions seeded it
    std::string bytes = *desk.files.Read(kSettings);
    const std::size_t line = bytes.find("macro09=");
    bytes.erase(line, bytes.find('\n', line) + 1 - line);
    desk.files.PutFile(kSettings, bytes);

    SeedCommandCatalogue(settings);
    EXPECT_EQ(Get("menu10"), "40000|File/My QSL setup");
    EXPECT_EQ(Get("macro05"), "10|Undo Last QSO - Yes");
    EXPECT_EQ(Get("macro09"), "14|Delete QSO - Yes");
    EXPECT_EQ(Get("menu200"), "12345|Mine/Extra");
    EXPECT_EQ(Get("menu158"), "332879|Radio/This Window is Run (A) Radio");
}

TEST_F(CommandCatalogueTest, ReaderListsTheThreeFamiliesAsTheWizardNeedsThem) {
    SeedCommandCatalogue(settings);
    const CommandCatalogue all = ReadCommandCatalogue(settings);

    ASSERT_EQ(all.functionKeys.size(), 20u);
    EXPECT_EQ(all.functionKeys.front().text, "F2");
    EXPECT_EQ(all.functionKeys.back().text, "SF11");
    ASSERT_EQ(all.menuCommands.size(), 166u);
    EXPECT_EQ(all.menuCommands[75], (CatalogueEntry{1121, "Radio/Activate this Radio"}));
    EXPECT_EQ(all.menuCommands[97],
              (CatalogueEntry{32802, "Setup/RTTY Single Tx Lockout - First wins"}));
    EXPECT_EQ(all.menuCommands[98],
              (CatalogueEntry{32800, "Setup/RTTY Single Tx Lockout - Last wins"}));
    EXPECT_EQ(all.menuCommands[156], (CatalogueEntry{32879, "Radio/This Window is Run (A) Radio"}));
    ASSERT_EQ(all.macros.size(), 79u);
    EXPECT_EQ(all.macros[0], (CatalogueEntry{1, "Next Entry Window"}));
}

TEST_F(CommandCatalogueTest, BuiltInListsAreWhatAFreshlySeededFileGivesTheWizard) {
    SeedCommandCatalogue(settings);
    const CommandCatalogue read = ReadCommandCatalogue(settings);
    const CommandCatalogue built = BuiltInCommandCatalogue();
    EXPECT_EQ(built.functionKeys, read.functionKeys);
    EXPECT_EQ(built.menuCommands, read.menuCommands);
    EXPECT_EQ(built.macros, read.macros);
}

TEST_F(CommandCatalogueTest, UserEntriesExtendTheListsAndGapsEndOnlyTheirOwnRun) {
    SeedCommandCatalogue(settings);
    Set("menu168", "777|Mine/Menu");
    Set("macro79", "80|Mine/Macro");
    Set("macro100", "81|Mine/Far macro");
    Set("menu40", "");           // a two-digit menu gap is skipped
    Set("menu41", "no bar");     // listed without text: left out, the list goes on
    Set("fnkey05", "");          // ends the function keys
    const CommandCatalogue all = ReadCommandCatalogue(settings);

    EXPECT_EQ(all.functionKeys.size(), 5u);
    EXPECT_EQ(all.menuCommands.size(), 165u);
    EXPECT_EQ(all.menuCommands.back(), (CatalogueEntry{777, "Mine/Menu"}));
    ASSERT_EQ(all.macros.size(), 81u);
    EXPECT_EQ(all.macros[79], (CatalogueEntry{80, "Mine/Macro"}));
    EXPECT_EQ(all.macros[80], (CatalogueEntry{81, "Mine/Far macro"}));
}

TEST_F(CommandCatalogueTest, ValuesAreReadThrough128Characters) {
    Set("macro00", "5|" + std::string(300, 'x'));
    const CommandCatalogue all = ReadCommandCatalogue(settings);
    ASSERT_EQ(all.macros.size(), 1u);
    EXPECT_EQ(all.macros[0].text.size(), 125u);
}

}  // namespace
}  // namespace quillo
