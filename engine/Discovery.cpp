#include "engine/Discovery.h"

#include <algorithm>
#include <cstdio>

#include "engine/RttyOrder.h"
#include "engine/WindowSearch.h"
#include "platform/Dpi.h"
#include "platform/Win32Constants.h"
#include "platform/WindowOrder.h"
#include "store/ContestFile.h"

namespace quillo {
namespace {

WindowHandle ChildOf(WindowSystem& windows, WindowHandle parent, int dockBar, int bar) {
    return windows.GetDlgItem(windows.GetDlgItem(parent, dockBar), bar);
}

// The entry bar docked in the main window, in one of its four dock bars, or floating.
WindowHandle FindEntryBar(WindowSystem& windows, LoggerWindows& logger) {
    const WindowHandle main = logger.mainWindow;
    if (WindowHandle bar = windows.GetDlgItem(main, kEntryBarId)) return bar;
    if (WindowHandle bar = ChildOf(windows, main, kBottomDockBarId, kEntryBarId)) return bar;
    for (int dockBar : {kTopDockBarId, kRightDockBarId, kLeftDockBarId}) {
        if (WindowHandle bar = ChildOf(windows, main, dockBar, kDockedEntryBarId)) return bar;
    }
    logger.floatingEntryFrame = 0;
    RunWindowSearch(windows, WindowSearch::FloatingEntryFrame, logger);
    const WindowHandle frame = logger.floatingEntryFrame;
    if (WindowHandle bar = windows.GetDlgItem(frame, kEntryBarId)) return bar;
    return ChildOf(windows, frame, kFloatingDockBarId, kDockedEntryBarId);
}

RttySavedPositions ReadSavedPositions(const Platform& platform) {
    const ProfileFile ini{platform.profiles, WritelogIniPath(platform.system)};

    RttySavedPositions saved;
    static constexpr const char* kRttyrite[] = {"Rttyrite", "Rttyrite2", "Rttyrite3", "Rttyrite4"};
    static constexpr const char* kScope[] = {"Scope", "Scope2", "Scope3", "Scope4"};
    for (std::size_t i = 0; i < 4; ++i) {
        saved.rttyrites[i] = {ini.ReadInt(kRttyrite[i], "X", 0), ini.ReadInt(kRttyrite[i], "Y", 0)};
        saved.receivers[i] = {ini.ReadInt(kScope[i], "X", 0), ini.ReadInt(kScope[i], "Y", 0)};
    }
    return saved;
}

std::array<WindowHandle, 4> Reordered(const std::array<WindowHandle, 4>& slots,
                                      const std::array<int, 4>& order, int count) {
    std::array<WindowHandle, 4> result = slots;
    for (int i = 0; i < count; ++i) {
        result[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(order[i])];
    }
    return result;
}

WindowHandle MappedSlot(const std::array<WindowHandle, 4>& slots, int slot) {
    return slot >= 0 && slot < 4 ? slots[static_cast<std::size_t>(slot)] : 0;
}

}  // namespace

void FindLoggerWindows(const Platform& platform, LoggerWindows& logger, int scanMode,
                       const std::function<void()>& updateActiveRadio) {
    WindowSystem& windows = platform.windows;
    logger.mainWindow = 0;
    RunWindowSearch(windows, WindowSearch::MainWindow, logger);
    if (logger.mainWindow == 0) return;
    logger.entryBar = FindEntryBar(windows, logger);
    if (updateActiveRadio) updateActiveRadio();
    if (scanMode < 0 || scanMode == 1) {
        logger.rttyKeyboardWindows = {};
        logger.rttyReceiverWindows = {};
        logger.rttyriteWindows = {};
        logger.rttyriteWindowsByRadio = {};
        RunWindowSearch(windows, WindowSearch::RttyWindows, logger);
        OrderRttyWindows(platform, logger);
    }
    // The CW window is not cleared first: a search that misses keeps the last one found.
    if (scanMode < 0 || scanMode == 2) RunWindowSearch(windows, WindowSearch::CwKeyboardWindow, logger);
}

WindowHandle FindWindowByTitlePrefix(const Platform& platform, TitlePrefixSearch& search,
                                     std::string_view prefix) {
    search.found = 0;
    const std::size_t length = std::min(prefix.size(), search.prefix.size() - 1);
    search.prefix.fill('\0');
    prefix.copy(search.prefix.data(), length);
    LoggerWindows unused;
    RunWindowSearch(platform.windows, WindowSearch::TitlePrefix, unused, &search);
    return search.found;
}

void OrderRttyWindows(const Platform& platform, LoggerWindows& logger) {
    int count = 0;
    for (WindowHandle window : logger.rttyKeyboardWindows) count += window != 0 ? 1 : 0;
    if (count < 2) return;

    WindowSystem& windows = platform.windows;
    // The logger saved its positions and placed its keyboard windows in its own
    // coordinates, which differ from this program's on a scaled display when only one of
    // the two is DPI aware: everything compared is read in the logger's.
    const auto loggers = [&](int index) {
        return GetOwnSystemMetrics(windows, logger.rttyKeyboardWindows[0], index);
    };
    RttyScreenMetrics metrics;
    metrics.frame = loggers(kSmCxFrame);
    metrics.offset = loggers(kSmCyCaption) + loggers(kSmCyMenu) + metrics.frame;
    metrics.screenWidth = loggers(kSmCxFullScreen);
    metrics.screenHeight = loggers(kSmCyFullScreen);
    RttyWindowRects rects;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        GetOwnWindowRect(windows, logger.rttyReceiverWindows[i], &rects.receivers[i]);
        GetOwnWindowRect(windows, logger.rttyKeyboardWindows[i], &rects.keyboards[i]);
        GetOwnWindowRect(windows, logger.rttyriteWindows[i], &rects.rttyrites[i]);
    }
    const RttySlotOrders orders =
        MatchRttyWindows(count, rects, ReadSavedPositions(platform), metrics);
    if (orders.receivers) {
        logger.rttyReceiverWindows = Reordered(logger.rttyReceiverWindows, *orders.receivers, count);
    }
    if (orders.keyboards) {
        logger.rttyKeyboardWindows = Reordered(logger.rttyKeyboardWindows, *orders.keyboards, count);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<int> slot = orders.rttyrites[i];
        logger.rttyriteWindowsByRadio[i] = slot ? MappedSlot(logger.rttyriteWindows, *slot) : 0;
    }
}

void SetTuningWindowsOnTop(const Platform& platform, bool onTop) {
    WindowSystem& windows = platform.windows;
    windows.EnumWindows([&](WindowHandle window) {
        // These titles are read through 255 characters.
        const std::string title = ReadWindowText(windows, window, 256);
        if (title != kRttyReceiverTitle && title != "WriteLog CW Receiver" &&
            title != "WriteLog PSK Control" && title != "RTTY Control panel") {
            return true;
        }
        if (onTop) {
            RaiseAboveAll(windows, window);
        } else {
            LowerBelowAll(windows, window);
        }
        return true;
    });
}

WindowHandle RttyKeyboardWindowFor(const LoggerWindows& logger, const ProfileFile& contest,
                                   int radio) {
    return MappedSlot(logger.rttyKeyboardWindows, ReadRttyKeyboardMap(contest, radio));
}

WindowHandle RttyReceiverWindowFor(const LoggerWindows& logger, const ProfileFile& contest,
                                   int radio) {
    return MappedSlot(logger.rttyReceiverWindows, ReadRttyReceiverMap(contest, radio));
}

WindowHandle RttyriteWindowFor(const LoggerWindows& logger, int radio) {
    const std::array<WindowHandle, 4>& matched = logger.rttyriteWindowsByRadio;
    if (const WindowHandle own = MappedSlot(matched, radio)) return own;
    // A window known to be another radio's is never taken for this one's slot.
    const WindowHandle slot = MappedSlot(logger.rttyriteWindows, radio);
    return std::find(matched.begin(), matched.end(), slot) == matched.end() ? slot : 0;
}

}  // namespace quillo
