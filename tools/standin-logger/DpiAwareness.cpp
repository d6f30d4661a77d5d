#include "tools/standin-logger/DpiAwareness.h"

#include <windows.h>

namespace standin {
namespace {

// DPI_AWARENESS_CONTEXT values and DPI_AWARENESS levels of the Windows 10 SDK, named here
// because the functions that take them are looked up at run time.
using Context = HANDLE;
const Context kPerMonitorAwareV2 = reinterpret_cast<Context>(static_cast<INT_PTR>(-4));
constexpr int kUnaware = 0;
constexpr int kSystemAware = 1;
constexpr int kPerMonitorAware = 2;

using SetProcessContextFn = BOOL(WINAPI*)(Context);
using GetThreadContextFn = Context(WINAPI*)();
using GetAwarenessFn = int(WINAPI*)(Context);
using ContextsEqualFn = BOOL(WINAPI*)(Context, Context);
using SetThreadContextFn = Context(WINAPI*)(Context);
using GetWindowContextFn = Context(WINAPI*)(HWND);
using SetProcessAwareFn = BOOL(WINAPI*)();
using IsProcessAwareFn = BOOL(WINAPI*)();

template <typename Function>
Function User32(const char* name) {
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    return user32 == nullptr ? nullptr
                             : reinterpret_cast<Function>(
                                   reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

void DeclareDpiAware() {
    if (const auto set = User32<SetProcessContextFn>("SetProcessDpiAwarenessContext")) {
        if (set(kPerMonitorAwareV2)) return;
    }
    if (const auto set = User32<SetProcessAwareFn>("SetProcessDPIAware")) set();
}

std::string DpiAwarenessName() {
    const auto getContext = User32<GetThreadContextFn>("GetThreadDpiAwarenessContext");
    const auto getAwareness = User32<GetAwarenessFn>("GetAwarenessFromDpiAwarenessContext");
    if (getContext != nullptr && getAwareness != nullptr) {
        const Context context = getContext();
        switch (getAwareness(context)) {
            case kUnaware: return "DPI-UNAWARE";
            case kSystemAware: return "DPI-SYSTEM-AWARE";
            case kPerMonitorAware: {
                const auto equal = User32<ContextsEqualFn>("AreDpiAwarenessContextsEqual");
                return equal != nullptr && equal(context, kPerMonitorAwareV2)
                           ? "DPI-PER-MONITOR-AWARE-V2"
                           : "DPI-PER-MONITOR-AWARE";
            }
            default: break;
        }
    }
    const auto isAware = User32<IsProcessAwareFn>("IsProcessDPIAware");
    return isAware != nullptr && isAware() ? "DPI-SYSTEM-AWARE" : "DPI-UNAWARE";
}

ThreadDpiContext::ThreadDpiContext(void* context) {
    const auto set = User32<SetThreadContextFn>("SetThreadDpiAwarenessContext");
    if (set != nullptr && context != nullptr) previous_ = set(context);
}

ThreadDpiContext::~ThreadDpiContext() {
    if (previous_ == nullptr) return;
    if (const auto set = User32<SetThreadContextFn>("SetThreadDpiAwarenessContext")) set(previous_);
}

DisplayPixels::DisplayPixels() : ThreadDpiContext(kPerMonitorAwareV2) {}

PixelsOf::PixelsOf(HWND window)
    : ThreadDpiContext([window]() -> void* {
          const auto get = User32<GetWindowContextFn>("GetWindowDpiAwarenessContext");
          return get != nullptr ? get(window) : nullptr;
      }()) {}

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen == nullptr ? 0 : GetDeviceCaps(screen, LOGPIXELSX);
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace standin
