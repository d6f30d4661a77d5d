// Quillo.exe: the portable program over the real Win32 backend.
#include "app/QuilloApp.h"
#include "platform/win32/Win32Platform.h"

namespace {

// Windows would show a crash box for an escaped exception; this code ends the program
// quietly and tells a script what happened.
constexpr int kEscapedException = 3;

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        const quillo::win32::Win32Platform platform(instance);
        return quillo::RunQuillo(platform.Get());
    } catch (...) {
        return kEscapedException;
    }
}
