#include "engine/WindowSearch.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quillo {
namespace {

// Titles and class names are compared through 128 characters, as the logger's own
// windows never need more.
constexpr int kTextBuffer = 128;

// Stores the window in the first free slot; false when all four are taken.
bool StoreInFreeSlot(std::array<WindowHandle, 4>& slots, WindowHandle window) {
    for (WindowHandle& slot : slots) {
        if (slot == 0) {
            slot = window;
            return true;
        }
    }
    return false;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// One window against one search; false stops the enumeration.
bool Visit(WindowSystem& windows, WindowSearch search, WindowHandle window,
           LoggerWindows& logger, TitlePrefixSearch* titleSearch) {
    if (search == WindowSearch::CwKeyboardWindow) {
        if (ReadClassName(windows, window, kTextBuffer) != kCwKeyboardClass) return true;
        logger.cwKeyboardWindow = window;
        return false;
    }
    const std::string title = ReadWindowText(windows, window, kTextBuffer);
    if (title.empty()) return true;  // an unreadable title matches nothing
    switch (search) {
        case WindowSearch::MainWindow:
            if (title.find(kMainWindowTitlePart) == std::string::npos) return true;
            logger.mainWindow = window;
            return false;
        case WindowSearch::RttyWindows:
            if (title == kRttyKeyboardTitle) {
                return StoreInFreeSlot(logger.rttyKeyboardWindows, window);
            }
            if (title == kRttyReceiverTitle) {
                return StoreInFreeSlot(logger.rttyReceiverWindows, window);
            }
            // " - Rttyrite" alone (11 characters) names no Rttyrite window.
            if (title.size() >= 12 && EndsWith(title, kRttyriteTitleEnd)) {
                return StoreInFreeSlot(logger.rttyriteWindows, window);
            }
            return true;
        case WindowSearch::TitlePrefix: {
            if (titleSearch == nullptr) return false;
            const std::string_view prefix(titleSearch->prefix.data());
            if (std::string_view(title).substr(0, prefix.size()) != prefix) return true;
            titleSearch->found = window;
            return false;
        }
        case WindowSearch::FloatingEntryFrame:
            if (title != "Qso Entry" && title != "QSO Entry") return true;
            logger.floatingEntryFrame = window;
            return false;
        default:
            return true;
    }
}

std::string ReadThrough(int (WindowSystem::*read)(WindowHandle, char*, int), WindowSystem& windows,
                        WindowHandle window, int bufferSize) {
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize), '\0');
    const int count = (windows.*read)(window, buffer.data(), bufferSize);
    if (count <= 0) return {};
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(std::min(count, bufferSize - 1)));
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace

std::string ReadWindowText(WindowSystem& windows, WindowHandle window, int bufferSize) {
    return ReadThrough(&WindowSystem::GetWindowTextA, windows, window, bufferSize);
}

std::string ReadClassName(WindowSystem& windows, WindowHandle window, int bufferSize) {
    return ReadThrough(&WindowSystem::GetClassNameA, windows, window, bufferSize);
}

void RunWindowSearch(WindowSystem& windows, WindowSearch search, LoggerWindows& logger,
                     TitlePrefixSearch* titleSearch) {
    windows.EnumWindows([&](WindowHandle window) {
        return Visit(windows, search, window, logger, titleSearch);
    });
}

}  // namespace quillo
