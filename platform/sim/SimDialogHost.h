// Modal dialogs on the simulated desktop. A modal loop cannot wait for a user here, so
// a test scripts each dialog in advance: when a dialog with that template id runs, its
// driver is called to press, type and close; a dialog without a driver is cancelled.
// What the user does here (a click, a key, a choice) is input for the window's program
// and brings its window to the foreground (SimWindowSystem::UserInput).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/DialogHost.h"
#include "platform/sim/Journal.h"
#include "platform/sim/SimWindowSystem.h"

namespace quillo::sim {

using ModalDriver = std::function<void(WindowHandle dialog)>;

class SimDialogHost final : public DialogHost {
public:
    SimDialogHost(SimWindowSystem& windows, Journal& journal)
        : windows_(windows), journal_(journal) {}

    // The next run of a dialog with this template id calls the driver.
    void OnModal(unsigned templateId, ModalDriver driver);
    // How the journal names the dialogs of a template.
    std::map<unsigned, std::string> names{
        {100, "about"}, {102, "panel"}, {129, "config"}, {130, "wizard"}};

    // A message as the modal loop takes it from the queue: the running dialog's
    // PreTranslateMessage first, then the window's procedure.
    void Deliver(const WindowMessage& message);
    // A button pressed by the user: BN_CLICKED (or BN_DOUBLECLICKED) to its parent; an
    // automatic check box changes its tick first.
    void Click(WindowHandle button, std::uint32_t notification = 0);
    // A key pressed while `window` has the focus.
    void Key(WindowHandle window, std::uint32_t virtualKey);
    // The user replaces an edit's text: the edit tells its parent (EN_CHANGE).
    void Type(WindowHandle edit, const std::string& text);
    // The user picks entry `index` of a combo box (CBN_SELCHANGE) or double-clicks it in
    // a list box (LBN_DBLCLK).
    void Choose(WindowHandle list, int index);
    // The user presses a chord in a hotkey control: its value (virtual key, HOTKEYF_
    // flags above it) and EN_CHANGE.
    void PressChord(WindowHandle hotkeyControl, std::uint32_t value);
    void DoubleClick(WindowHandle list, int index);
    // The left mouse button and the pointer over a window, at a point of its client area.
    void MouseDown(WindowHandle window, Point client);
    void MouseMove(WindowHandle window, Point client, bool leftHeld = true);
    void MouseUp(WindowHandle window, Point client);
    // The pointer comes to rest over the window's client area: WM_SETCURSOR.
    void Hover(WindowHandle window, Point client);
    bool InModalLoop(WindowHandle dialog) const;
    // BeginPaint calls not yet ended by EndPaint, over every window.
    std::size_t PaintsOpen() const;

    WindowHandle CreateDialogWindow(const DialogTemplate& dialogTemplate, WindowHandle owner,
                                    DialogProcedure procedure) override;
    int RunModalLoop(WindowHandle dialog,
                     const std::function<bool(const WindowMessage&)>& preTranslate) override;
    void EndModalLoop(WindowHandle dialog, int result) override;
    LResult DefaultProcessing(WindowHandle window, MessageId message, WParam wParam,
                              LParam lParam) override;
    LResult DialogManagerProcessing(WindowHandle dialog, MessageId message, WParam wParam,
                                    LParam lParam) override;
    DeviceContext BeginPaint(WindowHandle window) override;
    void EndPaint(WindowHandle window) override;

    // Dialog units of the template's 8-point font, in pixels.
    static Rect DialogUnitsToPixels(int x, int y, int width, int height);
    // The template's font as the dialog manager makes it for a scale, which it gives the
    // dialog and each of its controls.
    static FontHandle DialogFont(unsigned dpi) { return 0xD0000 + dpi; }

private:
    struct Loop {
        WindowHandle dialog;
        const std::function<bool(const WindowMessage&)>* preTranslate;
    };
    struct State {
        const DialogTemplate* dialogTemplate = nullptr;
        bool ended = false;
        int result = 0;
        unsigned dpi = 96;  // the scale its controls are laid out at
    };

    void Mouse(WindowHandle window, MessageId message, Point client, WParam keys);
    void Notify(WindowHandle control, std::uint32_t notification);
    // What the dialog manager does with a message the dialog's procedure leaves unhandled.
    LResult DialogManager(WindowHandle dialog, MessageId message, WParam wParam, LParam lParam);
    void Rescale(WindowHandle dialog, unsigned dpi, const Rect& suggested);

    SimWindowSystem& windows_;
    Journal& journal_;
    std::map<unsigned, std::deque<ModalDriver>> drivers_;
    std::map<WindowHandle, State> dialogs_;
    std::vector<Loop> loops_;
    std::map<WindowHandle, std::size_t> paints_;  // BeginPaint calls without EndPaint
};

}  // namespace quillo::sim
