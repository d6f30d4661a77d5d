// The application object, and the program as its entry point sees it.
#pragma once

#include "platform/Platform.h"

namespace quillo {

class CQuilloApp {
public:
    explicit CQuilloApp(const Platform& platform) : platform_(platform) {}

    // Runs the panel as a modal dialog for the program's whole life; false, so that
    // nothing else runs after it.
    bool InitInstance();

private:
    const Platform& platform_;
};

// Returns the process exit code.
int RunQuillo(const Platform& platform);

}  // namespace quillo
