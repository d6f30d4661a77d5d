// Every setting of a contest file through the panel, its configuration dialog and OK:
// unchanged, the file says what it said; one control changed, only its key changes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "resources/ControlIds.h"
#include "tests/app/PanelFixture.h"

namespace quillo {
namespace {

using namespace resources::config;
using Keys = std::map<std::string, std::string>;

// A definition of `length` characters, written as OK writes it.
std::string Definition(std::size_t length) { return "<12>|" + std::string(length - 8, 'd') + "|ff"; }

// Each key away from its reader's default and, where it can be, from every other flag:
// what OK would write by mistake for one key is never another key's value.
const std::vector<std::pair<std::string, std::string>> kLocations = {
    {"width", "90"},          {"height", "45"},        {"rows", "3"},
    {"scratchpadA", "1"},     {"scratchpadB", "0"},    {"scratchpadC", "1"},
    {"rightclick", "0"},      {"ontop", "1"},          {"xstart", "123"},
    {"ystart", "77"},         {"Font Height", "-15"},  {"Font Weight", "600"},
    {"Font Italic", "1"},     {"Font Underline", "0"}, {"Font StrikeOut", "1"},
    {"Font Name", "Arial"},   {"PortA", "COM5:"},      {"PortB", "COM7:"},
    {"PortAB", "COM2:"},      {"PollRate", "2000"},    {"ReverseAB", "1"},
};
// The readers keep 127 characters of a definition; the lengths between a short buffer's
// and theirs must come back whole.
const std::vector<std::pair<std::string, std::string>> kButtons = {
    {"button00", Definition(64)},
    {"button01", Definition(100)},
    {"button02", Definition(127)},
    {"button03", "[F2]|F2 call|80ff"},
};

class ConfigRoundTripTest : public ::testing::Test, public PanelFixture {
protected:
    ConfigRoundTripTest() {
        for (const char* port : {"COM1", "COM2", "COM5", "COM6", "COM7"}) {
            desk.serial.AddPort(std::string("\\\\.\\") + port);
        }
        std::string file = "[Button Map]\r\n";
        for (const auto& [key, value] : kButtons) file += key + "=" + value + "\r\n";
        file += "[Locations]\r\n";
        for (const auto& [key, value] : kLocations) file += key + "=" + value + "\r\n";
        WriteContest(file);
    }

    static Keys Written() {
        Keys keys(kLocations.begin(), kLocations.end());
        keys.insert(kButtons.begin(), kButtons.end());
        return keys;
    }
    Keys Stored() {
        const ProfileFile contest{desk.profiles, kSettingsFile};
        Keys keys;
        for (const auto& [key, value] : Written()) {
            const char* section = key.rfind("button", 0) == 0 ? "Button Map" : "Locations";
            keys[key] = contest.ReadString(section, key, "<missing>", 1024);
        }
        return keys;
    }
    // The window menu's Configuration: `act` works in the dialog, then OK.
    void Configure(CQuilloDlg& p, const std::function<void(WindowHandle dialog)>& act) {
        desk.dialogHost.OnModal(129, [&](WindowHandle dialog) {
            act(dialog);
            desk.dialogHost.Click(desk.windows.GetDlgItem(dialog, kIdOk));
        });
        desk.dialogHost.Deliver({p.Handle(), kWmSysCommand, kConfigurationCommand, 0});
        ASSERT_EQ(desk.journal.Texts({"dialog end config"}).back(), "dialog end config 1");
    }
};

TEST_F(ConfigRoundTripTest, EverySettingComesBackAsItWas) {
    RunPanel([&](CQuilloDlg& p) {
        ASSERT_EQ(Stored(), Written());
        Configure(p, [](WindowHandle) {});
        EXPECT_EQ(Stored(), Written());
    });
}

TEST_F(ConfigRoundTripTest, OneControlChangesOnlyItsKey) {
    const auto type = [&](int id, std::string text) {
        return [this, id, text](WindowHandle d) { desk.dialogHost.Type(desk.windows.GetDlgItem(d, id), text); };
    };
    const auto click = [&](int id) {
        return [this, id](WindowHandle d) { desk.dialogHost.Click(desk.windows.GetDlgItem(d, id)); };
    };
    const auto choose = [&](int id, std::string entry) {
        return [this, id, entry](WindowHandle d) {
            const sim::SimWindow& list = *desk.windows.Find(desk.windows.GetDlgItem(d, id));
            const auto at = std::find(list.items.begin(), list.items.end(), entry);
            ASSERT_NE(at, list.items.end()) << entry;
            desk.dialogHost.Choose(list.handle, static_cast<int>(at - list.items.begin()));
        };
    };
    LogFont underlined;
    underlined.height = -15;
    underlined.weight = 600;
    underlined.italic = 1;
    underlined.underline = 1;
    underlined.strikeOut = 1;
    std::snprintf(underlined.faceName, sizeof underlined.faceName, "Arial");
    const auto font = [&](WindowHandle d) {
        desk.dialogs.fontDialogAnswers.push_back(underlined);
        desk.dialogHost.Click(desk.windows.GetDlgItem(d, kFont));
    };
    struct Row {
        const char* key;
        std::function<void(WindowHandle)> act;
        const char* value;
    };
    // In turn, each from where the row before left the file.
    const Row rows[] = {
        {"rows", type(kRows, "4"), "4"},
        {"width", type(kWidth, "91"), "91"},
        {"height", type(kHeight, "46"), "46"},
        {"xstart", type(kXStart, "-5"), "-5"},
        {"ystart", type(kYStart, "12"), "12"},
        {"scratchpadA", click(kPadA), "0"},
        {"scratchpadB", click(kPadB), "1"},
        {"scratchpadC", click(kPadC), "0"},
        {"rightclick", click(kRightClick), "1"},
        {"ontop", click(kOnTop), "0"},
        {"ReverseAB", click(kReverse), "0"},
        {"PortA", choose(kPortA, "COM6:"), "COM6:"},
        {"PortB", choose(kPortB, "None"), "None"},
        {"PortAB", choose(kPortAB, "COM1:"), "COM1:"},
        {"PollRate", choose(kRate, "off"), "0"},
        {"PollRate", choose(kRate, ".5 sec"), "500"},
        {"PollRate", choose(kRate, "1 sec"), "1000"},
        {"PollRate", choose(kRate, "2 sec"), "2000"},
        {"PollRate", choose(kRate, "3 sec"), "3000"},
        {"PollRate", choose(kRate, "5 sec"), "5000"},
        {"PollRate", choose(kRate, "10 sec"), "10000"},
        {"Font Underline", font, "1"},
    };
    RunPanel([&](CQuilloDlg& p) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.key) + "=" + row.value);
            Keys expected = Stored();
            expected[row.key] = row.value;
            Configure(p, row.act);
            EXPECT_EQ(Stored(), expected);
        }
    });
}

}  // namespace
}  // namespace quillo
