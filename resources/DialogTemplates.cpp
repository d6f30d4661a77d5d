#include "resources/DialogTemplates.h"

#include "platform/Win32Constants.h"
#include "resources/ResourceIds.h"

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
            {kStaticId, ControlKind::Static, "Quillo Writelog Assistant V4.2", 0, 42, 7, 124, 14},
            {kStaticId, ControlKind::Static, "Buttons for WriteLog contest operators", 0, 40, 25,
             151, 8},
            {kIdOk, ControlKind::DefaultPushButton, "OK", kWsGroup, 178, 7, 50, 14},
        },
    };
    return kAbout;
}

}  // namespace quillo::resources
