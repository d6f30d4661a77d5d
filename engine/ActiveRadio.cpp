#include "engine/ActiveRadio.h"

#include <string>

#include "engine/CivFrame.h"
#include "engine/WindowSearch.h"
#include "platform/Dpi.h"
#include "platform/Win32Constants.h"
#include "store/Numbers.h"

namespace quillo {
namespace {

// Status texts are read through 32 characters: frequency and mode fit in far fewer.
constexpr int kStatusBuffer = 32;
// The logger needs a moment in the foreground before its focus shows on the screen.
constexpr unsigned kForegroundPause = 50;
constexpr Colour kWhite = 0x00FFFFFF;

void SendFrame(const Platform& platform, SerialHandle port, std::string_view statusText) {
    if (port == kInvalidSerial) return;
    const std::optional<CivFrame> frame = BuildCivFrame(statusText);
    if (!frame) return;
    std::size_t written = 0;
    platform.serial.WriteFile(port, frame->data(), frame->size(), &written);
}

}  // namespace

int OperatingModeOf(std::string_view statusText) {
    if (statusText.find("CW") != std::string_view::npos) return kModeCw;
    if (statusText.find("FSK") != std::string_view::npos) return kModeRtty;
    return kModePhone;
}

namespace {

// Sends radios 0 and 1's frequencies and, when asked to, finds the radio whose entry
// window shows the focus: it sets the mode, the title and the DTR line.
int ScanRadios(const Platform& platform, const LoggerWindows& logger, const RadioPorts& ports,
               const ActiveRadioTarget& target, bool readFocus) {
    WindowSystem& windows = platform.windows;
    // The focus shows as a white corner on the screen, not in the logger's window: a
    // window covering the corner decides what is read.
    const DeviceContext screen = readFocus ? platform.graphics.GetScreenDC() : 0;
    int found = -1;
    for (int radio = 0; radio < 4; ++radio) {
        const WindowHandle entry = windows.GetDlgItem(logger.entryBar, kFirstEntryWindowId + radio);
        if (entry == 0) break;
        char buffer[kStatusBuffer] = {};
        windows.GetDlgItemTextA(logger.entryBar, kFirstStatusTextId + radio, buffer, sizeof buffer);
        const std::string status(buffer, std::char_traits<char>::length(buffer));
        if (ReadLeadingInt32(status, 10).value == 0) continue;
        if (radio == 0) SendFrame(platform, ports.portA, status);
        if (radio == 1) SendFrame(platform, ports.portB, status);
        if (!readFocus) continue;
        // A corner that cannot be read shows no focus.
        Point corner;
        if (!GetCornerPixelOnScreen(windows, entry, &corner)) continue;
        if (platform.graphics.GetPixel(screen, corner.x, corner.y) != kWhite) continue;
        if (target.operatingMode != nullptr) *target.operatingMode = OperatingModeOf(status);
        windows.SetWindowTextA(target.panel, status);
        found = radio;
        if (ports.portAB != kInvalidSerial) {
            const bool assert = (radio == 0) != ports.reverseAB;
            platform.serial.EscapeCommFunction(ports.portAB, assert ? kSetDtr : kClrDtr);
        }
    }
    if (!readFocus) return found;
    platform.graphics.ReleaseScreenDC(screen);
    if (found < 0) {
        windows.SetWindowTextA(target.panel, "No Entry Window");
        return 0;
    }
    return found;
}

}  // namespace

int UpdateActiveRadio(const Platform& platform, const LoggerWindows& logger,
                      const RadioPorts& ports, const ActiveRadioTarget& target) {
    platform.windows.SetForegroundWindow(logger.mainWindow);
    // With no logger found nothing came forward, and no focus is on its way to the screen.
    if (logger.mainWindow != 0) platform.system.Sleep(kForegroundPause);
    return ScanRadios(platform, logger, ports, target, true);
}

void PollActiveRadio(const Platform& platform, const LoggerWindows& logger,
                     const RadioPorts& ports, const ActiveRadioTarget& target) {
    WindowSystem& windows = platform.windows;
    // A logger that is gone has no focus to show, and one in front shows it already;
    // any other program in front keeps the keyboard, and Windows would refuse the
    // logger the foreground anyway.
    const std::uint32_t loggerProcess = windows.GetWindowThreadProcessId(logger.mainWindow);
    const bool readFocus =
        loggerProcess == 0 ||
        loggerProcess == windows.GetWindowThreadProcessId(windows.GetForegroundWindow());
    ScanRadios(platform, logger, ports, target, readFocus);
}

}  // namespace quillo
