#include "platform/win32/Win32DialogTemplate.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace quillo::win32 {
namespace {

// Appends WORDs to a DWORD buffer, keeping track of the half-filled last DWORD.
class TemplateWriter {
public:
    void Word(WORD value) { words_.push_back(value); }
    void Dword(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const std::string& text) {
        // Template strings are UTF-16; the program's texts are in the ANSI code page.
        const int count = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(count > 0 ? count : 1), L'\0');
        if (count > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), count);
        for (wchar_t c : wide) Word(static_cast<WORD>(c));
    }
    void AlignToDword() {
        if (words_.size() % 2 != 0) Word(0);
    }
    std::vector<DWORD> Finish() {
        AlignToDword();
        std::vector<DWORD> dwords(words_.size() / 2);
        std::memcpy(dwords.data(), words_.data(), words_.size() * sizeof(WORD));
        return dwords;
    }

private:
    std::vector<WORD> words_;
};

// The predefined classes' ordinals, shorter than their names; 0 for a class of the
// common controls, which has only its name. Every kind is named, so a new kind is a
// compiler warning here rather than a silent button.
WORD ClassAtom(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::OwnerDrawButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: return 0x0080;
        case ControlKind::Edit: return 0x0081;
        case ControlKind::Static:
        case ControlKind::Icon: return 0x0082;
        case ControlKind::ListBox: return 0x0083;
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo: return 0x0085;
        case ControlKind::HotKey: return 0;
    }
    return 0x0080;  // BUTTON, for a value outside the enumeration
}

}  // namespace

std::vector<DWORD> BuildDialogTemplate(const DialogTemplate& dialogTemplate) {
    TemplateWriter out;
    out.Dword(dialogTemplate.style);
    out.Dword(0);  // extended style
    out.Word(static_cast<WORD>(dialogTemplate.controls.size()));
    out.Word(0);  // x
    out.Word(0);  // y
    out.Word(static_cast<WORD>(dialogTemplate.width));
    out.Word(static_cast<WORD>(dialogTemplate.height));
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Text(dialogTemplate.caption);
    if ((dialogTemplate.style & DS_SETFONT) != 0) {
        out.Word(static_cast<WORD>(dialogTemplate.pointSize));
        out.Text(dialogTemplate.fontName);
    }
    for (const ControlTemplate& control : dialogTemplate.controls) {
        out.AlignToDword();
        out.Dword(ControlKindStyle(control.kind) | control.style);
        out.Dword(0);
        out.Word(static_cast<WORD>(control.x));
        out.Word(static_cast<WORD>(control.y));
        out.Word(static_cast<WORD>(control.width));
        out.Word(static_cast<WORD>(control.height));
        out.Word(static_cast<WORD>(control.id));
        if (const WORD atom = ClassAtom(control.kind); atom != 0) {
            out.Word(0xFFFF);
            out.Word(atom);
        } else {
            out.Text(ControlClassName(control.kind));
        }
        if (control.kind == ControlKind::Icon) {
            // An icon control names its icon resource by ordinal.
            out.Word(0xFFFF);
            out.Word(static_cast<WORD>(std::strtoul(control.text.c_str(), nullptr, 10)));
        } else {
            out.Text(control.text);
        }
        out.Word(0);  // no creation data
    }
    return out.Finish();
}

}  // namespace quillo::win32
