#include "app/QuilloApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"
#include "tests/store/StartupFileCases.h"

namespace quillo {
namespace {

constexpr char kSettings[] = "C:\\Quillo\\Quillo.ini";

TEST(Startup, FirstStartFillsTheSettingsFileAndASecondStartWritesNothing) {
    sim::SimDesktop desk;
    EXPECT_EQ(RunQuillo(desk.platform()), 0);
    const ProfileFile settings{desk.profiles, kSettings};
    EXPECT_EQ(settings.ReadString("Contests", "Last", "", 1024), kSettings);
    EXPECT_EQ(ReadButtonMap(settings).size(), 8u);
    EXPECT_EQ(settings.ReadString("Locations", "Font Name", "", 64), "System");
    EXPECT_EQ(ReadCommandCatalogue(settings).menuCommands.size(), 166u);
    // Contests/Last, the buttons, the locations and the catalogue each with one write,
    // and the position that the layout's move writes back.
    EXPECT_EQ(desk.journal.Texts({"profile write"}).size(), 1u + 3u + 2u);

    const auto bytes = desk.files.Read(kSettings);
    desk.journal.Clear();
    RunQuillo(desk.platform());
    EXPECT_EQ(desk.journal.Texts({"profile write"}),
              (std::vector<std::string>{
                  "profile write C:\\Quillo\\Quillo.ini [Locations] xstart=40",
                  "profile write C:\\Quillo\\Quillo.ini [Locations] ystart=40"}));
    EXPECT_EQ(desk.files.Read(kSettings), bytes);
}

TEST(Startup, ANamedContestFileGetsTheDefaultsAndTheCatalogueStaysInTheSettings) {
    sim::SimDesktop desk;
    desk.files.AddFolder("D:\\Contests");
    desk.files.PutFile(kSettings, "[Contests]\r\nLast=D:\\Contests\\wpx.ini\r\n");
    RunQuillo(desk.platform());
    const ProfileFile contest{desk.profiles, "D:\\Contests\\wpx.ini"};
    const ProfileFile settings{desk.profiles, kSettings};
    EXPECT_EQ(ReadButtonMap(contest).size(), 8u);
    EXPECT_EQ(ReadCommandCatalogue(contest).macros.size(), 0u);
    EXPECT_EQ(ReadCommandCatalogue(settings).macros.size(), 79u);
    EXPECT_EQ(ReadButtonMap(settings).size(), 0u);
}

// The journal without the profile writes: what the panel did on the screen, at the
// logger and at the ports.
std::vector<std::string> Seen(const sim::Journal& journal) {
    std::vector<std::string> seen;
    for (const std::string& text : journal.Texts({})) {
        if (!text.starts_with("profile write")) seen.push_back(text);
    }
    return seen;
}

// Start-up as it ran with a profile call a key (every section read refused) and as it
// runs now: the same files, and the same panel.
TEST(Startup, WholeSectionsGiveTheFilesAndPanelOfOneKeyAtATime) {
    using startup_cases::FirstDifference;
    for (const startup_cases::Case& tested : startup_cases::All()) {
        SCOPED_TRACE(tested.name);
        const std::string contest = tested.ownContestFile ? "D:\\Contests\\wpx.ini" : kSettings;
        sim::SimDesktop now;
        sim::SimDesktop before;
        for (sim::SimDesktop* desk : {&now, &before}) {
            desk->files.AddFolder("D:\\Contests");
            if (const auto settings = startup_cases::WithPaths(tested.settings, kSettings, contest)) {
                desk->files.PutFile(kSettings, *settings);
            }
            if (tested.contest) desk->files.PutFile(contest, *tested.contest);
        }
        RunQuillo(now.platform());
        startup_cases::KeyByKey keyByKey(before.profiles);
        const Platform real = before.platform();
        RunQuillo(Platform{real.windows, real.graphics, keyByKey, real.system, real.clipboard,
                           real.serial, real.dialogs, real.dialogHost});
        EXPECT_EQ(FirstDifference(now.files.Read(kSettings), before.files.Read(kSettings)), "");
        EXPECT_EQ(FirstDifference(now.files.Read(contest), before.files.Read(contest)), "");
        EXPECT_EQ(Seen(now.journal), Seen(before.journal));
    }
}

}  // namespace
}  // namespace quillo
