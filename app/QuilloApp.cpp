#include "app/QuilloApp.h"

#include "app/QuilloDlg.h"

namespace quillo {

bool CQuilloApp::InitInstance() {
    CQuilloDlg panel(platform_);
    panel.DoModal();
    return false;
}

int RunQuillo(const Platform& platform) {
    CQuilloApp(platform).InitInstance();
    return 0;
}

}  // namespace quillo
