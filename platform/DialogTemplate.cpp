#include "platform/DialogTemplate.h"

#include "platform/Win32Constants.h"

namespace quillo {

const char* ControlClassName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::OwnerDrawButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: return "BUTTON";
        case ControlKind::Edit: return "EDIT";
        case ControlKind::Static:
        case ControlKind::Icon: return "STATIC";
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo: return "COMBOBOX";
        case ControlKind::ListBox: return "LISTBOX";
        case ControlKind::HotKey: return "msctls_hotkey32";
    }
    return "STATIC";
}

std::uint32_t ControlKindStyle(ControlKind kind) {
    const std::uint32_t base = kWsChild | kWsVisible;
    switch (kind) {
        case ControlKind::PushButton: return base | kWsTabStop | kBsPushButton;
        case ControlKind::DefaultPushButton: return base | kWsTabStop | kBsDefPushButton;
        case ControlKind::OwnerDrawButton: return base | kBsOwnerDraw;
        case ControlKind::CheckBox: return base | kWsTabStop | kBsAutoCheckBox;
        case ControlKind::RadioButton: return base | kBsAutoRadioButton;
        case ControlKind::GroupBox: return base | kBsGroupBox;
        case ControlKind::Edit: return base | kWsTabStop | kWsBorder | kEsAutoHScroll;
        case ControlKind::Static: return base | kSsLeft;
        case ControlKind::Icon: return base | kSsIcon;
        case ControlKind::DropDownList: return base | kWsTabStop | kWsVScroll | kCbsDropDownList;
        case ControlKind::DropDownCombo: return base | kWsTabStop | kWsVScroll | kCbsDropDown;
        case ControlKind::ListBox: return base | kWsTabStop | kWsVScroll | kWsBorder | kLbsNotify;
        case ControlKind::HotKey: return base | kWsTabStop | kWsBorder;
    }
    return base;
}

}  // namespace quillo
