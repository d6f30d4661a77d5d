#include "editor/PreviewLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/Dpi.h"

namespace quillo {
namespace {

// Margins between the drawing area and the dialog's edges or the frame.
constexpr std::uint32_t kMargin = 20;

std::uint32_t Span(std::int64_t from, std::int64_t to) {
    return to > from ? static_cast<std::uint32_t>(to - from) : 0;
}

// A typed size to the dialog's scale, rounded as Windows' MulDiv; a size typed beyond
// what fits stays the largest.
std::uint32_t Scaled(std::uint32_t value, unsigned dpi) {
    const std::uint64_t scaled = (std::uint64_t{value} * dpi + kBaseDpi / 2) / kBaseDpi;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(scaled, UINT32_MAX));
}

}  // namespace

std::uint32_t PreviewRows(std::uint32_t typedRows) {
    return static_cast<std::uint32_t>(
        std::clamp(static_cast<std::int32_t>(typedRows), 1, kMaxButtons));
}

PreviewLayout ComputePreviewLayout(const PreviewInput& input) {
    // Left and bottom from the dialog's client area, top and right from the frame.
    const std::uint32_t margin = Scaled(kMargin, input.dpi);
    const std::int32_t left = input.client.left + static_cast<std::int32_t>(margin);
    const std::int32_t top = input.frame.top + static_cast<std::int32_t>(margin);
    const std::uint32_t areaWidth = Span(left, std::int64_t{input.frame.right} - margin);
    const std::uint32_t areaHeight = Span(top, std::int64_t{input.client.bottom} - margin);

    const std::uint32_t count = std::min<std::uint32_t>(input.buttonCount, kMaxButtons);
    const std::uint32_t rows = PreviewRows(input.rows);
    PreviewLayout layout;
    layout.columnCount = count == 0 ? 0 : (count - 1) / rows + 1;
    // Without buttons the pads still get a cell: the Send part, as on the panel.
    const std::uint32_t columns = std::max<std::uint32_t>(layout.columnCount, 1);
    std::uint32_t strips = rows;
    for (const bool ticked : input.padsTicked) strips += ticked ? 1 : 0;

    const std::uint32_t cellWidth = std::min(areaWidth / columns, Scaled(input.width, input.dpi));
    const std::uint32_t cellHeight = std::min(areaHeight / strips, Scaled(input.height, input.dpi));
    const auto cw = static_cast<std::int32_t>(cellWidth);
    const auto ch = static_cast<std::int32_t>(cellHeight);
    const std::int32_t x0 = left + static_cast<std::int32_t>((areaWidth - columns * cellWidth) / 2);
    const std::int32_t y0 = top + static_cast<std::int32_t>((areaHeight - cellHeight * strips) / 2);
    layout.gridRect = {x0, y0, x0 + static_cast<std::int32_t>(columns) * cw,
                       y0 + static_cast<std::int32_t>(strips) * ch};

    for (std::uint32_t i = 0; i < count; ++i) {
        const auto row = static_cast<std::int32_t>(i / columns);
        const auto column = static_cast<std::int32_t>(i % columns);
        layout.buttonRects[i] = {x0 + column * cw, y0 + row * ch, x0 + (column + 1) * cw,
                                 y0 + (row + 1) * ch};
    }
    // Pad A, B, C keep rows rows, rows + 1 and rows + 2 whichever others are on.
    const std::int32_t split = x0 + static_cast<std::int32_t>(columns - 1) * cw;
    for (std::size_t pad = 0; pad < 3; ++pad) {
        if (!input.padsTicked[pad]) continue;
        const std::int32_t padTop = y0 + static_cast<std::int32_t>(rows + pad) * ch;
        layout.padTextRects[pad] = {x0, padTop, split, padTop + ch};
        layout.padSendRects[pad] = {split, padTop, split + cw, padTop + ch};
    }
    return layout;
}

int ButtonAtPoint(const PreviewLayout& layout, std::uint32_t buttonCount, Point point) {
    const std::uint32_t count = std::min<std::uint32_t>(buttonCount, kMaxButtons);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (layout.buttonRects[i].Contains(point.x, point.y)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace quillo
