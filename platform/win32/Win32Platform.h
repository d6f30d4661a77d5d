// The real backend: one object per concern, owned here, handed out as the platform
// the portable code runs on. It lives as long as the program runs.
#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32CommonDialogs.h"
#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32Graphics.h"
#include "platform/win32/Win32ProfileFiles.h"
#include "platform/win32/Win32SerialPorts.h"
#include "platform/win32/Win32SystemServices.h"
#include "platform/win32/Win32WindowSystem.h"

namespace quillo::win32 {

class Win32Platform {
public:
    // `module` is the program's own: its resources and the owner of its windows.
    explicit Win32Platform(HINSTANCE module);
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    const Platform& Get() const { return platform_; }

private:
    Win32WindowSystem windows_;
    Win32Graphics graphics_;
    Win32ProfileFiles profiles_;
    Win32SystemServices system_;
    Win32Clipboard clipboard_;
    Win32SerialPorts serial_;
    Win32CommonDialogs dialogs_;
    Win32DialogHost dialogHost_;
    Platform platform_;
};

}  // namespace quillo::win32
