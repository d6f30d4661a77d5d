// quillo-faulty.exe: Quillo.exe with one fault put in on purpose, for the end-to-end test
// of QuilloCheck, which must fail and name the step. Never shipped. QUILLO_FAULT chooses:
//   press  every function key posts the next one ([F2] reaches the logger as F3);
//   title  the panel's title never changes from the one it starts with;
//   corner the logger's entry windows are read six pixels up and left of where they are, so
//          the panel reads the face around each one's corner and never sees the white one:
//          "No Entry Window", as a panel that missed a stretched corner would show;
//   parity the same, but only while an entry window's left edge is odd in the logger's own
//          pixels: at 150 % a stretched corner reads white or not by where it stands.
// Without it the program is Quillo.exe as shipped.
#include <cstdlib>
#include <string>

#include "app/QuilloApp.h"
#include "platform/Win32Constants.h"
#include "platform/win32/Win32Platform.h"
#include "tools/standin-logger/DpiAwareness.h"

namespace {

// The logger's function keys, as command numbers from F1 on.
constexpr quillo::WParam kFirstKey = 73715;
constexpr quillo::WParam kPastKeys = 73800;
// Past any point a focus test reads near the corner, at every scale.
constexpr int kCornerShift = 6;
constexpr int kFirstEntry = 1100;

class FaultyWindows final : public quillo::win32::Win32WindowSystem {
public:
    FaultyWindows(HINSTANCE module, std::string fault)
        : Win32WindowSystem(module), fault_(std::move(fault)) {}

    bool PostMessageA(quillo::WindowHandle window, quillo::MessageId message,
                      quillo::WParam wParam, quillo::LParam lParam) override {
        if (fault_ == "press" && message == quillo::kWmCommand && wParam >= kFirstKey &&
            wParam < kPastKeys) {
            ++wParam;
        }
        return Win32WindowSystem::PostMessageA(window, message, wParam, lParam);
    }

    bool SetWindowTextA(quillo::WindowHandle window, const std::string& text) override {
        // Only top-level windows: the panel's title, not its controls' texts.
        if (fault_ == "title" && ::GetParent(quillo::win32::ToHwnd(window)) == nullptr) return true;
        return Win32WindowSystem::SetWindowTextA(window, text);
    }

    bool GetWindowRect(quillo::WindowHandle window, quillo::Rect* rect) override {
        const bool got = Win32WindowSystem::GetWindowRect(window, rect);
        const HWND hwnd = quillo::win32::ToHwnd(window);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(hwnd, &owner);
        const int id = ::GetDlgCtrlID(hwnd);
        // The logger's entry windows only (1100 to 1103): everything else is read as shipped.
        const bool entry = owner != ::GetCurrentProcessId() && id >= kFirstEntry && id < kFirstEntry + 4;
        if (got && entry && (fault_ == "corner" || (fault_ == "parity" && OddInOwnPixels(hwnd)))) {
            *rect = {rect->left - kCornerShift, rect->top - kCornerShift,
                     rect->right - kCornerShift, rect->bottom - kCornerShift};
        }
        return got;
    }

private:
    // Whether the window's left edge is odd in its own program's pixels, which one of them
    // moved changes.
    static bool OddInOwnPixels(HWND window) {
        const standin::PixelsOf ownPixels(window);
        RECT rect{};
        ::GetWindowRect(window, &rect);
        return rect.left % 2 != 0;
    }

    std::string fault_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        const char* fault = std::getenv("QUILLO_FAULT");
        const quillo::win32::Win32Platform real(instance);
        FaultyWindows windows(instance, fault != nullptr ? fault : "");
        const quillo::Platform& p = real.Get();
        const quillo::Platform platform{windows,     p.graphics, p.profiles, p.system,
                                        p.clipboard, p.serial,   p.dialogs,  p.dialogHost};
        return quillo::RunQuillo(platform);
    } catch (...) {
        return 3;
    }
}
