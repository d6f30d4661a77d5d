// The panel's commands to the logger: button presses, scratch pads and the gestures.
#include "app/QuilloDlg.h"
#include "engine/ButtonPress.h"
#include "engine/Macros.h"

namespace quillo {

CommandContext CQuilloDlg::Context() {
    return CommandContext{platform_, logger_,          Contest(),          Handle(),
                          activeRadio, operatingMode, firstKeyboardSend,
                          [this] { return UpdateActiveRadio(); },
                          [this] { CheckLoggerRights(); }};
}

LResult CQuilloDlg::OnPanelButton(WParam command, LParam) {
    const std::uint32_t index = LowWord(command) - kFirstButtonId;
    // Id 1200, or a button a shorter list left behind: no command string, nothing to do.
    if (index >= buttonCount) return 0;
    PressCommandString(Context(), buttonCommands[index]);
    return 0;
}

void CQuilloDlg::SendScratchPad(std::size_t pad) {
    const CommandContext context = Context();
    RefreshLogger(context);
    if (logger_.windows.mainWindow == 0) return;  // the pad keeps its text for later
    const std::string text = scratchEdits[pad].GetWholeText();
    if (text.empty()) return;
    SendKeyboardText(context, text);
    scratchEdits[pad].SetText("");
}

LResult CQuilloDlg::OnSendA(WParam, LParam) {
    SendScratchPad(0);
    return 0;
}

LResult CQuilloDlg::OnSendB(WParam, LParam) {
    SendScratchPad(1);
    return 0;
}

LResult CQuilloDlg::OnSendC(WParam, LParam) {
    SendScratchPad(2);
    return 0;
}

LResult CQuilloDlg::OnNcLButtonDblClk(WParam, LParam) {
    // Enter to the active radio's entry window, the one every other command addresses.
    const CommandContext context = Context();
    context.Post(context.EntryWindow(activeRadio), kWmKeyDown, kVkReturn, 0);
    return Default();
}

LResult CQuilloDlg::OnParentNotify(WParam event, LParam) {
    if (LowWord(event) != kWmRButtonDown) return Default();
    Default();
    const CommandContext context = Context();
    RunMacro(context, "17");
    PostGotoQso(context);
    return 0;
}

}  // namespace quillo
