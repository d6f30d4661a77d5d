// Modal dialogs and their window procedures: what the dialog framework needs from a
// backend beyond the plain window services.
#pragma once

#include <functional>
#include <optional>

#include "platform/DialogTemplate.h"
#include "platform/Types.h"

namespace quillo {

// A message as the modal loop takes it from the queue, before dispatch.
struct WindowMessage {
    WindowHandle window = 0;
    MessageId message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// An owner-drawn control's WM_DRAWITEM, as the backend hands it to the dialog: lParam
// points to one of these.
struct DrawItemInfo {
    int controlId = 0;
    WindowHandle item = 0;
    DeviceContext dc = 0;
    Rect rect;
    std::uint32_t state = 0;  // ODS_ flags
};

// Every message of a dialog window; nothing means "not handled": the backend's default
// dialog processing runs.
using DialogProcedure =
    std::function<std::optional<LResult>(WindowHandle, MessageId, WParam, LParam)>;

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // Creates the dialog window and its template's controls; WM_INITDIALOG reaches the
    // procedure before this returns. Null when the window cannot be created.
    virtual WindowHandle CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                            WindowHandle owner,
                                            DialogProcedure procedure) = 0;
    // Runs the modal loop (owner disabled) until EndModalLoop; every queued message for
    // the dialog or its controls goes to `preTranslate` first, which returns true when it
    // took the message. Returns the result given to EndModalLoop.
    virtual int RunModalLoop(WindowHandle dialog,
                             const std::function<bool(const WindowMessage&)>& preTranslate) = 0;
    virtual void EndModalLoop(WindowHandle dialog, int result) = 0;
    // The window's default processing of a message (DefWindowProc).
    virtual LResult DefaultProcessing(WindowHandle window, MessageId message, WParam wParam,
                                      LParam lParam) = 0;
    // The dialog manager's (DefDlgProc): it offers the message to the dialog's procedure
    // once more, and does its own part only when the procedure leaves it unhandled.
    virtual LResult DialogManagerProcessing(WindowHandle dialog, MessageId message,
                                            WParam wParam, LParam lParam) = 0;
    // BeginPaint/EndPaint around WM_PAINT.
    virtual DeviceContext BeginPaint(WindowHandle window) = 0;
    virtual void EndPaint(WindowHandle window) = 0;
};

}  // namespace quillo
