#include "platform/win32/Win32DialogHost.h"

#include <memory>
#include <optional>

#include "platform/win32/Win32DialogTemplate.h"

namespace quillo::win32 {
namespace {

// What a dialog window carries in its user data, from WM_INITDIALOG to WM_NCDESTROY.
struct DialogState {
    DialogProcedure procedure;
    bool adopted = false;  // the window owns the state and frees it when destroyed
    bool ended = false;
    int result = 0;
    HWND disabledOwner = nullptr;  // enabled again before the dialog hides
};

// The owner must be enabled before the dialog hides, or Windows finds no window to hand
// the activation to and the owner is left without the keyboard.
void EnableOwner(DialogState& state) {
    if (state.disabledOwner != nullptr) EnableWindow(state.disabledOwner, TRUE);
    state.disabledOwner = nullptr;
}

DialogState* StateOf(HWND window) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// A dialog procedure answers these in its return value instead of DWLP_MSGRESULT.
bool ReturnsValueDirectly(UINT message) {
    switch (message) {
        case WM_INITDIALOG:
        case WM_QUERYDRAGICON:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
            return true;
        default:
            return false;
    }
}

std::optional<LResult> Forward(DialogState& state, HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam) {
    if (message != WM_DRAWITEM) {
        return state.procedure(ToOpaque(window), message, wParam, lParam);
    }
    // The portable code reads owner-draw requests in its own terms.
    const auto& native = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    DrawItemInfo item{static_cast<int>(native.CtlID), ToOpaque(native.hwndItem),
                      ToOpaque(native.hDC), FromRECT(native.rcItem), native.itemState};
    return state.procedure(ToOpaque(window), message, wParam, reinterpret_cast<LPARAM>(&item));
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* state = reinterpret_cast<DialogState*>(lParam);
        state->adopted = true;
        SetWindowLongPtrA(window, GWLP_USERDATA, lParam);
    }
    DialogState* state = StateOf(window);
    if (state == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete state;
        return FALSE;
    }
    std::optional<LResult> result;
    try {
        result = Forward(*state, window, message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind through user32: the message counts as not handled.
        result.reset();
    }
    if (!result) return FALSE;
    if (ReturnsValueDirectly(message)) return static_cast<INT_PTR>(*result);
    SetWindowLongPtrA(window, DWLP_MSGRESULT, *result);
    return TRUE;
}

}  // namespace

WindowHandle Win32DialogHost::CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                 WindowHandle owner,
                                                 DialogProcedure procedure) {
    const std::vector<DWORD> bytes = BuildDialogTemplate(dialogTemplate);
    auto state = std::make_unique<DialogState>();
    state->procedure = std::move(procedure);
    DialogState* raw = state.get();
    const HWND window = CreateDialogIndirectParamA(
        module_, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()), ToHwnd(owner), DialogProc,
        reinterpret_cast<LPARAM>(raw));
    // Once WM_INITDIALOG has run the window owns the state, even if creation then failed.
    if (raw->adopted) state.release();
    return ToOpaque(window);
}

int Win32DialogHost::RunModalLoop(
    WindowHandle dialog, const std::function<bool(const WindowMessage&)>& preTranslate) {
    const HWND window = ToHwnd(dialog);
    DialogState* state = StateOf(window);
    if (state == nullptr) return -1;
    const HWND owner = GetWindow(window, GW_OWNER);
    if (owner != nullptr && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        state->disabledOwner = owner;
    }
    if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    while (!state->ended) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            // WM_QUIT belongs to an outer loop: leave, and leave it in the queue for it.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        const bool ours = message.hwnd == window || IsChild(window, message.hwnd);
        bool taken = false;
        if (ours) {
            try {
                taken = preTranslate(WindowMessage{ToOpaque(message.hwnd), message.message,
                                                   message.wParam, message.lParam});
            } catch (...) {
                taken = false;
            }
        }
        if (taken || IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    EnableOwner(*state);
    return state->result;
}

void Win32DialogHost::EndModalLoop(WindowHandle dialog, int result) {
    const HWND window = ToHwnd(dialog);
    DialogState* state = StateOf(window);
    if (state == nullptr || state->ended) return;
    state->ended = true;
    state->result = result;
    EnableOwner(*state);
    ShowWindow(window, SW_HIDE);
    PostMessageA(window, WM_NULL, 0, 0);  // wakes the loop
}

LResult Win32DialogHost::DefaultProcessing(WindowHandle window, MessageId message,
                                           WParam wParam, LParam lParam) {
    return DefWindowProcA(ToHwnd(window), message, wParam, lParam);
}

LResult Win32DialogHost::DialogManagerProcessing(WindowHandle dialog, MessageId message,
                                                 WParam wParam, LParam lParam) {
    return DefDlgProcA(ToHwnd(dialog), message, wParam, lParam);
}

DeviceContext Win32DialogHost::BeginPaint(WindowHandle window) {
    PAINTSTRUCT& paint = paints_[ToHwnd(window)];
    return ToOpaque(::BeginPaint(ToHwnd(window), &paint));
}

void Win32DialogHost::EndPaint(WindowHandle window) {
    const auto found = paints_.find(ToHwnd(window));
    if (found == paints_.end()) return;
    ::EndPaint(found->first, &found->second);
    paints_.erase(found);
}

}  // namespace quillo::win32
