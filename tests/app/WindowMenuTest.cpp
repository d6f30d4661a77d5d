// The window menu's contest commands and the right click on the caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/QuilloApp.h"
#include "resources/ControlIds.h"
#include "store/CommandCatalogue.h"
#include "tests/app/PanelFixture.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;
constexpr char kContest[] = "C:\\Contests\\cqww.ini";
constexpr char kOther[] = "C:\\Contests\\wpx.ini";

// A panel whose window menu the test works.
class WindowMenu : public PanelFixture {
public:
    WindowMenu() { desk.files.AddFolder("C:\\Contests"); }

    // The settings file names `contest`, which holds these buttons and ports.
    void UseContest(const std::string& contestText) {
        WriteContest(std::string("[Contests]\r\nLast=") + kContest + "\r\n");
        desk.files.PutFile(kContest, contestText);
    }
    void Command(CQuilloDlg& p, std::uintptr_t id) {
        desk.dialogHost.Deliver({p.Handle(), kWmSysCommand, id, 0});
    }
    // The configuration dialog's next run presses this button.
    void ConfigPresses(int button) {
        desk.dialogHost.OnModal(129, [this, button](WindowHandle dialog) {
            desk.dialogHost.Click(desk.windows.GetDlgItem(dialog, button));
        });
    }
    std::string Last() {
        return ProfileFile{desk.profiles, kSettingsFile}.ReadString("Contests", "Last", "", 1024);
    }
    std::vector<int> ButtonIds() {
        std::vector<int> ids;
        for (const sim::SimWindow* w : ButtonWindows()) ids.push_back(w->controlId);
        return ids;
    }
    // The configuration dialog's next run selects its first button, opens the Command
    // Wizard, counts its lists (function keys, menu commands, macros), cancels it and
    // presses OK.
    void ConfigCountsTheWizardsLists(std::vector<std::size_t>& counts) {
        desk.dialogHost.OnModal(129, [this, &counts](WindowHandle dialog) {
            SelectFirstButton(desk, dialog);
            desk.dialogHost.OnModal(130, [this, &counts](WindowHandle wizard) {
                using namespace resources::wizard;
                for (const int list : {kFunctionKeys, kMenuCommands, kMacros}) {
                    const WindowHandle box = desk.windows.GetDlgItem(wizard, list);
                    counts.push_back(desk.windows.Find(box)->items.size());
                }
            });
            desk.dialogHost.Click(
                desk.windows.GetDlgItem(dialog, resources::config::kCommandWizard));
            desk.dialogHost.Click(desk.windows.GetDlgItem(dialog, kIdOk));
        });
    }
};

class WindowMenuTest : public ::testing::Test, public WindowMenu {};

TEST_F(WindowMenuTest, TheRightClickOpensTheConfigurationOnlyWhenAllowed) {
    for (const int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        PanelFixture f;
        f.desk.serial.AddPort("\\\\.\\COM3");
        f.WriteContest("[Locations]\r\nPortA=COM3:\r\nPollRate=1000\r\nrightclick=" +
                       std::to_string(allowed) + "\r\n");
        f.RunPanel([&](CQuilloDlg& p) {
            f.desk.journal.Clear();
            f.desk.dialogHost.Deliver({p.Handle(), kWmNcRButtonDown, 2, 0});
            const Lines steps = f.desk.journal.Texts(
                {"killtimer", "dialog run", "dialog end", "create panel.1100", "move panel ",
                 "serial close", "serial open", "settimer", "default panel WM_NCRBUTTONDOWN"});
            if (!allowed) {
                // Not even the default processing: it would start a move or a menu.
                EXPECT_TRUE(steps.empty()) << steps.front();
                return;
            }
            // Cancelled, and still the panel reloads and the ports open again.
            EXPECT_EQ(steps, (Lines{"killtimer panel 3", "dialog run config", "dialog end config 2",
                                    "create panel.1100 BUTTON F10 xchg",
                                    "move panel 40 40 406 125 repaint", "killtimer panel 3",
                                    "serial close \\\\.\\COM3", "serial open \\\\.\\COM3",
                                    "settimer panel 3 1000"}));
        });
    }
}

TEST_F(WindowMenuTest, AboutAnswersWhateverTheLowFourBitsOfItsCommand) {
    RunPanel([&](CQuilloDlg& p) {
        for (const std::uintptr_t command : {0x10u, 0x13u, 0x1Fu}) {
            desk.journal.Clear();
            Command(p, command);
            EXPECT_EQ(desk.journal.Texts({"dialog run", "default"}), Lines{"dialog run about"})
                << command;
        }
        // The next sixteen are the system's own.
        desk.journal.Clear();
        Command(p, 0x20);
        EXPECT_EQ(desk.journal.Texts({"dialog run", "default"}), Lines{"default panel WM_SYSCOMMAND 32"});
    });
}

TEST_F(WindowMenuTest, ConfigurationReloadsAfterOkAndCancelAndKeepsThePoll) {
    desk.serial.AddPort("\\\\.\\COM3");
    UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n[Locations]\r\nPortA=COM3:\r\n");
    RunPanel([&](CQuilloDlg& p) {
        for (const int button : {kIdCancel, kIdOk}) {
            desk.dialogHost.OnModal(129, [&, button](WindowHandle dialog) {
                desk.dialogHost.Type(desk.windows.GetDlgItem(dialog, resources::config::kRows), "3");
                desk.dialogHost.Click(desk.windows.GetDlgItem(dialog, button));
            });
            desk.journal.Clear();
            Command(p, kConfigurationCommand);
            EXPECT_EQ(desk.journal.Texts({"dialog end config", "destroy panel.1100", "create panel.1100",
                                          "killtimer", "serial"}),
                      (Lines{"dialog end config " + std::to_string(button), "destroy panel.1100",
                             "create panel.1100 BUTTON F2"}));
            EXPECT_EQ(p.rows, button == kIdOk ? 3u : 2u);
        }
    });
}

TEST_F(WindowMenuTest, NewStartsAFileOfEightButtonsAndShowsThemInTheDialog) {
    std::string twenty = "[Button Map]\r\n";
    for (int i = 0; i < 20; ++i) twenty += ButtonKey(i) + "=<1>|old\r\n";
    UseContest(twenty + "[Locations]\r\nrows=4\r\n");
    desk.files.PutFile(kOther, "[Old]\r\nstays=no\r\n");
    RunPanel([&](CQuilloDlg& p) {
        ASSERT_EQ(p.buttonCount, 20u);
        desk.dialogs.fileDialogAnswers.push_back(std::string(kOther));
        std::string labels;
        desk.dialogHost.OnModal(129, [&](WindowHandle dialog) {
            // What the dialog draws is what it shows: the eight new labels.
            desk.journal.Clear();
            desk.windows.RedrawWindow(dialog, kRdwInvalidate | kRdwUpdateNow);
            for (const std::string& text : desk.journal.Texts({"draw text "})) {
                labels += text.substr(text.rfind(' ') + 1) + " ";
            }
            desk.dialogHost.Click(desk.windows.GetDlgItem(dialog, kIdOk));
        });
        Command(p, kNewCommand);
        EXPECT_EQ(labels, "F10 F11 F3 Enter F2 F4 Enter Map ");
        EXPECT_EQ(desk.dialogs.fileRequests.back().flags, kOfnPathMustExist | kOfnOverwritePrompt);
        EXPECT_EQ(desk.dialogs.fileRequests.back().filter, "Contest Files (*.ini)|*.ini||");
        EXPECT_EQ(desk.dialogs.fileRequests.back().defaultExtension, "ini");
        EXPECT_EQ(desk.dialogs.fileRequests.back().initialPath, "");
        EXPECT_EQ(desk.dialogs.fileRequests.back().owner, p.Handle());
        EXPECT_EQ(p.contestPath, kOther);
        EXPECT_EQ(Last(), kOther);
        EXPECT_EQ(ButtonIds(), (std::vector<int>{1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107}));
    });
    const std::string file = desk.files.Read(kOther).value();
    EXPECT_EQ(file.substr(0, file.find("[Locations]")),
              "[Button Map]\r\nButton00=[F10]|F10|0\r\nButton01=[F11]|F11|0\r\nButton02=[F3]|F3|0\r\n"
              "Button03=<12>|Enter|0\r\nButton04=[F2]|F2|0\r\nButton05=[F4]|F4|0\r\n"
              "Button06=<12>|Enter|0\r\nButton07={195}{101}|Map|0\r\n");
    EXPECT_EQ(file.find("[Old]"), std::string::npos);
}

TEST_F(WindowMenuTest, NewWritesTheEightDefinitionsBeforeTheDialogCancels) {
    UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n");
    RunPanel([&](CQuilloDlg& p) {
        desk.dialogs.fileDialogAnswers.push_back(std::string(kOther));
        Command(p, kNewCommand);
        EXPECT_EQ(p.buttonCount, 8u);
    });
    // The reload then moves the panel to the new file's place, and every move is kept.
    EXPECT_EQ(desk.files.Read(kOther).value(),
              "[Button Map]\r\nButton00=[F10]|F10\r\nButton01=[F11]|F11\r\nButton02=[F3]|F3\r\n"
              "Button03=<12>|Enter\r\nButton04=[F2]|F2\r\nButton05=[F4]|F4\r\n"
              "Button06=<12>|Enter\r\nButton07={195}{101}|Map\r\n"
              "[Locations]\r\nxstart=0\r\nystart=0\r\n");
}

TEST_F(WindowMenuTest, NewIntoAFileThatCannotBeMadeKeepsTheContest) {
    UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n");
    desk.files.PutFile(kOther, "[Button Map]\r\nButton00=x|locked\r\n");
    desk.files.SetReadOnly(kOther, true);
    RunPanel([&](CQuilloDlg& p) {
        desk.dialogs.fileDialogAnswers.push_back(std::string(kOther));
        desk.journal.Clear();
        Command(p, kNewCommand);
        EXPECT_EQ(desk.journal.Texts({"messagebox", "dialog run"}),
                  (Lines{"messagebox Quillo: Access to C:\\Contests\\wpx.ini was denied."}));
        EXPECT_EQ(p.contestPath, kContest);
        EXPECT_EQ(Last(), kContest);
    });
}

TEST_F(WindowMenuTest, SaveAsMovesTheContestFileWhereverTheOperatorSaves) {
    // One contest moved on from each place to the next; where a file is there already,
    // the operator confirmed its replacement in the save dialog.
    struct Row {
        const char* name;
        const char* target;
        const char* existing;
    };
    const Row rows[] = {
        {"beside it", kOther, nullptr},
        {"onto another drive, as a USB stick", "E:\\wpx.ini", nullptr},
        {"over a file on the same drive", "E:\\sprint.ini", "[Button Map]\r\nButton00=x|theirs\r\n"},
        {"back over a file on another drive", kContest, "[Button Map]\r\nButton00=y|theirs\r\n"},
        {"onto a network share", "\\\\club\\contests\\cqww.ini", nullptr},
    };
    desk.files.AddFolder("E:\\");
    desk.files.AddFolder("\\\\club\\contests");
    UseContest("[Button Map]\r\nButton00=[F2]|mine\r\n");
    RunPanel([&](CQuilloDlg& p) {
        const std::string content = desk.files.Read(kContest).value();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const std::string from = p.contestPath;
            if (row.existing != nullptr) desk.files.PutFile(row.target, row.existing);
            desk.dialogs.fileDialogAnswers.push_back(std::string(row.target));
            desk.journal.Clear();
            Command(p, kSaveAsCommand);
            EXPECT_EQ(desk.dialogs.fileRequests.back().flags, kOfnPathMustExist | kOfnOverwritePrompt);
            EXPECT_TRUE(desk.journal.Texts({"messagebox"}).empty());
            EXPECT_EQ(p.contestPath, row.target);
            EXPECT_EQ(Last(), row.target);
            EXPECT_FALSE(desk.files.Read(from).has_value());
            EXPECT_EQ(desk.files.Read(row.target), content);
            // The content is the same: nothing to reload.
            EXPECT_TRUE(desk.journal.Texts({"create panel.1100", "dialog run"}).empty());
        }
    });
}

TEST_F(WindowMenuTest, TheSettingsFileKeepsItsCatalogueWhateverBecomesOfItsName) {
    // After a first start the settings file is the contest file too: moved away, replaced
    // or emptied, it holds the catalogue again at once, as the next start would write it;
    // left for another contest, it keeps it.
    struct Row {
        const char* name;
        bool firstStart;  // else the panel starts on its own contest file
        std::uintptr_t command;
        const char* target;
    };
    const Row rows[] = {
        {"SaveAs... from the first start", true, kSaveAsCommand, kOther},
        {"SaveAs... of a contest over the settings file", false, kSaveAsCommand, kSettingsFile},
        {"New... over the settings file of the first start", true, kNewCommand, kSettingsFile},
        {"Open... from the first start", true, kOpenCommand, kOther},
    };
    const auto counted = [](const CommandCatalogue& c) {
        return std::vector<std::size_t>{c.functionKeys.size(), c.menuCommands.size(),
                                        c.macros.size()};
    };
    const std::vector<std::size_t> whole = counted(BuiltInCommandCatalogue());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowMenu f;
        if (!row.firstStart) f.UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n");
        if (row.command == kOpenCommand) {
            f.desk.files.PutFile(row.target, "[Button Map]\r\nButton00=[F3]|F3\r\n");
        }
        std::vector<std::size_t> counts;
        f.RunPanel([&](CQuilloDlg& p) {
            const std::string moved = f.desk.files.Read(p.contestPath).value();
            f.desk.dialogs.fileDialogAnswers.push_back(std::string(row.target));
            // New... opens the configuration dialog itself; after the others the operator does.
            f.ConfigCountsTheWizardsLists(counts);
            f.Command(p, row.command);
            if (row.command == kSaveAsCommand) {
                // The settings file's own lines come after the contest's when it is the target.
                const std::string held = f.desk.files.Read(row.target).value_or("");
                const bool settings = row.target == std::string(kSettingsFile);
                EXPECT_EQ(settings ? held.substr(0, moved.size()) : held, moved);
            }
            if (row.command != kNewCommand) f.Command(p, kConfigurationCommand);
            EXPECT_EQ(p.contestPath, row.target);
            ASSERT_GT(p.buttonCount, 0u);
            for (std::uint32_t i = 0; i < p.buttonCount; ++i) {
                EXPECT_FALSE(p.buttons[i].marked) << i;
            }
        });
        EXPECT_EQ(counts, whole);
        EXPECT_EQ(f.Last(), row.target);
        EXPECT_EQ(counted(ReadCommandCatalogue({f.desk.profiles, kSettingsFile})), whole);
        // Byte for byte what a start gives it.
        const std::optional<std::string> settings = f.desk.files.Read(kSettingsFile);
        RunQuillo(f.platform);
        EXPECT_EQ(f.desk.files.Read(kSettingsFile), settings);
    }
}

TEST_F(WindowMenuTest, AFailedMoveSaysWhyAndChangesNothing) {
    UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n");
    desk.files.Lock(kContest);
    RunPanel([&](CQuilloDlg& p) {
        desk.dialogs.fileDialogAnswers.push_back(std::string(kOther));
        desk.journal.Clear();
        Command(p, kSaveAsCommand);
        EXPECT_EQ(desk.journal.Texts({"messagebox"}),
                  (Lines{"messagebox Quillo: A sharing violation occurred while accessing "
                         "C:\\Contests\\cqww.ini."}));
        EXPECT_EQ(p.contestPath, kContest);
    });
    EXPECT_EQ(Last(), kContest);
    EXPECT_TRUE(desk.files.Read(kContest).has_value());
    EXPECT_FALSE(desk.files.Read(kOther).has_value());
}

TEST_F(WindowMenuTest, OpenSwitchesTheButtonsButKeepsThePorts) {
    desk.serial.AddPort("\\\\.\\COM3");
    desk.serial.AddPort("\\\\.\\COM4");
    UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n[Locations]\r\nPortA=COM3:\r\n");
    desk.files.PutFile(kOther, "[Button Map]\r\nButton00=[F3]|F3\r\nButton01=[F4]|F4\r\n"
                               "[Locations]\r\nPortA=COM4:\r\n");
    RunPanel([&](CQuilloDlg& p) {
        const SerialHandle before = p.portA;
        desk.dialogs.fileDialogAnswers.push_back(std::string(kOther));
        desk.journal.Clear();
        Command(p, kOpenCommand);
        EXPECT_EQ(desk.dialogs.fileRequests.back().flags, kOfnFileMustExist);
        EXPECT_EQ(p.contestPath, kOther);
        EXPECT_EQ(p.buttonCount, 2u);
        EXPECT_EQ(p.portA, before);
        EXPECT_TRUE(desk.journal.Texts({"serial open", "serial close", "killtimer"}).empty());
    });
    EXPECT_EQ(Last(), kOther);
}

TEST_F(WindowMenuTest, CancelInAFileDialogChangesNothing) {
    UseContest("[Button Map]\r\nButton00=[F2]|F2\r\n");
    std::string content;
    RunPanel([&](CQuilloDlg& p) {
        content = desk.files.Read(kContest).value();
        for (const std::uintptr_t command : {kNewCommand, kSaveAsCommand, kOpenCommand}) {
            desk.journal.Clear();
            Command(p, command);
            EXPECT_EQ(desk.journal.Texts({"profile write", "file", "dialog run", "create"}).size(), 1u)
                << command;  // only the file dialog itself
            EXPECT_EQ(p.contestPath, kContest);
        }
    });
    EXPECT_EQ(desk.files.Read(kContest), content);
    EXPECT_EQ(Last(), kContest);
}

}  // namespace
}  // namespace quillo
