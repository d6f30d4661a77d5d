// Dialogs over user32: in-memory templates, a dialog procedure that forwards to the
// portable class, and the modal loop that gives the class the first look at each message.
#pragma once

#include <map>

#include "platform/DialogHost.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

class Win32DialogHost final : public DialogHost {
public:
    // `module` holds the icons that templates name.
    explicit Win32DialogHost(HINSTANCE module) : module_(module) {}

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

private:
    HINSTANCE module_;
    std::map<HWND, PAINTSTRUCT> paints_;
};

}  // namespace quillo::win32
