#include "app/PanelLayout.h"

#include <algorithm>

#include "platform/Dpi.h"

namespace quillo {

PanelLayoutResult ComputePanelLayout(const PanelLayoutInput& input) {
    const unsigned rows = std::clamp(input.rows, 1u, 100u);
    const int width = ScaleToDpi(std::clamp(input.buttonWidth, 0, kMaxButtonSize), input.dpi);
    const int height = ScaleToDpi(std::clamp(input.buttonHeight, 0, kMaxButtonSize), input.dpi);

    PanelLayoutResult result;
    result.columns = (input.buttonCount + rows - 1) / rows;
    const int columns = static_cast<int>(result.columns);
    for (unsigned i = 0; i < input.buttonCount; ++i) {
        const int row = static_cast<int>(i / result.columns);
        const int column = static_cast<int>(i % result.columns);
        result.buttons.push_back({column * width, row * height, (column + 1) * width,
                                  (row + 1) * height});
    }

    int padRows = 0;
    result.padsShown = input.operatingMode != 3;
    if (result.padsShown) {
        // Each pad keeps its own row whether or not the pads before it are on; the
        // window grows by one row for each pad that is on.
        // With no column for an edit the Send button takes the row's only cell.
        const int editWidth = std::max(columns - 1, 0) * width;
        for (int pad = 0; pad < 3; ++pad) {
            const int y = (static_cast<int>(rows) + pad) * height;
            result.pads[static_cast<std::size_t>(pad)] = {
                {editWidth, y, editWidth + width, y + height}, {0, y, editWidth, y + height}};
            padRows += input.scratchPadOn[static_cast<std::size_t>(pad)] ? 1 : 0;
        }
    }
    result.contentWidth = width * columns;
    result.contentHeight = (static_cast<int>(rows) + padRows) * height;
    return result;
}

}  // namespace quillo
