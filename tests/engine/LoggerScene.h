// A logger on the simulated desktop, built the way a test reads: a main window, its entry
// bar in one of its places, radios with status texts, and the RTTY and CW windows.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/LoggerWindows.h"
#include "platform/Dpi.h"
#include "platform/sim/SimDesktop.h"

namespace quillo {

enum class Dock { Main, Bottom, Top, Right, Left, Floating, FloatingDockBar };

class LoggerScene {
public:
    explicit LoggerScene(sim::SimDesktop& desk) : desk_(desk) {}

    static constexpr std::uint32_t kProcess = 2;
    // How its windows look: the focused entry window white all over, the others and the
    // bars around them in colours that are not.
    static constexpr Colour kFocusColour = 0x00FFFFFF;
    static constexpr Colour kIdleColour = 0x00D8D0C8;
    static constexpr Colour kFaceColour = 0x00F0F0F0;

    // The title of the frame that holds a floating entry bar.
    std::string frameTitle = "QSO Entry";
    // The logger's DPI awareness. Its windows are placed in its own coordinates, which
    // are the screen's pixels unless it is not DPI aware on a scaled display: there the
    // compositor shows them stretched.
    DpiAwarenessContext awareness = kDpiContextUnaware;
    // The logger's integrity level; nothing: its process cannot be read.
    std::optional<IntegrityLevel> integrityLevel = kIntegrityMedium;
    // Where the main window's corner is, in the logger's coordinates.
    Point mainAt;

    WindowHandle Main(const std::string& title = "cq.wl - WriteLog") {
        main_ = TopLevel("main", title, {mainAt.x, mainAt.y, mainAt.x + 1000, mainAt.y + 700},
                         "Afx:400000");
        Compose(main_);
        return main_;
    }

    // The bar that holds the entry windows, in one of its seven places.
    WindowHandle EntryBar(Dock dock) {
        switch (dock) {
            case Dock::Main:
                return bar_ = Child(main_, "bar", kEntryBarId, "", "Bar", {0, 500, 1000, 600});
            case Dock::Bottom:
                return bar_ = Child(DockBar(main_, kBottomDockBarId), "bar", kEntryBarId, "",
                                    "Bar", {0, 0, 1000, 100});
            case Dock::Top:
                return bar_ = DockedBar(main_, kTopDockBarId);
            case Dock::Right:
                return bar_ = DockedBar(main_, kRightDockBarId);
            case Dock::Left:
                return bar_ = DockedBar(main_, kLeftDockBarId);
            case Dock::Floating:
                return bar_ = Child(Frame(), "bar", kEntryBarId, "", "Bar", {0, 0, 800, 100});
            case Dock::FloatingDockBar:
                return bar_ = DockedBar(Frame(), kFloatingDockBarId);
        }
        return 0;
    }

    // Radio r's entry window and status text; a focused one is white while the logger is
    // in front.
    WindowHandle Radio(int radio, const std::string& status, bool focused) {
        const int x = 10 + 200 * radio;
        const WindowHandle entry = Child(bar_, "entry" + std::to_string(radio),
                                         kFirstEntryWindowId + radio, "", "Edit",
                                         {x, 10, x + 180, 40});
        Child(bar_, "status" + std::to_string(radio), kFirstStatusTextId + radio, status, "Static",
              {x, 50, x + 180, 70});
        SetFocused(entry, focused);
        return entry;
    }

    void SetFocused(WindowHandle entry, bool focused) { focused_[entry] = focused; }

    // A window of the logger's, its rectangle in the logger's coordinates.
    WindowHandle TopLevel(const std::string& name, const std::string& title, const Rect& own,
                          const std::string& className = "Afx") {
        const WindowHandle window = desk_.windows.AddTopLevel(name, title, className, OnScreen(own));
        sim::SimWindow* w = desk_.windows.Find(window);
        w->awareness = awareness;
        w->integrityLevel = integrityLevel;
        w->process = kProcess;
        own_[window] = own;
        return window;
    }

    unsigned OwnDpi() const { return awareness == kDpiContextUnaware ? kBaseDpi : desk_.windows.dpi; }

private:
    Rect OnScreen(const Rect& own) const {
        const auto scale = [&](int v) {
            return MulDivRounded(v, static_cast<int>(desk_.windows.dpi), static_cast<int>(OwnDpi()));
        };
        return {scale(own.left), scale(own.top), scale(own.right), scale(own.bottom)};
    }

    // A child at `own` in its parent's client area, in the logger's coordinates.
    WindowHandle Child(WindowHandle parent, const std::string& name, int id,
                       const std::string& text, const std::string& className, const Rect& own) {
        const Rect& origin = own_[parent];
        const Rect whole{origin.left + own.left, origin.top + own.top, origin.left + own.right,
                         origin.top + own.bottom};
        const Rect screen = OnScreen(whole);
        const Rect parentScreen = desk_.windows.ScreenRect(parent);
        const WindowHandle child = desk_.windows.AddChild(
            parent, name, id, text, className,
            {screen.left - parentScreen.left, screen.top - parentScreen.top,
             screen.right - parentScreen.left, screen.bottom - parentScreen.top});
        own_[child] = whole;
        return child;
    }

    WindowHandle DockBar(WindowHandle parent, int id) {
        return Child(parent, "dock" + std::to_string(id), id, "", "Dock", {0, 500, 1000, 600});
    }
    WindowHandle DockedBar(WindowHandle parent, int dockBarId) {
        return Child(DockBar(parent, dockBarId), "bar", kDockedEntryBarId, "", "Bar",
                     {0, 0, 1000, 100});
    }
    // One floating frame, so that both of its places can hold a bar at once.
    WindowHandle Frame() {
        if (frame_ == 0) {
            frame_ = TopLevel("frame", frameTitle, {0, 700, 800, 820}, "Frame");
            Compose(frame_);
        }
        return frame_;
    }

    // The window's pixels as the compositor shows them: read when the screen is read, so
    // that they follow the focus and the foreground.
    void Compose(WindowHandle window) {
        desk_.graphics.compositor.Add(
            {own_[window], OwnDpi(), desk_.windows.dpi, [this](int x, int y) { return Pixel(x, y); }});
    }

    Colour Pixel(int x, int y) const {
        auto& windows = desk_.windows;
        // An inactive logger shows no entry window with the focus.
        const bool inFront = windows.GetWindowThreadProcessId(windows.GetForegroundWindow()) == kProcess;
        for (const auto& [entry, focused] : focused_) {
            const auto own = own_.find(entry);
            if (windows.Find(entry) == nullptr || !own->second.Contains(x, y)) continue;
            return focused && inFront ? kFocusColour : kIdleColour;
        }
        return kFaceColour;
    }

    sim::SimDesktop& desk_;
    WindowHandle main_ = 0;
    WindowHandle frame_ = 0;
    WindowHandle bar_ = 0;
    std::map<WindowHandle, Rect> own_;  // each window where the logger placed it
    std::map<WindowHandle, bool> focused_;
};

}  // namespace quillo
