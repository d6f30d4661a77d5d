// The About box: the program's name and version, and OK.
#pragma once

#include "platform/Dialog.h"

namespace quillo {

class CAboutDlg : public Dialog {
public:
    CAboutDlg(const Platform& platform, WindowHandle parent);
};

}  // namespace quillo
