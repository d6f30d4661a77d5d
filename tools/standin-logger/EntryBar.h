// The entry bar: for each radio r a status text (control 1200 + r) and an entry window
// (control 1100 + r). The entry window with the focus is white at its top-left pixel.
#pragma once

#include <windows.h>

#include "tools/standin-logger/StandIn.h"

namespace standin {

constexpr int kEntryWindowId = 1100;
constexpr int kStatusTextId = 1200;

// The bar's outer size for a number of radios.
SIZE EntryBarSize(int radios);

// Makes the bar as child `id` of `parent` at x, y, with its entry windows and status texts.
HWND CreateEntryBar(StandIn& standIn, HWND parent, int id, int x, int y);

// Gives the focus to a radio's entry window (-1: to none) and repaints the ones that change.
void SetFocusRadio(StandIn& standIn, int radio);

}  // namespace standin
