// The Command Wizard: its lists, its double clicks, its check, and what it gives back to
// the configuration dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "editor/CmdWizard.h"
#include "store/CommandCatalogue.h"
#include "tests/editor/ConfigFixture.h"

namespace quillo {
namespace {

using namespace resources;

std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class WizardTest : public ::testing::Test, public ConfigFixture {
protected:
    WizardTest() { SeedCommandCatalogue(Settings()); }
    ProfileFile Settings() { return {desk.profiles, args.settingsPath}; }

    // The wizard alone, as the configuration dialog opens it on `commands`.
    int RunWizard(const std::string& commands, const std::function<void(CCmdWizard&)>& act,
                  std::size_t room = 120) {
        CCmdWizard wizard(platform, 0, {args.settingsPath, commands, room});
        desk.dialogHost.OnModal(130, [&](WindowHandle) { act(wizard); });
        return wizard.DoModal();
    }
    WindowHandle Item(const CCmdWizard& w, int id) { return desk.windows.GetDlgItem(w.Handle(), id); }
    const sim::SimWindow& List(const CCmdWizard& w, int id) { return *desk.windows.Find(Item(w, id)); }
    // Double-clicks the entry with this text.
    void DoubleClick(const CCmdWizard& w, int list, const std::string& entry) {
        const sim::SimWindow& l = List(w, list);
        const auto at = std::find(l.items.begin(), l.items.end(), entry);
        ASSERT_NE(at, l.items.end()) << entry;
        desk.dialogHost.DoubleClick(l.handle, static_cast<int>(at - l.items.begin()));
    }
    std::string Edit(const CCmdWizard& w) { return desk.windows.Find(Item(w, wizard::kCommands))->text; }
};

TEST_F(WizardTest, TheListsShowTheCatalogueSorted) {
    RunWizard("", [&](CCmdWizard& w) {
        EXPECT_EQ(desk.windows.Find(w.Handle())->text, "Command Wizard");
        const sim::SimWindow& keys = List(w, wizard::kFunctionKeys);
        EXPECT_EQ(keys.items, (std::vector<std::string>{"F10", "F11", "F2", "F3", "F4", "F5", "F6",
                                                        "F7", "F8", "F9", "SF10", "SF11", "SF2", "SF3",
                                                        "SF4", "SF5", "SF6", "SF7", "SF8", "SF9"}));
        // menu00 to menu74, menu77 to menu99 past the gap, menu100 to menu167.
        const sim::SimWindow& menus = List(w, wizard::kMenuCommands);
        EXPECT_EQ(menus.items.size(), 75u + 23u + 68u);
        const auto activate = std::find(menus.items.begin(), menus.items.end(),
                                        "Radio/Activate this Radio");
        ASSERT_NE(activate, menus.items.end());
        EXPECT_EQ(menus.itemData[static_cast<std::size_t>(activate - menus.items.begin())], 1121);
        EXPECT_EQ(List(w, wizard::kMacros).items.size(), 79u);
        EXPECT_EQ(Edit(w), "");

        // Menus and macros as the list box sorts, in any case, each entry with its own
        // number: the one a double click writes.
        const CommandCatalogue catalogue = BuiltInCommandCatalogue();
        for (const auto& [id, entries] : {std::pair{wizard::kMenuCommands, catalogue.menuCommands},
                                          std::pair{wizard::kMacros, catalogue.macros}}) {
            SCOPED_TRACE(id);
            const sim::SimWindow& list = List(w, id);
            std::vector<std::pair<std::string, LParam>> shown, listed;
            for (std::size_t i = 0; i < list.items.size(); ++i) {
                shown.emplace_back(list.items[i], list.itemData[i]);
            }
            for (const CatalogueEntry& entry : entries) listed.emplace_back(entry.text, entry.code);
            EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
                return Folded(a.first) < Folded(b.first);
            }));
            std::sort(shown.begin(), shown.end());
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(shown, listed);
        }
    });
}

TEST_F(WizardTest, DoubleClicksAppendItemsAtTheEnd) {
    RunWizard("", [&](CCmdWizard& w) {
        DoubleClick(w, wizard::kFunctionKeys, "F2");
        EXPECT_EQ(Edit(w), "[F2]");
        DoubleClick(w, wizard::kMenuCommands, "File/New");
        DoubleClick(w, wizard::kMacros, "Next Entry Window");
        EXPECT_EQ(Edit(w), "[F2]{57600}<1>");
        EXPECT_TRUE(w.ValidateCommandString());

        desk.dialogHost.Type(Item(w, wizard::kCommands), "CQ TEST ");
        DoubleClick(w, wizard::kFunctionKeys, "F2");
        EXPECT_EQ(Edit(w), "CQ TEST [F2]");
        // Without a chosen entry a double click adds nothing.
        desk.windows.SendMessageA(Item(w, wizard::kMacros), kLbSetCurSel, static_cast<WParam>(-1), 0);
        desk.dialogHost.DoubleClick(Item(w, wizard::kMacros), -1);
        EXPECT_EQ(Edit(w), "CQ TEST [F2]");
    });
}

TEST(CommandCheck, TheCheckAgreesWithTheListsAndWithThePress) {
    CommandCatalogue catalogue;
    catalogue.menuCommands = {{57600, "File/New"}};
    catalogue.macros = {{1, "Next Entry Window"}, {12, "Enter"}};
    // The keys' numbers are the operator's to correct, and the press does not read them:
    // as written at start, and as the logger's command numbers.
    const std::vector<CatalogueEntry> keyNumbers[] = {{{73716, "F2"}, {74036, "SF2"}},
                                                      {{8180, "F2"}, {8500, "SF2"}}};
    const std::pair<const char*, CommandProblem> rows[] = {
        {"", CommandProblem::None},
        {"[F2]{57600}<1>", CommandProblem::None},
        {"CQ TEST [F2]", CommandProblem::None},
        {"[SF2]", CommandProblem::None},
        {"[Sf2]", CommandProblem::None},    // the press skips the second letter unread
        {"<1>>", CommandProblem::None},     // ">" outside an item is text
        {"<1x>", CommandProblem::None},     // the number read is 1
        {"x]y", CommandProblem::None},
        {" z", CommandProblem::None},             // the first and last characters of text
        {"\x1f", CommandProblem::BadCharacter},  // one before the first
        {"z\x7f", CommandProblem::BadCharacter},
        {"[F1]", CommandProblem::UnknownKey},
        {"[73716]", CommandProblem::UnknownKey},  // keys go by name
        {"[f2]", CommandProblem::KeyNotPressed},  // the press would post 0
        {"[sf2]", CommandProblem::KeyNotPressed},
        {"[F2", CommandProblem::UnclosedItem},
        {"<12", CommandProblem::UnclosedItem},
        {"a|b", CommandProblem::BadCharacter},
        {"<1|2>", CommandProblem::BadCharacter},  // a bar inside an item splits it in the file
        {"a~b", CommandProblem::BadCharacter},
        {"a}", CommandProblem::BadCharacter},
        {"tab\there", CommandProblem::BadCharacter},
        {"caf\xe9", CommandProblem::BadCharacter},
        {"{}", CommandProblem::UnknownMenu},
        {"{57601}", CommandProblem::UnknownMenu},
        {"<2>", CommandProblem::UnknownMacro},
    };
    for (const std::vector<CatalogueEntry>& keys : keyNumbers) {
        SCOPED_TRACE(keys[0].code);
        catalogue.functionKeys = keys;
        for (const auto& [commands, problem] : rows) {
            const CommandCheck check = ValidateCommandString(commands, catalogue);
            EXPECT_EQ(check.problem, problem) << commands;
            EXPECT_EQ(DescribeCommandProblem(check).empty(), problem == CommandProblem::None)
                << commands;
        }
    }
    EXPECT_EQ(ValidateCommandString("CQ <2>", catalogue).item, "<2>");
    EXPECT_EQ(ValidateCommandString("CQ <2>", catalogue).position, 3u);

    // With no catalogue at all only plain text passes.
    EXPECT_TRUE(ValidateCommandString("CQ TEST", {}).Valid());
    EXPECT_FALSE(ValidateCommandString("[F2]", {}).Valid());
}

TEST_F(WizardTest, KeysOfACorrectedCatalogueAreAcceptedAsTheListBuildsThem) {
    Settings().WriteString(kCommandMapSection, "fnkey00", "8180|F2");
    Settings().WriteString(kCommandMapSection, "fnkey10", "8500|SF2");
    EXPECT_EQ(RunWizard("", [&](CCmdWizard& w) {
                  DoubleClick(w, wizard::kFunctionKeys, "F2");
                  DoubleClick(w, wizard::kFunctionKeys, "SF2");
                  EXPECT_EQ(Edit(w), "[F2][SF2]");
                  desk.dialogHost.Type(Item(w, wizard::kCommands), "[f2]");
                  EXPECT_FALSE(w.ValidateCommandString());
                  desk.dialogHost.Type(Item(w, wizard::kCommands), "[F2][SF2]");
                  desk.dialogHost.Click(Item(w, kIdOk));
              }),
              kIdOk);
    EXPECT_TRUE(desk.journal.Texts({"messagebox"}).empty());
}

TEST_F(WizardTest, OkRefusesAStringTheButtonCannotHold) {
    const int result = RunWizard("[F1]", [&](CCmdWizard& w) {
        desk.journal.Clear();
        desk.dialogHost.Click(Item(w, kIdOk));
        EXPECT_EQ(desk.journal.Texts({"messagebox"}),
                  std::vector<std::string>{"messagebox Error: Invalid command string"});
        EXPECT_TRUE(desk.dialogHost.InModalLoop(w.Handle()));
        EXPECT_EQ(Edit(w), "[F1]");
        // Listed, but longer than the definition leaves room for.
        desk.dialogHost.Type(Item(w, wizard::kCommands), "[F2][F3][F4]");
        desk.journal.Clear();
        desk.dialogHost.Click(Item(w, kIdOk));
        EXPECT_EQ(desk.journal.Texts({"messagebox"}),
                  std::vector<std::string>{"messagebox Error: The command string is 12 characters "
                                           "long; with this button's label and colour the "
                                           "contest file keeps at most 10 of it."});
        desk.dialogHost.Type(Item(w, wizard::kCommands), "[F2][F3]");
        desk.dialogHost.Click(Item(w, kIdOk));
    }, 10);
    EXPECT_EQ(result, kIdOk);
}

TEST_F(WizardTest, TheConfigurationDialogTakesTheResultIntoTheSelectedButton) {
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 4));  // stored '[73716]': the wizard starts from "[F2]"
        desk.dialogHost.OnModal(130, [&](WindowHandle wizardWindow) {
            EXPECT_EQ(desk.windows.Find(desk.windows.GetDlgItem(wizardWindow, wizard::kCommands))->text,
                      "[F2]");
            desk.dialogHost.Click(desk.windows.GetDlgItem(wizardWindow, kIdCancel));
        });
        Click(d, config::kCommandWizard);
        EXPECT_EQ(d.settings.buttonSet.commands[4], "[73716]");
        EXPECT_EQ(Text(d, config::kCommands), "[F2]");

        desk.dialogHost.OnModal(130, [&](WindowHandle wizardWindow) {
            desk.dialogHost.Type(desk.windows.GetDlgItem(wizardWindow, wizard::kCommands), "<12>[F3]");
            desk.dialogHost.Click(desk.windows.GetDlgItem(wizardWindow, kIdOk));
        });
        Click(d, config::kCommandWizard);
        EXPECT_EQ(d.settings.buttonSet.commands[4], "<12>[F3]");
        EXPECT_EQ(Text(d, config::kCommands), "<12>[F3]");
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("Button04=<12>[F3]|F2 call|404080\r\n"), std::string::npos);
}

TEST_F(WizardTest, TheStringMayFillTheRoomTheButtonsDefinitionLeaves) {
    // Button 2, "F3 qrz" in Orange: "|F3 qrz|80ff" leaves 115 of 127 characters.
    const std::string fits = "[F2]" + std::string(111, 'x');
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 2));
        for (const std::string& typed : {fits + "x", fits}) {
            desk.dialogHost.OnModal(130, [&](WindowHandle wizardWindow) {
                desk.dialogHost.Type(desk.windows.GetDlgItem(wizardWindow, wizard::kCommands), typed);
                desk.dialogHost.Click(desk.windows.GetDlgItem(wizardWindow, kIdOk));
                if (desk.dialogHost.InModalLoop(wizardWindow)) {
                    desk.dialogHost.Click(desk.windows.GetDlgItem(wizardWindow, kIdCancel));
                }
            });
            desk.journal.Clear();
            Click(d, config::kCommandWizard);
            EXPECT_EQ(desk.journal.Texts({"messagebox"}).size(), typed == fits ? 0u : 1u);
        }
        EXPECT_EQ(d.settings.buttonSet.commands[2], fits);
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("Button02=" + fits + "|F3 qrz|80ff\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillo
