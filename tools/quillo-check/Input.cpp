#include "tools/quillo-check/Input.h"

#include "tools/quillo-check/ScreenInput.h"

namespace quillo::check {
namespace {

// Time for the receiving program to take one event before the next: a click that comes
// faster than a program reads its queue still arrives, but a window that opens on the
// press must exist before the release.
constexpr DWORD kBetweenEvents = 30;

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    Sleep(kBetweenEvents);
}

INPUT Mouse(POINT at, DWORD flags) {
    const VirtualScreen screen{GetSystemMetrics(SM_XVIRTUALSCREEN),
                               GetSystemMetrics(SM_YVIRTUALSCREEN),
                               GetSystemMetrics(SM_CXVIRTUALSCREEN),
                               GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const AbsolutePoint absolute = ToAbsolute(at.x, at.y, screen);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = absolute.x;
    input.mi.dy = absolute.y;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | MOUSEEVENTF_MOVE;
    return input;
}

INPUT Key(WORD key, WORD character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = character != 0 ? character : static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

}  // namespace

void Click(POINT at, MouseButton button) {
    const bool left = button == MouseButton::Left;
    Send(Mouse(at, 0));
    Send(Mouse(at, left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN));
    Send(Mouse(at, left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP));
}

void PressChord(const std::vector<WORD>& chord) {
    for (WORD key : chord) Send(Key(key, 0, 0));
    for (auto key = chord.rbegin(); key != chord.rend(); ++key) Send(Key(*key, 0, KEYEVENTF_KEYUP));
}

void Type(const std::string& text) {
    for (const char c : text) {
        const WORD character = static_cast<unsigned char>(c);
        Send(Key(0, character, KEYEVENTF_UNICODE));
        Send(Key(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
}

}  // namespace quillo::check
