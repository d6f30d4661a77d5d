#include "store/ContestFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"

namespace quillo {
namespace {

using namespace std::string_literals;

constexpr char kContest[] = "C:\\Contests\\cqww.ini";

class ContestFileTest : public ::testing::Test {
protected:
    ContestFileTest() { desk.files.AddFolder("C:\\Contests"); }

    std::string Value(const char* section, const std::string& key) {
        return contest.ReadString(section, key, "<missing>", 1024);
    }
    std::vector<std::string> ProfileWrites() { return desk.journal.Texts({"profile write"}); }

    sim::SimDesktop desk;
    ProfileFile contest{desk.profiles, kContest};
};

TEST_F(ContestFileTest, FirstStartMakesTheSettingsFileTheContestFile) {
    const ContestPaths paths = ResolveContestPath(desk.system, desk.profiles);
    EXPECT_EQ(paths.settingsPath, "C:\\Quillo\\Quillo.ini");
    EXPECT_EQ(paths.contestPath, "C:\\Quillo\\Quillo.ini");
    EXPECT_EQ(ProfileWrites(), std::vector<std::string>{
        "profile write C:\\Quillo\\Quillo.ini [Contests] Last=C:\\Quillo\\Quillo.ini"});

    desk.journal.Clear();
    desk.profiles.WritePrivateProfileStringA("Contests", "Last", kContest,
                                             "C:\\Quillo\\Quillo.ini");
    desk.journal.Clear();
    EXPECT_EQ(ResolveContestPath(desk.system, desk.profiles).contestPath, kContest);
    EXPECT_TRUE(ProfileWrites().empty());
}

TEST_F(ContestFileTest, SettingsPathReplacesTheLastThreeCharactersWhateverTheyAre) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Radio\\QUILLO.EXE", "C:\\Radio\\QUILLO.ini"},
        {"C:\\Radio\\quillo", "C:\\Radio\\quiini"},
        {"ab", "ini"},
        {"", "ini"},
    };
    for (const auto& [module, settings] : cases) {
        desk.system.modulePath = module;
        EXPECT_EQ(ResolveContestPath(desk.system, desk.profiles).settingsPath, settings);
    }
}

TEST_F(ContestFileTest, SeedsEightButtonsAndTheLocationsInOrder) {
    const std::string seeded =
        "[Button Map]\r\nButton00=[F10]|F10 xchg\r\nButton01=[F11]|F11 cq\r\n"
        "Button02=[F3]|F3 qrz\r\nButton03=<12>|Enter\r\nButton04=[F2]|F2 call\r\n"
        "Button05=[F4]|F4 s&p\r\nButton06={32835}|RIT\r\nButton07={195}{101}|Map\r\n"
        "[Locations]\r\nwidth=100\r\nheight=50\r\nrows=2\r\nscratchpadA=0\r\n"
        "scratchpadB=0\r\nscratchpadC=0\r\nxstart=40\r\nystart=40\r\nFont Height=13\r\n"
        "Font Weight=700\r\nFont Italic=0\r\nFont Underline=0\r\nFont Strikeout=0\r\n"
        "Font Name=System\r\nPortA=None\r\nPortB=None\r\nPortAB=None\r\nReverseAB=0\r\n";
    // A file without the sections gets each with one write.
    SeedContestFile(contest);
    EXPECT_EQ(desk.files.Read(kContest), seeded);
    EXPECT_EQ(ProfileWrites().size(), 2u);

    // Sections that are there without keys get the same lines one key at a time.
    desk.files.PutFile(kContest, "[Button Map]\r\n[Locations]\r\n");
    desk.journal.Clear();
    SeedContestFile(contest);
    EXPECT_EQ(desk.files.Read(kContest), seeded);
    const std::string p = std::string("profile write ") + kContest + " ";
    EXPECT_EQ(ProfileWrites(), (std::vector<std::string>{
        p + "[Button Map] Button00=[F10]|F10 xchg", p + "[Button Map] Button01=[F11]|F11 cq",
        p + "[Button Map] Button02=[F3]|F3 qrz", p + "[Button Map] Button03=<12>|Enter",
        p + "[Button Map] Button04=[F2]|F2 call", p + "[Button Map] Button05=[F4]|F4 s&p",
        p + "[Button Map] Button06={32835}|RIT", p + "[Button Map] Button07={195}{101}|Map",
        p + "[Locations] width=100", p + "[Locations] height=50", p + "[Locations] rows=2",
        p + "[Locations] scratchpadA=0", p + "[Locations] scratchpadB=0",
        p + "[Locations] scratchpadC=0", p + "[Locations] xstart=40",
        p + "[Locations] ystart=40", p + "[Locations] Font Height=13",
        p + "[Locations] Font Weight=700", p + "[Locations] Font Italic=0",
        p + "[Locations] Font Underline=0", p + "[Locations] Font Strikeout=0",
        p + "[Locations] Font Name=System", p + "[Locations] PortA=None",
        p + "[Locations] PortB=None", p + "[Locations] PortAB=None",
        p + "[Locations] ReverseAB=0"}));
}

TEST_F(ContestFileTest, SeedingKeepsButtonsAndWritesOnlyMissingOrEmptyKeys) {
    desk.files.PutFile(kContest,
                       "[Button Map]\r\nButton00=[F5]|Mine\r\n"
                       "[Locations]\r\nwidth=\r\nheight=64\r\nPortA=COM3:\r\n");
    SeedContestFile(contest);
    EXPECT_EQ(Value("Button Map", "button00"), "[F5]|Mine");
    EXPECT_EQ(Value("Button Map", "button01"), "<missing>");
    EXPECT_EQ(Value("Locations", "width"), "100");
    EXPECT_EQ(Value("Locations", "height"), "64");
    EXPECT_EQ(Value("Locations", "PortA"), "COM3:");
    for (const std::string& write : ProfileWrites()) {
        EXPECT_EQ(write.find("Button"), std::string::npos) << write;
        EXPECT_EQ(write.find("height"), std::string::npos) << write;
    }
    // A second pass finds nothing missing.
    desk.journal.Clear();
    const auto before = desk.files.Read(kContest);
    SeedContestFile(contest);
    EXPECT_TRUE(ProfileWrites().empty());
    EXPECT_EQ(desk.files.Read(kContest), before);
}

TEST_F(ContestFileTest, EmptyFirstButtonRewritesAllEightDefaults) {
    desk.files.PutFile(kContest, "[Button Map]\nButton00=\nButton03=[F9]|Old\nButton09=<1>|Kept\n");
    SeedContestFile(contest);
    EXPECT_EQ(Value("Button Map", "Button00"), "[F10]|F10 xchg");
    EXPECT_EQ(Value("Button Map", "Button03"), "<12>|Enter");
    EXPECT_EQ(Value("Button Map", "Button09"), "<1>|Kept");
}

TEST_F(ContestFileTest, ButtonMapEndsAtTheFirstGapAndHoldsAtMostAHundred) {
    for (const char* fifth : {"", "Button05=\n"}) {  // missing, or there and empty
        std::string gap = "[Button Map]\n";
        for (int i : {0, 1, 2, 3, 4, 6}) gap += ButtonKey(i) + "=<" + std::to_string(i) + ">|B\n";
        desk.files.PutFile(kContest, gap + fifth);
        EXPECT_EQ(ReadButtonMap(contest).size(), 5u) << fifth;
    }

    std::string many = "[Button Map]\n";
    for (int i = 0; i <= 120; ++i) many += ButtonKey(i) + "=[F2]|" + std::to_string(i) + "\n";
    desk.files.PutFile(kContest, many);
    const std::vector<std::string> definitions = ReadButtonMap(contest);
    ASSERT_EQ(definitions.size(), 100u);
    EXPECT_EQ(definitions[99], "[F2]|99");

    desk.files.PutFile(kContest, "[button map]\nBUTTON00=[F2]|" + std::string(200, 'x') + "\n");
    ASSERT_EQ(ReadButtonMap(contest).size(), 1u);
    EXPECT_EQ(ReadButtonMap(contest)[0].size(), 127u);
}

TEST_F(ContestFileTest, ReadersFallBackToTheirOwnDefaults) {
    const ContestSettings layout = ReadContestSettings(contest, SettingsReader::Layout);
    EXPECT_EQ(layout.buttonWidth, 60);
    EXPECT_EQ(layout.buttonHeight, 30);
    EXPECT_EQ(layout.rows, 2u);
    EXPECT_TRUE(layout.rightClickConfig);
    EXPECT_TRUE(layout.onTop);
    EXPECT_EQ(layout.fontName, "System");
    EXPECT_EQ(layout.fontHeight, 8);
    EXPECT_EQ(layout.fontWeight, 400);
    EXPECT_EQ(layout.portA, "None");
    EXPECT_EQ(layout.pollRate, 5000);
    EXPECT_FALSE(layout.reverseAB);

    // Browsing too: a file without them must not give buttons of 0 pixels.
    const ContestSettings browsing = ReadContestSettings(contest, SettingsReader::Browsing);
    EXPECT_EQ(browsing.buttonWidth, 60);
    EXPECT_EQ(browsing.buttonHeight, 30);
    EXPECT_EQ(browsing.rows, 2u);
    EXPECT_EQ(ReadRttyReceiverMap(contest, 2), 2);
    EXPECT_EQ(ReadRttyKeyboardMap(contest, 3), 3);
}

TEST_F(ContestFileTest, StoredValuesAreReadAsTheLayoutNeedsThem) {
    desk.files.PutFile(kContest,
                       "[Locations]\nFont Strikeout=1\nFont Italic=257\nontop=0\nrightclick=7\n"
                       "scratchpadB=2\nFont Name=" + std::string(40, 'F') + "\n"
                       "PortB=COM12:xyz\nPollRate=750\nRttyRxMap1=3\n");
    const ContestSettings s = ReadContestSettings(contest, SettingsReader::Layout);
    EXPECT_EQ(s.fontStrikeOut, 1);   // "Font Strikeout" is the same key as "Font StrikeOut"
    EXPECT_EQ(s.fontItalic, 1);      // only the low byte reaches the font
    EXPECT_FALSE(s.onTop);
    EXPECT_TRUE(s.rightClickConfig);
    EXPECT_EQ(s.scratchPadOn, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(s.fontName, std::string(31, 'F'));
    EXPECT_EQ(s.portB, "COM12:x");
    EXPECT_EQ(ReadContestSettings(contest, SettingsReader::Browsing).portB, "COM12:");
    EXPECT_EQ(s.pollRate, 750);
    EXPECT_EQ(ReadRttyReceiverMap(contest, 1), 3);
}

TEST_F(ContestFileTest, LayoutRowsStayBetweenOneAndAHundred) {
    const std::pair<const char*, unsigned> cases[] = {
        {"0", 1}, {"-5", 1}, {"1", 1}, {"10", 10}, {"100", 100}, {"1000", 100},
        {"99999999999", 100}, {"", 2},
    };
    for (const auto& [stored, rows] : cases) {
        desk.files.PutFile(kContest, std::string("[Locations]\nrows=") + stored + "\n");
        EXPECT_EQ(ReadContestSettings(contest, SettingsReader::Layout).rows, rows) << stored;
    }
}

TEST_F(ContestFileTest, BadFilesGiveTheDefaultsAndNoCrash) {
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    const std::string files[] = {
        junk,
        "[Locations]\nwidth=" + std::string(10000, '7') + "\n",
        std::string(10000, '[') + "\n[Locations\nwidth=5",
        "\0\0\0[Locations]\n"s,
    };
    for (const std::string& bytes : files) {
        desk.files.PutFile(kContest, bytes);
        const ContestSettings s = ReadContestSettings(contest, SettingsReader::Layout);
        EXPECT_GE(s.rows, 1u);
        EXPECT_LE(s.fontName.size(), 31u);
        EXPECT_LE(ReadButtonMap(contest).size(), 100u);
    }
}

TEST_F(ContestFileTest, UnwritableContestFileLeavesTheReadersDefaults) {
    const ProfileFile nowhere{desk.profiles, "C:\\No Such Folder\\cq.ini"};
    SeedContestFile(nowhere);
    EXPECT_FALSE(desk.files.Read("C:\\No Such Folder\\cq.ini").has_value());
    EXPECT_EQ(ReadContestSettings(nowhere, SettingsReader::Layout).buttonWidth, 60);

    desk.files.PutFile(kContest, "[Locations]\nwidth=80\n");
    desk.files.SetReadOnly(kContest, true);
    SeedContestFile(contest);
    EXPECT_EQ(desk.files.Read(kContest), "[Locations]\nwidth=80\n");
    EXPECT_EQ(ReadContestSettings(contest, SettingsReader::Layout).buttonHeight, 30);
}

}  // namespace
}  // namespace quillo
