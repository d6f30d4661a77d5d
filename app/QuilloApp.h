// The program as the entry point sees it: run Quillo on a platform until it ends.
#pragma once

#include "platform/Platform.h"

namespace quillo {

// Returns the process exit code.
int RunQuillo(const Platform& platform);

}  // namespace quillo
