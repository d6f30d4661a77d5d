#include "tools/standin-logger/StartedByCheck.h"

#include <windows.h>

#include <cstring>

namespace standin {

bool StartedByCheck() {
    // Room for the value and one character more, so a longer value never matches.
    char value[sizeof kStartValue + 1] = {};
    const DWORD length = GetEnvironmentVariableA(kStartVariable, value, sizeof value);
    return length == sizeof kStartValue - 1 && std::strcmp(value, kStartValue) == 0;
}

}  // namespace standin
