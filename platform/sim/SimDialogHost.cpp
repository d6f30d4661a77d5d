#include "platform/sim/SimDialogHost.h"

#include "platform/Dialog.h"
#include "platform/Dpi.h"
#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {

constexpr DeviceContext kPaintDC = 0x9A;

Rect Scaled(const Rect& r, unsigned dpi) {
    return {ScaleToDpi(r.left, dpi), ScaleToDpi(r.top, dpi), ScaleToDpi(r.right, dpi),
            ScaleToDpi(r.bottom, dpi)};
}

Rect ControlRect(const ControlTemplate& control, unsigned dpi) {
    return Scaled(SimDialogHost::DialogUnitsToPixels(control.x, control.y, control.width,
                                                     control.height),
                  dpi);
}

bool Captioned(const DialogTemplate& dialogTemplate) {
    return (dialogTemplate.style & kWsCaption) == kWsCaption;
}

// The dialog's window size at a scale: its template's size in its frame.
Size DialogSize(const DialogTemplate& dialogTemplate, unsigned dpi) {
    const Rect client = Scaled(SimDialogHost::DialogUnitsToPixels(0, 0, dialogTemplate.width,
                                                                  dialogTemplate.height),
                               dpi);
    const Rect frame = Captioned(dialogTemplate) ? CaptionFrameAt(dpi) : Rect{};
    return {client.Width() + frame.left + frame.right, client.Height() + frame.top + frame.bottom};
}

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
    // Its place in the template, (0, 0), is from the owner's client area (without an owner,
    // from the screen's top-left). A program that is DPI aware gets the dialog drawn at the
    // scale of the monitor there, frame and all.
    Point origin{0, 0};
    if (owner != 0) {
        windows_.ScreenToClient(owner, &origin);
        origin = {-origin.x, -origin.y};
    }
    const unsigned dpi = windows_.GetDpiForMonitor(
        windows_.MonitorFromRect({origin.x, origin.y, origin.x + 1, origin.y + 1},
                                 kMonitorDefaultToNearest));
    const Size size = DialogSize(dialogTemplate, dpi);
    const WindowHandle dialog = windows_.AddTopLevel(
        name, dialogTemplate.caption, "#32770",
        {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy});
    SimWindow& window = *windows_.Find(dialog);
    window.style = dialogTemplate.style;
    window.visible = (dialogTemplate.style & kWsVisible) != 0;
    window.dpi = dpi;
    window.font = DialogFont(dpi);
    if (Captioned(dialogTemplate)) window.frame = CaptionFrameAt(dpi);
    dialogs_[dialog] = {&dialogTemplate, false, 0, dpi};
    journal_.Add("dialog create " + name + " owner " + std::to_string(owner));

    for (const ControlTemplate& control : dialogTemplate.controls) {
        const WindowHandle made = windows_.CreateControl(
            ControlClassName(control.kind), control.text,
            ControlKindStyle(control.kind) | control.style, ControlRect(control, dpi), dialog,
            control.id);
        windows_.Find(made)->font = DialogFont(dpi);
    }
    window.procedure = [this, dialog, procedure](MessageId message, WParam wParam,
                                                 LParam lParam) -> LResult {
        const std::optional<LResult> result = procedure(dialog, message, wParam, lParam);
        return result ? *result : DialogManager(dialog, message, wParam, lParam);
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
        auto& queue = drivers_[state->second.dialogTemplate->id];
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

LResult SimDialogHost::DialogManagerProcessing(WindowHandle dialog, MessageId message,
                                               WParam wParam, LParam lParam) {
    SimWindow* window = windows_.Find(dialog);
    if (window == nullptr || !window->procedure) return 0;
    return window->procedure(message, wParam, lParam);
}

// A per-monitor v2 dialog's scale changes are the dialog manager's, as
// DIALOG_DPI_CHANGE_BEHAVIORS describes its default, for the messages the dialog's
// procedure leaves to it: it answers WM_GETDPISCALEDSIZE with the size the template gives
// at the new scale and, on WM_DPICHANGED, moves the dialog to the suggested rectangle,
// lays each control out again and gives it and the dialog the template's font at that
// scale. A procedure that handles WM_DPICHANGED itself gets none of this.
LResult SimDialogHost::DialogManager(WindowHandle dialog, MessageId message, WParam wParam,
                                     LParam lParam) {
    const auto state = dialogs_.find(dialog);
    const bool scales = state != dialogs_.end() && !windows_.wineScaling &&
                        windows_.GetWindowDpiAwarenessContext(dialog) == kDpiContextPerMonitorAwareV2;
    if (scales && message == kWmGetDpiScaledSize && lParam != 0) {
        *reinterpret_cast<Size*>(lParam) =
            DialogSize(*state->second.dialogTemplate, static_cast<unsigned>(wParam));
        return 1;
    }
    if (scales && message == kWmDpiChanged && lParam != 0) {
        Rescale(dialog, LowWord(wParam), *reinterpret_cast<const Rect*>(lParam));
        return 0;
    }
    return DefaultProcessing(dialog, message, wParam, lParam);
}

void SimDialogHost::Rescale(WindowHandle dialog, unsigned dpi, const Rect& suggested) {
    State& state = dialogs_[dialog];
    journal_.Add("dialog rescale " + windows_.Find(dialog)->name + " " + std::to_string(dpi));
    const Rect place = suggested;  // the move below may reuse what it points at
    windows_.SetWindowPos(dialog, 0, place.left, place.top, place.Width(), place.Height(),
                          kSwpNoZOrder | kSwpNoActivate);
    // The template's controls come first among its children, in its order; any made later
    // keep their place and size in proportion.
    const std::vector<ControlTemplate>& controls = state.dialogTemplate->controls;
    const std::vector<WindowHandle> children = windows_.Children(dialog);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SimWindow& child = *windows_.Find(children[i]);
        if (i < controls.size()) {
            child.rect = ControlRect(controls[i], dpi);
        } else {
            const auto scale = [&](int v) {
                return MulDivRounded(v, static_cast<int>(dpi), static_cast<int>(state.dpi));
            };
            child.rect = {scale(child.rect.left), scale(child.rect.top), scale(child.rect.right),
                          scale(child.rect.bottom)};
        }
        child.font = DialogFont(dpi);
    }
    windows_.Find(dialog)->font = DialogFont(dpi);
    state.dpi = dpi;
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
