// Where the configuration dialog's preview draws the panel: a grid of buttons filled row
// by row, centred in the area under the preview frame's top, and the scratch pads in
// their fixed rows below the button rows.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Types.h"
#include "store/ContestFile.h"

namespace quillo {

struct PreviewInput {
    Rect frame;   // the preview frame, in the dialog's client coordinates
    Rect client;  // the dialog's client area
    std::uint32_t buttonCount = 0;
    std::uint32_t rows = 0;    // as typed: the panel's own rule applies to it
    std::uint32_t width = 0;   // a cell is at most this wide
    std::uint32_t height = 0;  // and this high
    std::array<bool, 3> padsTicked = {};
    unsigned dpi = 96;  // the dialog's; width, height and the margins are 96-dpi pixels
};

// In the dialog's pixels.
struct PreviewLayout {
    std::uint32_t columnCount = 0;
    Rect gridRect;
    std::array<Rect, kMaxButtons> buttonRects = {};  // valid below the button count
    std::array<Rect, 3> padTextRects = {};            // empty for a pad that is off
    std::array<Rect, 3> padSendRects = {};
};

// The rows the panel will lay out for a typed value, which OK stores as "%d": below 1
// as 1, above 100 as 100. The preview shows the panel the operator will get, and never
// divides by 0.
std::uint32_t PreviewRows(std::uint32_t typedRows);

PreviewLayout ComputePreviewLayout(const PreviewInput& input);

// The first button, in order of number, whose cell holds the point; -1 for none.
int ButtonAtPoint(const PreviewLayout& layout, std::uint32_t buttonCount, Point point);

}  // namespace quillo
