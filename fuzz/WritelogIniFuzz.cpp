// Any bytes as the logger's writelog.ini, read by its two readers on the simulated
// desktop. The RTTY ordering: a kind of window is put in radio order only when every
// radio's saved position names a window, and then each slot holds the first window at
// that position; otherwise, and for the Rttyrite windows always, the order found stays.
// Two radios' Rttyrite commands never reach one window, and a radio's leave its slot
// only for the window at its own saved position.
// The snapshot: one file, named in full, in the folder of the recent log, holding the
// clipboard's text, or a box that names it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CommandContext.h"
#include "engine/Discovery.h"
#include "engine/Snapshot.h"
#include "fuzz/FuzzCheck.h"
#include "platform/sim/SimDesktop.h"

namespace quillo {
namespace {

using fuzz::Check;
using Slots = std::array<WindowHandle, 4>;

constexpr char kLogFolder[] = "D:\\Logs";
constexpr char kClipboard[] = "CQ TEST\nDE K1ABC\n";
constexpr char kSnapshotText[] = "CQ TEST\r\nDE K1ABC\r\n";

// The first input byte sets the scene: how many RTTY sets (2 to 4) and the active radio.
struct Scene {
    int count = 2;
    int activeRadio = 0;
    std::optional<std::string> ini;
};

Scene ReadScene(std::string_view bytes) {
    Scene scene;
    if (bytes.empty()) return scene;
    const auto first = static_cast<unsigned char>(bytes.front());
    scene.count = 2 + first % 3;
    scene.activeRadio = (first / 3) % 4;
    if (bytes.size() > 1) scene.ini = std::string(bytes.substr(1));
    return scene;
}

// Each radio's Rttyrite window with its keyboard window at its inner corner, and its
// receiver below; one set beside the other, none at a screen edge.
void AddRttySets(sim::SimDesktop& desk, int count) {
    desk.windows.AddTopLevel("main", "cq.wl - WriteLog", "Afx:400000", {0, 0, 1000, 700});
    for (int radio = 0; radio < count; ++radio) {
        const std::string n = std::to_string(radio);
        const int x = 100 + 300 * radio;
        desk.windows.AddTopLevel("rite" + n, "Radio " + n + kRttyriteTitleEnd, "Afx",
                                 {x, 100, x + 400, 400});
        desk.windows.AddTopLevel("kbd" + n, kRttyKeyboardTitle, "Afx",
                                 {x + 4, 142, x + 300, 300});
        desk.windows.AddTopLevel("rx" + n, kRttyReceiverTitle, "Afx", {x, 500, x + 300, 600});
    }
}

// The positions saved in writelog.ini against the windows on the desktop.
struct SavedPositions {
    sim::SimDesktop& desk;
    ProfileFile ini;
    int count = 0;

    // The first of the first `count` slots whose window's corner is saved under
    // `name` for radio i ("Scope", "Scope2", ...).
    std::optional<std::size_t> FirstAt(const Slots& slots, const char* name, int radio) const {
        const std::string section = radio == 0 ? name : name + std::to_string(radio + 1);
        const Point saved{ini.ReadInt(section, "X", 0), ini.ReadInt(section, "Y", 0)};
        for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
            Rect rect;
            desk.windows.GetWindowRect(slots[j], &rect);
            if (rect.left == saved.x && rect.top == saved.y) return j;
        }
        return std::nullopt;
    }

    // A kind of window in radio order: slot i takes the window that sits in the slot of
    // `placed` that radio i's saved position names, and when one names none, the order
    // found stays.
    void CheckOrder(const Slots& placed, const char* name, const Slots& found,
                    const Slots& ordered) const {
        Slots expected = {};
        for (int i = 0; i < count; ++i) {
            const std::optional<std::size_t> j = FirstAt(placed, name, i);
            if (!j) {
                Check(ordered == found);
                return;
            }
            expected[static_cast<std::size_t>(i)] = found[*j];
        }
        Check(ordered == expected);
    }
};

void CheckRttyOrder(sim::SimDesktop& desk, const Scene& scene, const LoggerWindows& found,
                    const LoggerWindows& ordered) {
    const SavedPositions saved{desk, ProfileFile{desk.profiles, WritelogIniPath(desk.system)},
                               scene.count};
    Check(ordered.rttyriteWindows == found.rttyriteWindows);
    saved.CheckOrder(found.rttyReceiverWindows, "Scope", found.rttyReceiverWindows,
                     ordered.rttyReceiverWindows);
    // Every keyboard window in this scene sits in its own Rttyrite window, and the sets
    // are found in one order: the set in Rttyrite slot j has its keyboard window in slot j.
    saved.CheckOrder(found.rttyriteWindows, "Rttyrite", found.rttyKeyboardWindows,
                     ordered.rttyKeyboardWindows);
    for (int i = 0; i < 4; ++i) {
        const WindowHandle rite = RttyriteWindowFor(ordered, i);
        if (rite == 0) continue;
        for (int k = i + 1; k < 4; ++k) Check(RttyriteWindowFor(ordered, k) != rite);
        if (rite == found.rttyriteWindows[static_cast<std::size_t>(i)]) continue;
        const std::optional<std::size_t> at = saved.FirstAt(found.rttyriteWindows, "Rttyrite", i);
        Check(at && found.rttyriteWindows[*at] == rite);
    }
}

// The one file write of the snapshot: its path, and whether it went through.
struct Written {
    std::string path;
    bool failed = false;
};

Written SnapshotWrite(const sim::Journal& journal) {
    const std::vector<std::string> writes = journal.Texts({"file write"});
    Check(writes.size() == 1);
    std::string_view line = writes.front();
    line.remove_prefix(std::string_view("file write ").size());
    const bool failed = line.starts_with("failed ");
    if (failed) line.remove_prefix(std::string_view("failed ").size());
    return {std::string(line), failed};
}

bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckSnapshot(sim::SimDesktop& desk, const Scene& scene, LoggerRecord& record) {
    const Platform platform = desk.platform();
    std::int32_t activeRadio = scene.activeRadio;
    int mode = 0;
    int firstKeyboardSend = 0;
    const WindowHandle panel = desk.windows.AddTopLevel("panel", "Quillo", "#32770", {});
    desk.journal.Clear();
    SaveRttyriteSnapshot(CommandContext{platform, record,
                                        ProfileFile{desk.profiles, "C:\\Quillo\\Contest.ini"},
                                        panel, activeRadio, mode, firstKeyboardSend, {}, {}});
    Check(!desk.clipboard.IsOpen());

    const Written written = SnapshotWrite(desk.journal);
    // The name is never cut: "\Snap<radio>T<14 digits>.log" after the folder.
    const std::string name = "\\Snap" + std::to_string(scene.activeRadio) + "T";
    const std::size_t nameAt =
        written.path.size() - std::min(written.path.size(), name.size() + 18);
    const std::string_view tail = std::string_view(written.path).substr(nameAt);
    Check(tail.starts_with(name) && tail.ends_with(".log") &&
          IsDigits(tail.substr(name.size(), 14)));
    const std::string folder = written.path.substr(0, nameAt);
    // The folder is what precedes the recent log's last backslash, within 1022 characters.
    Check(folder.size() <= 1021 && folder.find('\0') == std::string::npos);
    Check(folder == "c:" || (scene.ini && scene.ini->find(folder) != std::string::npos));

    if (written.failed) {
        const std::vector<std::string> boxes = desk.journal.Texts({"messagebox"});
        Check(boxes.size() == 1 && boxes.front().ends_with(written.path));
    } else {
        Check(desk.files.Read(written.path) == std::optional<std::string>(kSnapshotText));
    }
}

}  // namespace
}  // namespace quillo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillo;
    const Scene scene = ReadScene(fuzz::Bytes(data, size));
    sim::SimDesktop desk;
    desk.files.AddFolder(kLogFolder);
    desk.clipboard.text = kClipboard;
    AddRttySets(desk, scene.count);
    const Platform platform = desk.platform();

    LoggerWindows found;
    FindLoggerWindows(platform, found, kScanEverything, {});
    if (scene.ini) desk.files.PutFile(WritelogIniPath(desk.system), *scene.ini);
    LoggerRecord record;
    FindLoggerWindows(platform, record.windows, kScanEverything, {});
    CheckRttyOrder(desk, scene, found, record.windows);
    CheckSnapshot(desk, scene, record);
    return 0;
}
