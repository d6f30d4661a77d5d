// A logger on the simulated desktop, built the way a test reads: a main window, its entry
// bar in one of its places, radios with status texts, and the RTTY and CW windows.
#pragma once

#include <optional>
#include <string>

#include "engine/LoggerWindows.h"
#include "platform/sim/SimDesktop.h"

namespace quillo {

enum class Dock { Main, Bottom, Top, Right, Left, Floating, FloatingDockBar };

class LoggerScene {
public:
    explicit LoggerScene(sim::SimDesktop& desk) : desk_(desk) {}

    // The title of the frame that holds a floating entry bar.
    std::string frameTitle = "QSO Entry";
    // The logger's DPI awareness; its windows' rectangles are given on the screen, in
    // physical pixels.
    DpiAwarenessContext awareness = kDpiContextUnaware;
    // The logger's integrity level; nothing: its process cannot be read.
    std::optional<IntegrityLevel> integrityLevel = kIntegrityMedium;

    WindowHandle Main(const std::string& title = "cq.wl - WriteLog") {
        main_ = Owned(desk_.windows.AddTopLevel("main", title, "Afx:400000", {0, 0, 1000, 700}));
        return main_;
    }

    // The bar that holds the entry windows, in one of its seven places.
    WindowHandle EntryBar(Dock dock) {
        auto& w = desk_.windows;
        switch (dock) {
            case Dock::Main:
                return bar_ = w.AddChild(main_, "bar", kEntryBarId, "", "Bar", {0, 500, 1000, 600});
            case Dock::Bottom:
                return bar_ = w.AddChild(DockBar(main_, kBottomDockBarId), "bar", kEntryBarId, "",
                                         "Bar", {0, 0, 1000, 100});
            case Dock::Top:
                return bar_ = DockedBar(main_, kTopDockBarId);
            case Dock::Right:
                return bar_ = DockedBar(main_, kRightDockBarId);
            case Dock::Left:
                return bar_ = DockedBar(main_, kLeftDockBarId);
            case Dock::Floating:
                return bar_ = w.AddChild(Frame(), "bar", kEntryBarId, "", "Bar", {0, 0, 800, 100});
            case Dock::FloatingDockBar:
                return bar_ = DockedBar(Frame(), kFloatingDockBarId);
        }
        return 0;
    }

    // Radio r's entry window and status text; a focused one is white at its corner.
    WindowHandle Radio(int radio, const std::string& status, bool focused) {
        auto& w = desk_.windows;
        const int x = 10 + 200 * radio;
        const WindowHandle entry = w.AddChild(bar_, "entry" + std::to_string(radio),
                                              kFirstEntryWindowId + radio, "", "Edit",
                                              {x, 10, x + 180, 40});
        w.AddChild(bar_, "status" + std::to_string(radio), kFirstStatusTextId + radio, status,
                   "Static", {x, 50, x + 180, 70});
        SetFocused(entry, focused);
        return entry;
    }

    void SetFocused(WindowHandle entry, bool focused) {
        const Rect rect = desk_.windows.ScreenRect(entry);
        desk_.graphics.SetScreenPixel(rect.left, rect.top, focused ? 0xFFFFFF : 0xF0F0F0);
    }

    WindowHandle TopLevel(const std::string& name, const std::string& title, const Rect& rect,
                          const std::string& className = "Afx") {
        return Owned(desk_.windows.AddTopLevel(name, title, className, rect));
    }

private:
    WindowHandle DockBar(WindowHandle parent, int id) {
        return desk_.windows.AddChild(parent, "dock" + std::to_string(id), id, "", "Dock",
                                      {0, 500, 1000, 600});
    }
    WindowHandle DockedBar(WindowHandle parent, int dockBarId) {
        return desk_.windows.AddChild(DockBar(parent, dockBarId), "bar", kDockedEntryBarId, "",
                                      "Bar", {0, 0, 1000, 100});
    }
    // One floating frame, so that both of its places can hold a bar at once.
    WindowHandle Frame() {
        if (frame_ == 0) {
            frame_ = Owned(desk_.windows.AddTopLevel("frame", frameTitle, "Frame", {0, 700, 800, 820}));
        }
        return frame_;
    }

    WindowHandle Owned(WindowHandle window) {
        desk_.windows.Find(window)->awareness = awareness;
        desk_.windows.Find(window)->integrityLevel = integrityLevel;
        return window;
    }

    sim::SimDesktop& desk_;
    WindowHandle main_ = 0;
    WindowHandle frame_ = 0;
    WindowHandle bar_ = 0;
};

}  // namespace quillo
