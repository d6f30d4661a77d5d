// The buttons without the mouse: a chord of the whole desktop per button, and a tooltip
// that says what each button does.
#include "app/QuilloDlg.h"
#include "editor/ButtonDescription.h"
#include "platform/Dpi.h"
#include "store/CommandCatalogue.h"
#include "store/Hotkeys.h"

namespace quillo {
namespace {

// Pixels at 100 %: wide enough for a command string and its items on lines of their own.
constexpr int kToolTipWidth = 400;

}  // namespace

void CQuilloDlg::ReleaseHotkeys() {
    for (const int id : hotkeyIds_) platform_.windows.UnregisterHotKey(Handle(), id);
    hotkeyIds_.clear();
}

void CQuilloDlg::RegisterHotkeys() {
    ReleaseHotkeys();
    buttonHotkeys = {};
    const std::array<std::string, kMaxButtons> texts = ReadHotkeyTexts(Contest(), buttonCount);
    std::vector<HotkeyChord> taken;
    std::string news;
    for (std::uint32_t i = 0; i < buttonCount; ++i) {
        if (texts[i].empty()) continue;
        const ParsedChord parsed = ParseChord(texts[i]);
        std::string problem = parsed.problem;
        if (parsed.chord) {
            const auto same = std::find(taken.begin(), taken.end(), *parsed.chord);
            const int id = static_cast<int>(i) + 1;  // 0 is no hotkey's id
            if (same != taken.end()) {
                problem = "an earlier button has the same chord";
            } else if (!platform_.windows.RegisterHotKey(Handle(), id,
                                                         parsed.chord->modifiers | kModNoRepeat,
                                                         parsed.chord->virtualKey)) {
                problem = "another program holds this chord";
            } else {
                hotkeyIds_.push_back(id);
                taken.push_back(*parsed.chord);
                buttonHotkeys[i] = FormatChord(*parsed.chord);
                continue;
            }
        }
        const std::string line = ButtonKey(static_cast<int>(i)) + " \"" + texts[i] + "\": " + problem;
        // Told once a run: a reload with the same chord says nothing new.
        if (toldHotkeyProblems_.insert(line).second) news += "\r\n" + line;
    }
    if (news.empty()) return;
    platform_.dialogs.MessageBoxA(
        Handle(), "These buttons still work with the mouse, but not by their hotkeys:\r\n" + news,
        "Quillo - Hotkeys", kMbOk | kMbIconExclamation);
}

LResult CQuilloDlg::OnHotKey(WParam id, LParam) {
    // A hotkey does exactly what a click on its button does.
    if (id == 0 || id > buttonCount) return 0;
    return OnPanelButton(MakeWParam(kFirstButtonId + static_cast<std::uint32_t>(id) - 1, kBnClicked), 0);
}

void CQuilloDlg::DescribeButtons(const CommandCatalogue& catalogue) {
    if (toolTip_ != 0) platform_.windows.DestroyWindow(toolTip_);
    toolTip_ = platform_.windows.CreateToolTip(Handle());
    SetToolTipWidth(PanelDpi());
    for (std::uint32_t i = 0; i < buttonCount; ++i) {
        const ButtonDescription description =
            DescribeButton(buttonCommands[i], catalogue, buttonHotkeys[i]);
        buttons[i].marked = description.marked;
        platform_.windows.AddToolTip(toolTip_, buttons[i].Handle(), description.toolTip);
    }
}

void CQuilloDlg::SetToolTipWidth(unsigned dpi) {
    // A width makes the tooltip break its text at line ends; at the panel's scale, like
    // the text, and again at each new one.
    if (toolTip_ == 0) return;
    platform_.windows.SendMessageA(toolTip_, kTtmSetMaxTipWidth, 0, ScaleToDpi(kToolTipWidth, dpi));
}

}  // namespace quillo
