#include "tools/standin-logger/Keyboards.h"

#include <string>

#include "tools/standin-logger/RttyWindows.h"
#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

constexpr char kCwClass[] = "QZVN_CW";
constexpr int kCwTextId = 1000;
constexpr int kCwWidth = 400;
constexpr int kCwHeight = 140;

// Characters sent to the CW keyboard window show in it, as if keyed.
bool OnCwMessage(StandIn&, HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_CHAR) return false;
    const HWND text = GetDlgItem(window, kCwTextId);
    const char typed[2] = {static_cast<char>(wParam), '\0'};
    const int end = GetWindowTextLengthA(text);
    SendMessageA(text, EM_SETSEL, end, end);
    SendMessageA(text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(typed));
    return true;
}

}  // namespace

void CreateCwKeyboard(StandIn& standIn) {
    if (standIn.options.cw == CwWindow::None) return;
    RegisterWindowClass(standIn.instance, kCwClass, PanelProc);
    const Point at = {standIn.options.mainPos.x, standIn.options.mainPos.y + 600};
    standIn.cwKeyboard = CreatePopup(
        standIn, kCwClass, "CW Keyboard", {at.x, at.y, kCwWidth, kCwHeight}, nullptr,
        [&](HWND popup) {
            CreateChild(standIn, popup, "EDIT", "", ES_MULTILINE | ES_READONLY, kCwTextId,
                        {0, kPopupTitleHeight, kCwWidth - 2, kCwHeight - 2 - kPopupTitleHeight});
        });
    Watch(standIn, standIn.cwKeyboard, "cw", OnCwMessage);
    if (standIn.options.cw == CwWindow::Shown) ShowQuietly(standIn.cwKeyboard);
}

void OpenKeyboard(StandIn& standIn) {
    if (standIn.focus < 0) return;
    const std::string& status = standIn.options.status[standIn.focus];
    // "CW" first: a status text with both is a CW radio.
    if (status.find("CW") != std::string::npos) {
        if (standIn.cwKeyboard != nullptr) ShowQuietly(standIn.cwKeyboard);
    } else if (status.find("FSK") != std::string::npos) {
        ShowRttyKeyboard(standIn, standIn.focus);
    }
}

}  // namespace standin
