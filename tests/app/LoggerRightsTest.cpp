// The panel beside a logger started as administrator: told once a run, never on a guess.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/LoggerRights.h"
#include "tests/app/PanelFixture.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

const std::string kRightsBox =
    std::string("messagebox ") + kLoggerRightsCaption + ": " + kLoggerRightsText;

class LoggerRightsTest : public ::testing::Test, public PanelFixture {
protected:
    void SetUp() override {
        // A port, so that the poll runs too.
        desk.serial.AddPort("\\\\.\\COM3");
        WriteContest("[Button Map]\r\nButton00=[F2]|F2\r\n[Locations]\r\nPortA=COM3:\r\nPollRate=500\r\n");
    }
    void AddLogger() {
        scene.Main();
        scene.EntryBar(Dock::Main);
        scene.Radio(0, "14025 CW", true);
    }
    void Press() { desk.dialogHost.Click(desk.windows.GetDlgItem(panel.Handle(), kFirstButtonId)); }
    Lines RightsBoxes() { return desk.journal.Texts({"messagebox " + std::string(kLoggerRightsCaption)}); }

    LoggerScene scene{desk};
};

TEST_F(LoggerRightsTest, ALoggerAboveThePanelIsToldOnceARunAndPressesStillGoOut) {
    scene.integrityLevel = kIntegrityHigh;
    AddLogger();
    RunPanel([&](CQuilloDlg&) {
        EXPECT_EQ(RightsBoxes(), Lines{kRightsBox});  // at start, where the logger is found
        // A warning, with its icon and sound.
        EXPECT_EQ(desk.dialogs.messageBoxStyles, std::vector<std::uint32_t>{kMbOk | kMbIconExclamation});
        desk.journal.Clear();
        Press();
        Press();
        desk.windows.RunFor(2000);
        EXPECT_TRUE(RightsBoxes().empty());
        // Nothing else changes: the press is posted as ever, for Windows to drop.
        EXPECT_EQ(desk.journal.Texts({"post main WM_COMMAND 73716"}).size(), 2u);
    });
}

TEST_F(LoggerRightsTest, ALoggerStartedAsAdministratorAfterThePanelIsToldAtTheNextPress) {
    RunPanel([&](CQuilloDlg&) {
        Press();  // "No Writelog": no logger, nothing to compare
        scene.integrityLevel = kIntegrityHigh;
        AddLogger();
        desk.windows.RunFor(2000);  // the poll looks for no windows
        EXPECT_TRUE(RightsBoxes().empty());
        Press();
        Press();
        EXPECT_EQ(RightsBoxes(), Lines{kRightsBox});
    });
}

struct QuietCase {
    const char* what;
    bool logger;
    std::optional<IntegrityLevel> loggerLevel;
    std::optional<IntegrityLevel> panelLevel;
};

TEST_F(LoggerRightsTest, NoBoxWhenThePanelCanReachTheLoggerOrCannotTell) {
    const QuietCase cases[] = {
        {"both started normally", true, kIntegrityMedium, kIntegrityMedium},
        {"both as administrator", true, kIntegrityHigh, kIntegrityHigh},
        {"only the panel as administrator", true, kIntegrityMedium, kIntegrityHigh},
        {"the logger's level unreadable", true, std::nullopt, kIntegrityMedium},
        {"the panel's own level unreadable", true, kIntegrityHigh, std::nullopt},
        {"no logger running", false, kIntegrityHigh, kIntegrityMedium},
    };
    for (const QuietCase& c : cases) {
        PanelFixture fresh;
        fresh.desk.system.ownIntegrityLevel = c.panelLevel;
        fresh.WriteContest("[Button Map]\r\nButton00=[F2]|F2\r\n");
        LoggerScene loggerScene(fresh.desk);
        loggerScene.integrityLevel = c.loggerLevel;
        if (c.logger) {
            loggerScene.Main();
            loggerScene.EntryBar(Dock::Main);
            loggerScene.Radio(0, "14025 CW", true);
        }
        fresh.RunPanel([&](CQuilloDlg& p) {
            fresh.desk.dialogHost.Click(fresh.desk.windows.GetDlgItem(p.Handle(), kFirstButtonId));
        });
        EXPECT_TRUE(fresh.desk.journal.Texts({"messagebox " + std::string(kLoggerRightsCaption)}).empty())
            << c.what;
    }
}

}  // namespace
}  // namespace quillo
