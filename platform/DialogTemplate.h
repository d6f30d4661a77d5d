// Dialog templates as data: both backends build a dialog's window and its controls from
// one description (the win32 backend as an in-memory DLGTEMPLATE).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillo {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    OwnerDrawButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Edit,
    Static,
    Icon,
    DropDownList,   // a combo box whose field only shows the chosen entry
    DropDownCombo,  // a combo box with an edit field
    ListBox,
    HotKey,  // the system's hotkey control: the user presses the chord it records
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::string text;  // for an icon control, the icon resource's decimal id
    std::uint32_t style = 0;  // beyond what the kind implies (WS_CHILD | WS_VISIBLE ...)
    int x = 0;                // dialog units
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DialogTemplate {
    unsigned id = 0;
    std::string caption;
    std::uint32_t style = 0;
    int width = 0;  // dialog units
    int height = 0;
    std::string fontName;
    int pointSize = 0;
    std::vector<ControlTemplate> controls;
};

// The window class and the styles a control of this kind is created with.
const char* ControlClassName(ControlKind kind);
std::uint32_t ControlKindStyle(ControlKind kind);

}  // namespace quillo
