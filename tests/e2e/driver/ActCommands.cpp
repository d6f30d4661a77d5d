// Commands that act: post, command, key, click, move. Everything is posted, as a user's input
// would be queued, so the driver never waits on the program it drives.
#include "CommandSupport.h"
#include "Commands.h"
#include "Probes.h"

namespace driver {
namespace {

int Posted(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (PostMessageA(window, message, wParam, lParam)) return kDone;
    return Report(kNotThere, "PostMessage to " + HandleText(window) + " failed with error " +
                                 std::to_string(GetLastError()));
}

// The key-message lParam: repeat count 1, the key's scan code, and for a release the
// previous-state and transition bits.
LPARAM KeyLParam(UINT key, bool release) {
    const UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    LPARAM lParam = 1 | static_cast<LPARAM>(scan << 16);
    if (release) lParam |= static_cast<LPARAM>(0xC0000000u);
    return lParam;
}

}  // namespace

int PostCommand(const Arguments& arguments) {
    const std::optional<MessageWords> posted = MessageOf(arguments.words);
    if (!posted) return Report(kUsage, "post needs MESSAGE [WPARAM [LPARAM]]");
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    return Posted(target.window, posted->message, posted->wParam, posted->lParam);
}

int CommandCommand(const Arguments& arguments) {
    const auto id = ValuesOf(arguments.words, 0, 1);
    if (!id || arguments.words.size() != 1) return Report(kUsage, "command needs ID");
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    // A control of that id is named in lParam, as a clicked button names itself; a menu
    // command has none.
    const std::int64_t value = id->front();
    const HWND control =
        value > 0 && value <= 0xFFFF ? GetDlgItem(target.window, static_cast<int>(value)) : nullptr;
    return Posted(target.window, WM_COMMAND, static_cast<WPARAM>(value),
                  reinterpret_cast<LPARAM>(control));
}

int KeyCommand(const Arguments& arguments) {
    const auto keys = ValuesOf(arguments.words, 0, arguments.words.size());
    if (arguments.words.empty() || !keys) return Report(kUsage, "key needs VK [VK ...]");
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    for (const std::int64_t key : *keys) {
        const UINT vk = static_cast<UINT>(key);
        for (const bool release : {false, true}) {
            const int result = Posted(target.window, release ? WM_KEYUP : WM_KEYDOWN, vk,
                                      KeyLParam(vk, release));
            if (result != kDone) return result;
        }
    }
    return kDone;
}

int ClickCommand(const Arguments& arguments) {
    if (!arguments.words.empty()) return Report(kUsage, "click takes no words");
    const Target target = FindUsableTarget(arguments);
    if (target.window == nullptr) return target.failure;
    return Posted(target.window, BM_CLICK, 0, 0);
}

int MoveCommand(const Arguments& arguments) {
    const std::size_t given = arguments.words.size();
    const auto values = ValuesOf(arguments.words, 0, given);
    if ((given != 2 && given != 4) || !values) return Report(kUsage, "move needs X Y [W H]");
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    const auto& v = *values;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (given == 2) flags |= SWP_NOSIZE;
    if (!SetWindowPos(target.window, nullptr, static_cast<int>(v[0]), static_cast<int>(v[1]),
                      given == 4 ? static_cast<int>(v[2]) : 0,
                      given == 4 ? static_cast<int>(v[3]) : 0, flags)) {
        return Report(kNotThere, "SetWindowPos failed with error " + std::to_string(GetLastError()));
    }
    return kDone;
}

}  // namespace driver
