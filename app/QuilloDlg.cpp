#include "app/QuilloDlg.h"

#include "engine/ButtonPress.h"
#include "engine/Ports.h"
#include "platform/Dpi.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "store/ContestFile.h"

namespace quillo {

CQuilloDlg::CQuilloDlg(const Platform& platform, LoggerRecord& logger)
    : Dialog(platform, resources::PanelTemplate(), 0),
      icon(platform.windows.LoadIcon(resources::kIcon)),
      panelFont(platform.graphics),
      logger_(logger) {
    for (CQuilloButton& button : buttons) button.SetGraphics(platform.graphics);
}

std::optional<LResult> CQuilloDlg::OnMessage(MessageId message, WParam wParam, LParam lParam) {
    static constexpr MessageEntry<CQuilloDlg> kMessages[] = {
        {kWmSysCommand, &CQuilloDlg::OnSysCommand},
        {kWmPaint, &CQuilloDlg::OnPaint},
        {kWmQueryDragIcon, &CQuilloDlg::OnQueryDragIcon},
        {kWmMove, &CQuilloDlg::OnMove},
        {kWmDpiChanged, &CQuilloDlg::OnDpiChanged},
        {kWmGetDpiScaledSize, &CQuilloDlg::OnGetDpiScaledSize},
        {kWmTimer, &CQuilloDlg::OnTimer},
        {kWmNcLButtonDblClk, &CQuilloDlg::OnNcLButtonDblClk},
        {kWmNcRButtonDown, &CQuilloDlg::OnNcRButtonDown},
        {kWmParentNotify, &CQuilloDlg::OnParentNotify},
        {kWmHotKey, &CQuilloDlg::OnHotKey},
        {kWmCommand, &CQuilloDlg::OnPanelButton, kFirstButtonId, kLastButtonId, kBnClicked},
        // A second quick press of an owner-drawn button arrives as a double click; the
        // operator pressed twice and gets two presses.
        {kWmCommand, &CQuilloDlg::OnPanelButton, kFirstButtonId, kLastButtonId, kBnDoubleClicked},
        {kWmCommand, &CQuilloDlg::OnSendA, kSendButtonIds[0], kSendButtonIds[0], kBnClicked},
        {kWmCommand, &CQuilloDlg::OnSendB, kSendButtonIds[1], kSendButtonIds[1], kBnClicked},
        {kWmCommand, &CQuilloDlg::OnSendC, kSendButtonIds[2], kSendButtonIds[2], kBnClicked},
    };
    return DispatchMessageTable<CQuilloDlg>(*this, kMessages, message, wParam, lParam);
}

bool CQuilloDlg::PreTranslateMessage(const WindowMessage& message) {
    // Enter and Escape belong to the scratch pad and the logger, never to the dialog: the
    // panel must not close on them.
    if (message.message == kWmKeyDown && message.wParam == kVkReturn) {
        OnSendA(0, 0);
        return true;
    }
    if (message.message == kWmKeyDown && message.wParam == kVkEscape) {
        PostGotoQso(Context());
        return true;
    }
    return Dialog::PreTranslateMessage(message);
}

bool CQuilloDlg::DestroyWindow() {
    platform_.windows.KillTimer(Handle(), kPollTimerId);
    ReleaseHotkeys();
    RadioPorts ports = Ports();
    ClosePorts(platform_, ports);
    SetPorts(ports);
    return Dialog::DestroyWindow();
}

LResult CQuilloDlg::OnPaint(WParam, LParam) {
    if (!platform_.windows.IsIconic(Handle())) return Default();
    const DeviceContext dc = platform_.dialogHost.BeginPaint(Handle());
    platform_.windows.SendMessageA(Handle(), kWmIconEraseBkgnd, dc, 0);
    Rect client;
    platform_.windows.GetClientRect(Handle(), &client);
    const int x = (client.Width() - platform_.windows.GetSystemMetrics(kSmCxIcon) + 1) / 2;
    const int y = (client.Height() - platform_.windows.GetSystemMetrics(kSmCyIcon) + 1) / 2;
    platform_.graphics.DrawIcon(dc, x, y, icon);
    platform_.dialogHost.EndPaint(Handle());
    return 0;
}

LResult CQuilloDlg::OnQueryDragIcon(WParam, LParam) { return static_cast<LResult>(icon); }

LResult CQuilloDlg::OnMove(WParam, LParam) {
    Default();
    // Windows moves a dialog while creating it, before the contest file is known: a write
    // then would go to a file nobody named.
    if (contestPath.empty() || keepSavedPlace_ || platform_.windows.IsIconic(Handle())) return 0;
    Rect window;
    if (!platform_.windows.GetWindowRect(Handle(), &window)) return 0;
    // Kept in 96-dpi pixels, as a program that is not DPI aware sees the screen: a file
    // written at one scale puts the panel in the same place at another.
    const unsigned dpi = PositionDpi();
    xStart = ScaleFromDpi(window.left, dpi);
    yStart = ScaleFromDpi(window.top, dpi);
    Contest().WriteInt(kLocationsSection, "xstart", xStart);
    Contest().WriteInt(kLocationsSection, "ystart", yStart);
    return 0;
}

}  // namespace quillo
