#include "platform/sim/SimDialogHost.h"

#include "platform/Dialog.h"
#include "platform/Dpi.h"
#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {

// The caption and borders of a dialog frame, as the layout sees them.
constexpr Rect kCaptionFrame{3, 22, 3, 3};
constexpr DeviceContext kPaintDC = 0x9A;

}  // namespace

Rect SimDialogHost::DialogUnitsToPixels(int x, int y, int width, int height) {
    // MS Sans Serif 8: 6 x 13 pixels of base units; 4 horizontal and 8 vertical units each.
    const int left = x * 6 / 4;
    const int top = y * 13 / 8;
    return {left, top, left + width * 6 / 4, top + height * 13 / 8};
}

void SimDialogHost::OnModal(unsigned templateId, ModalDriver driver) {
    drivers_[templateId].push_back(std::move(driver));
}

WindowHandle SimDialogHost::CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                               WindowHandle owner, DialogProcedure procedure) {
    const auto named = names.find(dialogTemplate.id);
    const std::string name = named != names.end() ? named->second
                                                   : "dialog" + std::to_string(dialogTemplate.id);
    // A dialog from a template is drawn at the display's scale, frame and all, in a program
    // that is DPI aware.
    const unsigned dpi = windows_.GetDpiForSystem();
    const auto scaled = [dpi](const Rect& r) {
        return Rect{ScaleToDpi(r.left, dpi), ScaleToDpi(r.top, dpi), ScaleToDpi(r.right, dpi),
                    ScaleToDpi(r.bottom, dpi)};
    };
    const Rect frame = scaled(kCaptionFrame);
    Rect rect = scaled(DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height));
    const bool captioned = (dialogTemplate.style & kWsCaption) == kWsCaption;
    if (captioned) {
        rect.right += frame.left + frame.right;
        rect.bottom += frame.top + frame.bottom;
    }
    const WindowHandle dialog =
        windows_.AddTopLevel(name, dialogTemplate.caption, "#32770", rect);
    SimWindow& window = *windows_.Find(dialog);
    window.style = dialogTemplate.style;
    window.visible = (dialogTemplate.style & kWsVisible) != 0;
    if (captioned) window.frame = frame;
    dialogs_[dialog] = {dialogTemplate.id, false, 0};
    journal_.Add("dialog create " + name + " owner " + std::to_string(owner));

    for (const ControlTemplate& control : dialogTemplate.controls) {
        windows_.CreateControl(ControlClassName(control.kind), control.text,
                               ControlKindStyle(control.kind) | control.style,
                               scaled(DialogUnitsToPixels(control.x, control.y, control.width,
                                                          control.height)),
                               dialog, control.id);
    }
    window.procedure = [this, dialog, procedure](MessageId message, WParam wParam,
                                                 LParam lParam) -> LResult {
        const std::optional<LResult> result = procedure(dialog, message, wParam, lParam);
        return result ? *result : DefaultProcessing(dialog, message, wParam, lParam);
    };
    windows_.SendMessageA(dialog, kWmInitDialog, 0, 0);
    return dialog;
}

int SimDialogHost::RunModalLoop(WindowHandle dialog,
                                const std::function<bool(const WindowMessage&)>& preTranslate) {
    const auto state = dialogs_.find(dialog);
    if (state == dialogs_.end()) return -1;
    const std::string name = windows_.Find(dialog)->name;
    journal_.Add("dialog run " + name);
    if (!state->second.ended) {
        auto& queue = drivers_[state->second.templateId];
        if (!queue.empty()) {
            const ModalDriver driver = std::move(queue.front());
            queue.pop_front();
            loops_.push_back({dialog, &preTranslate});
            driver(dialog);
            loops_.pop_back();
        }
    }
    // A dialog the script left open is closed the way a user would: Cancel.
    State& ended = dialogs_[dialog];
    if (!ended.ended) {
        ended.ended = true;
        ended.result = kIdCancel;
    }
    journal_.Add("dialog end " + name + " " + std::to_string(ended.result));
    return ended.result;
}

void SimDialogHost::EndModalLoop(WindowHandle dialog, int result) {
    const auto state = dialogs_.find(dialog);
    if (state == dialogs_.end() || state->second.ended) return;
    state->second.ended = true;
    state->second.result = result;
    if (SimWindow* window = windows_.Find(dialog)) window->visible = false;
}

bool SimDialogHost::InModalLoop(WindowHandle dialog) const {
    const auto state = dialogs_.find(dialog);
    if (state == dialogs_.end() || state->second.ended) return false;
    for (const Loop& loop : loops_) {
        if (loop.dialog == dialog) return true;
    }
    return false;
}

void SimDialogHost::Deliver(const WindowMessage& message) {
    if (!loops_.empty()) {
        // Only messages for the innermost dialog or its controls are pre-translated.
        const Loop& loop = loops_.back();
        const SimWindow* target = windows_.Find(message.window);
        const bool ours = message.window == loop.dialog ||
                          (target != nullptr && target->parent == loop.dialog);
        if (ours && (*loop.preTranslate)(message)) return;
    }
    windows_.SendMessageA(message.window, message.message, message.wParam, message.lParam);
}

void SimDialogHost::Notify(WindowHandle control, std::uint32_t notification) {
    const SimWindow* w = windows_.Find(control);
    if (w == nullptr) return;
    windows_.SendMessageA(w->parent, kWmCommand,
                          MakeWParam(static_cast<std::uint32_t>(w->controlId), notification),
                          static_cast<LParam>(control));
}

void SimDialogHost::Click(WindowHandle button, std::uint32_t notification) {
    SimWindow* control = windows_.Find(button);
    if (control == nullptr) return;
    windows_.UserInput(button);
    if (control->className == "BUTTON" && (control->style & 0x0F) == kBsAutoCheckBox) {
        control->checked = !control->checked;
    }
    Notify(button, notification);
}

void SimDialogHost::Type(WindowHandle edit, const std::string& text) {
    windows_.UserInput(edit);
    windows_.SendMessageA(edit, kWmSetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

void SimDialogHost::Choose(WindowHandle list, int index) {
    windows_.UserInput(list);
    windows_.SendMessageA(list, kCbSetCurSel, static_cast<WParam>(index), 0);
    Notify(list, kCbnSelChange);
}

void SimDialogHost::PressChord(WindowHandle hotkeyControl, std::uint32_t value) {
    windows_.UserInput(hotkeyControl);
    windows_.SendMessageA(hotkeyControl, kHkmSetHotKey, value, 0);
    Notify(hotkeyControl, kEnChange);
}

void SimDialogHost::DoubleClick(WindowHandle list, int index) {
    windows_.UserInput(list);
    windows_.SendMessageA(list, kLbSetCurSel, static_cast<WParam>(index), 0);
    Notify(list, kLbnDblClk);
}

void SimDialogHost::Mouse(WindowHandle window, MessageId message, Point client, WParam keys) {
    Point screen{0, 0};
    windows_.ScreenToClient(window, &screen);
    windows_.cursorPosition = {client.x - screen.x, client.y - screen.y};
    const LParam point = static_cast<LParam>((static_cast<std::uint32_t>(client.y & 0xFFFF) << 16) |
                                             static_cast<std::uint32_t>(client.x & 0xFFFF));
    Deliver({window, message, keys, point});
}

void SimDialogHost::MouseDown(WindowHandle window, Point client) {
    windows_.UserInput(window);
    Mouse(window, kWmLButtonDown, client, kMkLButton);
}

void SimDialogHost::MouseMove(WindowHandle window, Point client, bool leftHeld) {
    Mouse(window, kWmMouseMove, client, leftHeld ? kMkLButton : 0);
}

void SimDialogHost::MouseUp(WindowHandle window, Point client) {
    Mouse(window, kWmLButtonUp, client, 0);
}

void SimDialogHost::Hover(WindowHandle window, Point client) {
    Point screen{0, 0};
    windows_.ScreenToClient(window, &screen);
    windows_.cursorPosition = {client.x - screen.x, client.y - screen.y};
    windows_.SendMessageA(window, kWmSetCursor, window,
                          static_cast<LParam>((static_cast<std::uint32_t>(kWmMouseMove) << 16) |
                                              kHtClient));
}

void SimDialogHost::Key(WindowHandle window, std::uint32_t virtualKey) {
    windows_.UserInput(window);
    Deliver({window, kWmKeyDown, virtualKey, 0});
}

LResult SimDialogHost::DefaultProcessing(WindowHandle window, MessageId message, WParam wParam,
                                         LParam) {
    // Journalled, so that a test can place the default processing among the program's calls.
    if (const SimWindow* target = windows_.Find(window)) {
        journal_.Add("default " + target->name + " " + MessageName(message) + " " +
                     std::to_string(wParam));
    }
    // What the dialog manager does with the messages the program leaves to it.
    if (message == kWmSysCommand && (wParam & 0xFFF0) == kScClose) {
        windows_.SendMessageA(window, kWmClose, 0, 0);
    } else if (message == kWmClose && dialogs_.count(window) != 0) {
        windows_.SendMessageA(window, kWmCommand, MakeWParam(kIdCancel, kBnClicked), 0);
    }
    return 0;
}

DeviceContext SimDialogHost::BeginPaint(WindowHandle window) {
    const SimWindow* target = windows_.Find(window);
    if (target == nullptr) return 0;
    journal_.Add("paint begin " + target->name);
    ++paints_[window];
    return kPaintDC;
}

void SimDialogHost::EndPaint(WindowHandle window) {
    if (const SimWindow* target = windows_.Find(window)) journal_.Add("paint end " + target->name);
    const auto open = paints_.find(window);
    if (open == paints_.end()) return;
    if (--open->second == 0) paints_.erase(open);
}

std::size_t SimDialogHost::PaintsOpen() const {
    std::size_t open = 0;
    for (const auto& [window, count] : paints_) open += count;
    return open;
}

}  // namespace quillo::sim
