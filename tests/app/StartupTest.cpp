#include "app/QuilloApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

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
    // Contests/Last, 8 buttons, 18 locations, the whole catalogue, and the position that
    // the layout's move writes back.
    EXPECT_EQ(desk.journal.Texts({"profile write"}).size(),
              1 + 8 + 18 + BuiltInCatalogue().size() + 2);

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

}  // namespace
}  // namespace quillo
