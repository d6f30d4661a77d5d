#include "app/AboutDlg.h"

#include "resources/DialogTemplates.h"

namespace quillo {

CAboutDlg::CAboutDlg(const Platform& platform, WindowHandle parent)
    : Dialog(platform, resources::AboutTemplate(), parent) {}

}  // namespace quillo
