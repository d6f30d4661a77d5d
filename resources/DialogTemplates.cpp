#include "resources/DialogTemplates.h"

#include "platform/Win32Constants.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/Version.h"

namespace quillo::resources {
namespace {

constexpr int kStaticId = -1;  // IDC_STATIC: a control nobody addresses

}  // namespace

const DialogTemplate& PanelTemplate() {
    // No controls: every button and pad is created at run time and the layout sizes it.
    static const DialogTemplate kPanel{
        kPanelDialog,
        "Quillo",
        kWsPopup | kWsVisible | kWsCaption | kWsSysMenu | kWsMinimizeBox | kDsModalFrame |
            kDsSetFont,
        101,
        28,
        "MS Sans Serif",
        8,
        {},
    };
    return kPanel;
}

const DialogTemplate& AboutTemplate() {
    static const DialogTemplate kAbout{
        kAboutDialog,
        "About Quillo",
        kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont,
        235,
        55,
        "MS Sans Serif",
        8,
        {
            {kStaticId, ControlKind::Icon, "128", 0, 11, 17, 20, 20},
            {kStaticId, ControlKind::Static, "Quillo Writelog Assistant V" QUILLO_VERSION_SHORT, 0,
             42, 7, 124, 14},
            {kStaticId, ControlKind::Static, "Buttons for WriteLog contest operators", 0, 40, 25,
             151, 8},
            {kIdOk, ControlKind::DefaultPushButton, "OK", kWsGroup, 178, 7, 50, 14},
        },
    };
    return kAbout;
}

const DialogTemplate& ConfigurationTemplate() {
    using namespace config;
    using K = ControlKind;
    // The labels of the Commands field and the port lists reach up to the control they
    // name: with the fonts that stand in for MS Sans Serif elsewhere they would be cut.
    static const DialogTemplate kConfiguration{
        kConfigurationDialog,
        "Quillo Configuration",
        kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont,
        374,
        246,
        "MS Sans Serif",
        8,
        {
            {kIdOk, K::DefaultPushButton, "OK", kWsGroup, 303, 17, 50, 14},
            {kIdCancel, K::PushButton, "Cancel", 0, 303, 33, 50, 14},
            {kStaticId, K::GroupBox, "Edit Button", 0, 7, 7, 210, 45},
            {kStaticId, K::Static, "Commands:", 0, 12, 21, 39, 8},
            {kCommands, K::Edit, "", kEsReadOnly, 52, 17, 160, 14},
            {kStaticId, K::Static, "Text", 0, 12, 36, 14, 8},
            {kLabel, K::Edit, "", 0, 52, 33, 55, 14},
            {kNew, K::PushButton, "New", 0, 113, 33, 32, 14},
            {kDelete, K::PushButton, "Delete", kWsDisabled, 150, 33, 32, 14},
            {kColour, K::DropDownCombo, "", kCbsSort, 185, 33, 27, 56},
            {kBrowseContests, K::PushButton, "Browse Contests...", 0, 226, 14, 71, 14},
            {kCommandWizard, K::PushButton, "Command Wizard", kWsDisabled, 227, 31, 70, 14},
            {kReverse, K::CheckBox, "Reverse B/A", 0, 227, 49, 65, 9},
            {kStaticId, K::Static, "A - IBS", 0, 7, 62, 25, 8},
            {kPortA, K::DropDownList, "", 0, 33, 60, 39, 80},
            {kStaticId, K::Static, "B - IBS", 0, 81, 62, 26, 8},
            {kPortB, K::DropDownList, "", 0, 108, 60, 39, 79},
            {kStaticId, K::Static, "Rate", 0, 157, 62, 16, 8},
            {kRate, K::DropDownList, "", 0, 176, 60, 36, 60},
            {kStaticId, K::Static, "A/B Port", 0, 220, 62, 31, 8},
            {kPortAB, K::DropDownList, "", 0, 252, 60, 39, 94},
            // The selected button's hotkey, in the free band above the preview.
            {kStaticId, K::Static, "Hotkey", 0, 7, 85, 25, 8},
            {kHotkey, K::HotKey, "", 0, 33, 82, 80, 14},
            {kStaticId, K::Static, "Press the chord for the selected button", 0, 119, 85, 170, 8},
            {kPreviewFrame, K::Static, "", kSsBlackFrame | kSsSunken, 7, 104, 288, 135},
            {kRows, K::Edit, "", 0, 301, 58, 29, 14},
            {kStaticId, K::Static, "Rows", 0, 345, 61, 22, 8},
            {kWidth, K::Edit, "", 0, 301, 78, 29, 14},
            {kStaticId, K::Static, "Width", 0, 345, 81, 22, 8},
            {kHeight, K::Edit, "", 0, 301, 98, 29, 14},
            {kStaticId, K::Static, "Height", 0, 345, 101, 22, 8},
            {kFont, K::PushButton, "Font", 0, 301, 118, 50, 14},
            {kXStart, K::Edit, "", 0, 301, 138, 29, 14},
            {kStaticId, K::Static, "X Start", 0, 345, 141, 22, 8},
            {kYStart, K::Edit, "", 0, 301, 158, 29, 14},
            {kStaticId, K::Static, "Y Start", 0, 345, 161, 22, 8},
            {kPadA, K::CheckBox, "Scratch Pad A", 0, 301, 179, 66, 10},
            {kPadB, K::CheckBox, "Scratch Pad B", 0, 301, 189, 66, 10},
            {kPadC, K::CheckBox, "Scratch Pad C", 0, 301, 198, 66, 10},
            {kOnTop, K::CheckBox, "On Top", 0, 301, 216, 39, 10},
            {kRightClick, K::CheckBox, "Right Click", 0, 301, 229, 48, 10},
        },
    };
    return kConfiguration;
}

const DialogTemplate& CommandWizardTemplate() {
    using namespace wizard;
    using K = ControlKind;
    constexpr std::uint32_t kList = kLbsSort | kLbsNoIntegralHeight;
    static const DialogTemplate kWizard{
        kCommandWizardDialog,
        "Command Wizard",
        kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont,
        301,
        165,
        "MS Sans Serif",
        8,
        {
            {kStaticId, K::Static, "Function Keys", kSsCenter, 7, 7, 51, 8},
            {kFunctionKeys, K::ListBox, "", kList, 7, 19, 51, 75},
            {kStaticId, K::Static, "Menu Commands", kSsCenter, 76, 7, 99, 8},
            {kMenuCommands, K::ListBox, "", kList, 76, 19, 99, 75},
            {kStaticId, K::Static, "Macros", kSsCenter, 195, 7, 99, 8},
            {kMacros, K::ListBox, "", kList, 195, 19, 99, 75},
            {kStaticId, K::Static, "Double Click above to Enter the Code", kSsCenter, 87, 100, 127, 8},
            {kCommands, K::Edit, "", 0, 31, 119, 239, 14},
            {kIdOk, K::DefaultPushButton, "OK", kWsGroup, 72, 144, 50, 14},
            {kIdCancel, K::PushButton, "Cancel", 0, 178, 144, 50, 14},
        },
    };
    return kWizard;
}

}  // namespace quillo::resources
