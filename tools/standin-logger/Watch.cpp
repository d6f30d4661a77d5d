#include "tools/standin-logger/Watch.h"

#include <commctrl.h>

#include <algorithm>

#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

constexpr UINT_PTR kWatchId = 1;

LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
    Watched& watched = *reinterpret_cast<Watched*>(data);
    StandIn& standIn = *watched.standIn;
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, WatchProc, kWatchId);
        std::erase_if(standIn.watched, [&](const auto& w) { return w.get() == &watched; });
        return DefSubclassProc(window, message, wParam, lParam);
    }
    if (IsJournaled(window, message, wParam, lParam)) {
        standIn.journal.Write(watched.role, message, wParam, lParam);
    }
    if (watched.handler != nullptr && watched.handler(standIn, window, message, wParam, lParam)) {
        return 0;
    }
    if (IsMenuKey(message, wParam)) return 0;
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void Watch(StandIn& standIn, HWND window, std::string role, Handler handler) {
    if (window == nullptr) return;
    standIn.watched.push_back(
        std::make_unique<Watched>(Watched{&standIn, window, std::move(role), handler}));
    SetWindowSubclass(window, WatchProc, kWatchId,
                      reinterpret_cast<DWORD_PTR>(standIn.watched.back().get()));
}
void UnwatchAll(StandIn& standIn) {
    for (const auto& watched : standIn.watched) {
        RemoveWindowSubclass(watched->window, WatchProc, kWatchId);
    }
    standIn.watched.clear();
}

// Here, where Watched is complete, so that the record can own its entries.
StandIn::StandIn() = default;
StandIn::~StandIn() = default;

}  // namespace standin
