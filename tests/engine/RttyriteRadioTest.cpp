// Which Rttyrite window the Rttyrite commands (macros 53 to 79) and the snapshot (macro 35)
// reach for each radio, after a discovery pass over RTTY sets that the logger opened in
// any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Discovery.h"
#include "engine/Macros.h"
#include "tests/engine/MacroDesk.h"

namespace quillo {
namespace {

using Names = std::array<std::string, 4>;

constexpr WParam kRttyriteEditCopy = 57634;
constexpr char kOldClipboard[] = "what the clipboard held";

// Where radio r's set stands, and writelog.ini saves it when it saves the radio's.
int SetX(int radio) { return 100 + 250 * radio; }

// The logger's side of Rttyrite's "Edit/Copy": the window told to copy puts its title on
// the clipboard, so a snapshot shows whose text it saved.
class RttyriteCopies final : public Clipboard {
public:
    explicit RttyriteCopies(sim::SimDesktop& desk) : desk_(desk) {}

    bool OpenClipboard(WindowHandle owner) override { return desk_.clipboard.OpenClipboard(owner); }
    std::optional<std::string> GetClipboardText() override {
        for (WindowHandle window : desk_.windows.ZOrder()) {
            sim::SimWindow* w = desk_.windows.Find(window);
            const auto copy = std::find_if(w->received.begin(), w->received.end(), [](auto& m) {
                return m.message == kWmCommand && m.wParam == kRttyriteEditCopy;
            });
            if (copy == w->received.end()) continue;
            w->received.clear();
            desk_.clipboard.text = w->text;
            break;
        }
        return desk_.clipboard.GetClipboardText();
    }
    bool CloseClipboard() override { return desk_.clipboard.CloseClipboard(); }

private:
    sim::SimDesktop& desk_;
};

// The logger with the RTTY sets of some radios, each set an Rttyrite window with its
// keyboard-transmit window at its inner corner and its receiver below, named by radio.
struct RttyriteDesk {
    // `found`: the radios in the order a search meets their sets, the topmost first.
    explicit RttyriteDesk(const std::vector<int>& found) {
        panel = scene.TopLevel("panel", "Quillo", {40, 700, 446, 825}, "#32770");
        scene.Main();
        for (auto radio = found.rbegin(); radio != found.rend(); ++radio) AddSet(*radio);
        desk.files.AddFolder("D:\\Logs");
    }

    void AddSet(int radio) {
        const std::string n = std::to_string(radio);
        const int x = SetX(radio);
        std::array<WindowHandle, 3>& set = sets[static_cast<std::size_t>(radio)];
        set[0] = scene.TopLevel("rite" + n, "Radio " + n + kRttyriteTitleEnd, {x, 100, x + 240, 400});
        set[1] = scene.TopLevel("kbd" + n, kRttyKeyboardTitle, {x + 4, 142, x + 200, 300});
        set[2] = scene.TopLevel("rx" + n, kRttyReceiverTitle, {x, 500, x + 240, 600});
    }
    void CloseSet(int radio) {
        for (WindowHandle w : sets[static_cast<std::size_t>(radio)]) desk.windows.DestroyWindow(w);
    }
    WindowHandle Rttyrite(int radio) const { return sets[static_cast<std::size_t>(radio)][0]; }

    // writelog.ini with the positions of the radios' sets, and the recent log in D:\Logs.
    void SavePositions(const std::vector<int>& radios) {
        std::string ini = "[Recent File List]\r\nFile1=D:\\Logs\\cq.wl\r\n";
        for (int radio : radios) {
            const std::string suffix = radio == 0 ? "" : std::to_string(radio + 1);
            const std::string x = std::to_string(SetX(radio));
            ini += "[Rttyrite" + suffix + "]\r\nX=" + x + "\r\nY=100\r\n";
            ini += "[Scope" + suffix + "]\r\nX=" + x + "\r\nY=500\r\n";
        }
        desk.files.PutFile(kMacroWritelogIni, ini);
    }

    void Discover(int scanMode = kScanEverything) {
        FindLoggerWindows(platform, record.windows, scanMode, {});
    }

    CommandContext Context() {
        return CommandContext{platform, record, ProfileFile{desk.profiles, kMacroContest},
                              panel, activeRadio, mode, firstKeyboardSend, {}, {}};
    }

    // The window each of macros 53 to 79 posts its command to, "mixed" when they differ.
    std::string RttyriteCommandTarget(int radio) {
        activeRadio = radio;
        std::string target;
        for (int macro = 53; macro <= 79; ++macro) {
            desk.journal.Clear();
            RunMacro(Context(), std::to_string(macro));
            const std::vector<std::string> posts = desk.journal.Texts({"post"});
            if (posts.size() != 1) return "posts: " + std::to_string(posts.size());
            const std::string to = posts[0].substr(5, posts[0].find(' ', 5) - 5);
            if (!target.empty() && to != target) return "mixed";
            target = to;
        }
        return target;
    }

    // The text the snapshot saved for the radio, "no file" when it wrote none.
    std::string SnapshotText(int radio) {
        activeRadio = radio;
        desk.clipboard.text = kOldClipboard;
        desk.journal.Clear();
        RunMacro(Context(), "35");
        const std::vector<std::string> writes = desk.journal.Texts({"file write"});
        if (writes.size() != 1) return "no file";
        const std::string path = writes[0].substr(std::string_view("file write ").size());
        if (path.find("\\Snap" + std::to_string(radio) + "T") == std::string::npos) return path;
        return desk.files.Read(path).value_or("unreadable " + path);
    }

    sim::SimDesktop desk;
    RttyriteCopies copies{desk};
    Platform platform{desk.windows, desk.graphics, desk.profiles, desk.system,
                      copies,       desk.serial,   desk.dialogs,  desk.dialogHost};
    LoggerScene scene{desk};
    LoggerRecord record;
    WindowHandle panel = 0;
    std::array<std::array<WindowHandle, 3>, 4> sets = {};  // Rttyrite, keyboard, receiver
    std::int32_t activeRadio = 0;
    int mode = kModeRtty;
    int firstKeyboardSend = 1;
};

// What radio r's Rttyrite commands and snapshot reach: "riteK" is radio K's window.
void ExpectRttyriteReached(RttyriteDesk& d, const Names& reached, const std::string& row) {
    for (int radio = 0; radio < 4; ++radio) {
        const std::string& window = reached[static_cast<std::size_t>(radio)];
        EXPECT_EQ(d.RttyriteCommandTarget(radio), window) << row << ", radio " << radio;
        const std::string text =
            window == "null" ? kOldClipboard : "Radio " + window.substr(4) + kRttyriteTitleEnd;
        EXPECT_EQ(d.SnapshotText(radio), text) << row << ", radio " << radio;
    }
}

TEST(RttyriteRadio, EachRadioReachesTheRttyriteWindowAtItsSavedPosition) {
    struct Case {
        const char* name;
        std::vector<int> found;  // the radios of the sets, in the order they are found
        std::vector<int> saved;  // the radios whose positions writelog.ini holds
        Names reached;
    };
    const Case cases[] = {
        {"two, found in radio order", {0, 1}, {0, 1}, {"rite0", "rite1", "null", "null"}},
        {"two, found the other way", {1, 0}, {0, 1}, {"rite0", "rite1", "null", "null"}},
        {"three, rotated", {2, 0, 1}, {0, 1, 2}, {"rite0", "rite1", "rite2", "null"}},
        {"three, the first two swapped", {1, 0, 2}, {0, 1, 2}, {"rite0", "rite1", "rite2", "null"}},
        {"four, shuffled", {3, 1, 0, 2}, {0, 1, 2, 3}, {"rite0", "rite1", "rite2", "rite3"}},
        {"four, backwards", {3, 2, 1, 0}, {0, 1, 2, 3}, {"rite0", "rite1", "rite2", "rite3"}},
        // A radio whose window is not at its saved position keeps the slot it was found in,
        // unless that window is another radio's: then its commands reach nothing.
        {"no writelog.ini", {1, 0}, {}, {"rite1", "rite0", "null", "null"}},
        {"radio 1 not saved", {1, 0}, {0}, {"rite0", "null", "null", "null"}},
        {"radio 0 not saved", {1, 0}, {1}, {"null", "rite1", "null", "null"}},
        {"radio 2 not saved, its slot free", {1, 0, 2}, {0, 1}, {"rite0", "rite1", "rite2", "null"}},
        {"radio 2 not saved, its slot taken", {2, 0, 1}, {0, 1}, {"rite0", "rite1", "null", "null"}},
    };
    for (const Case& c : cases) {
        RttyriteDesk d{c.found};
        if (!c.saved.empty()) d.SavePositions(c.saved);
        d.Discover();
        ExpectRttyriteReached(d, c.reached, c.name);
        // The slots themselves keep the order the windows were found in.
        std::array<WindowHandle, 4> enumerated = {};
        for (std::size_t i = 0; i < c.found.size(); ++i) {
            enumerated[i] = d.Rttyrite(c.found[i]);
        }
        EXPECT_EQ(d.record.windows.rttyriteWindows, enumerated) << c.name;
    }
}

// The matches belong to the pass that found the windows: kept while a pass leaves the RTTY
// windows alone, gone with the slots when they are searched again.
TEST(RttyriteRadio, TheMatchesLastAsLongAsTheSlotsTheyCameWith) {
    RttyriteDesk d{{1, 0}};
    d.SavePositions({0, 1});
    d.Discover();
    for (const int scanMode : {3, 2}) {
        d.Discover(scanMode);
        ExpectRttyriteReached(d, {"rite0", "rite1", "null", "null"},
                              "after scan mode " + std::to_string(scanMode));
    }
    // One set left: nothing to order, so radio 0 has the window found first again, not
    // the closed one it was matched with.
    d.CloseSet(0);
    d.Discover(kModeRtty);
    ExpectRttyriteReached(d, {"rite1", "null", "null", "null"}, "radio 0's set closed");
}

}  // namespace
}  // namespace quillo
