#include "engine/ButtonPress.h"

#include <string>

#include "engine/ActiveRadio.h"
#include "engine/CommandString.h"
#include "engine/Discovery.h"
#include "engine/LoggerCommands.h"
#include "engine/Macros.h"
#include "platform/Win32Constants.h"

namespace quillo {
namespace {

// The logger needs a moment to open keyboard transmission: longer the first time.
constexpr unsigned kFirstTypingPause = 1000;
constexpr unsigned kTypingPause = 20;
constexpr unsigned kAfterTypingPause = 200;

}  // namespace

void RefreshLogger(const CommandContext& context) {
    context.Refresh();
    FindLoggerWindows(context.platform, context.windows(), context.operatingMode,
                      [&context] { context.Refresh(); });
    if (context.loggerFound) context.loggerFound();
}

void PressCommandString(const CommandContext& context, std::string_view commands) {
    RefreshLogger(context);
    const WindowHandle main = context.windows().mainWindow;
    if (main == 0) {
        // Only a warning: the press goes on, and posts to a missing window reach nothing.
        context.platform.dialogs.MessageBoxA(context.panel, std::string(commands), "No Writelog",
                                             kMbOk);
    }
    bool refocusLogger = false;
    ForEachCommandItem(commands, [&](const CommandItem& item) {
        switch (item.kind) {
            case CommandItemKind::Macro:
                refocusLogger = RunMacro(context, item.text) != 0;
                break;
            case CommandItemKind::Key:
                context.Post(context.windows().mainWindow, kWmCommand,
                             static_cast<std::uint32_t>(KeyItemValue(item.text)), 0);
                refocusLogger = true;
                break;
            case CommandItemKind::Menu:
                context.Post(context.windows().mainWindow, kWmCommand,
                             static_cast<std::uint32_t>(ItemNumber(item.text)), 0);
                refocusLogger = true;
                break;
            case CommandItemKind::Text:
                SendKeyboardText(context, item.text);
                break;
        }
    });
    if (refocusLogger) {
        PostGotoQso(context);
        context.platform.windows.SetForegroundWindow(context.windows().mainWindow);
    }
}

void PostGotoQso(const CommandContext& context) {
    context.Post(context.windows().mainWindow, kWmCommand, kGotoQso, 0);
}

int SendKeyboardText(const CommandContext& context, std::string_view text) {
    if (context.operatingMode == kModePhone) return 1;
    WindowSystem& windows = context.platform.windows;
    context.Post(context.EntryWindow(context.activeRadio), kWmSysChar, kAltKChar, kAltChordFlags);
    context.Post(context.windows().mainWindow, kWmCommand, kCwKeyboard, 0);

    const bool rtty = context.operatingMode == kModeRtty;
    WindowHandle target = context.windows().cwKeyboardWindow;
    if (rtty) {
        const WindowHandle keyboard =
            RttyKeyboardWindowFor(context.windows(), context.contest, context.activeRadio);
        windows.SetForegroundWindow(keyboard);
        target = windows.GetDlgItem(keyboard, kRttyKeyboardEditId);
    } else {
        windows.SetForegroundWindow(target);
    }

    context.platform.system.Sleep(context.firstKeyboardSend ? kFirstTypingPause : kTypingPause);
    context.firstKeyboardSend = 0;
    for (char c : text) context.Post(target, kWmChar, static_cast<unsigned char>(c), 1);
    context.platform.system.Sleep(kAfterTypingPause);

    if (rtty) {
        context.Post(target, kWmSysKeyDown, kAltKKey, kAltChordFlags);
    } else {
        windows.ShowWindow(target, kSwHide);
    }
    return 0;
}

}  // namespace quillo
