#include "editor/PreviewLayout.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

// The configuration dialog's frame and client area on the simulated desktop: the drawing
// area runs from x 20 to 422 (402 wide) and from y 189 to 379 (190 high).
constexpr Rect kFrame{10, 169, 442, 388};
constexpr Rect kClient{0, 0, 561, 399};

PreviewInput Input(std::uint32_t buttons, std::uint32_t rows, std::uint32_t width = 1000,
                   std::uint32_t height = 1000, std::array<bool, 3> pads = {}) {
    return {kFrame, kClient, buttons, rows, width, height, pads};
}

struct LayoutRow {
    const char* name;
    PreviewInput input;
    std::uint32_t columns;
    Rect grid;
    std::uint32_t probe;  // a button whose cell the row checks
    Rect probeCell;
};

TEST(PreviewLayout, CellsFillTheCentredGridRowByRow) {
    const LayoutRow rows[] = {
        {"five buttons in 2 rows", Input(5, 2), 3, {20, 189, 422, 379}, 3, {20, 284, 154, 379}},
        {"width 60 caps and centres", Input(5, 2, 60), 3, {131, 189, 311, 379}, 4,
         {191, 284, 251, 379}},
        {"height 30 caps and centres", Input(5, 2, 1000, 30), 3, {20, 254, 422, 314}, 2,
         {288, 254, 422, 284}},
        {"pad C alone adds a strip", Input(5, 2, 1000, 1000, {false, false, true}), 3,
         {20, 189, 422, 378}, 0, {20, 189, 154, 252}},
        {"rows 0 lays out one row, as the panel will", Input(5, 0), 5, {21, 189, 421, 379}, 4,
         {341, 189, 421, 379}},
        {"a negative row count typed lays out one row", Input(2, 0xFFFFFFFDu), 2,
         {20, 189, 422, 379}, 1, {221, 189, 422, 379}},
        {"rows above 100 lay out 100", Input(3, 500), 1, {20, 234, 422, 334}, 2,
         {20, 236, 422, 237}},
        {"no buttons keeps one empty column", Input(0, 2), 0, {20, 189, 422, 379}, 0, {}},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        const PreviewLayout layout = ComputePreviewLayout(row.input);
        EXPECT_EQ(layout.columnCount, row.columns);
        EXPECT_EQ(layout.gridRect, row.grid);
        if (row.input.buttonCount > 0) {
            EXPECT_EQ(layout.buttonRects[row.probe], row.probeCell);
        }
    }
}

TEST(PreviewLayout, PadsKeepTheirRowsBelowTheButtonRows) {
    // Rows 2 with only pad C: three strips of 63, pad C in the fifth strip, under the
    // centred block; its Send part is the last column.
    const PreviewLayout onlyC = ComputePreviewLayout(Input(5, 2, 1000, 1000, {false, false, true}));
    EXPECT_EQ(onlyC.padTextRects[2], (Rect{20, 441, 288, 504}));
    EXPECT_EQ(onlyC.padSendRects[2], (Rect{288, 441, 422, 504}));
    EXPECT_GT(onlyC.padTextRects[2].top, onlyC.gridRect.bottom);
    EXPECT_EQ(onlyC.padTextRects[0], Rect{});

    // Without buttons the Send part takes the only cell and the edit part is empty.
    const PreviewLayout empty = ComputePreviewLayout(Input(0, 1, 1000, 1000, {true, false, false}));
    EXPECT_EQ(empty.padSendRects[0], (Rect{20, 284, 422, 379}));
    EXPECT_EQ(empty.padTextRects[0].Width(), 0);
}

TEST(PreviewLayout, AFrameWithNoRoomGivesEmptyCells) {
    const PreviewLayout layout = ComputePreviewLayout({{0, 0, 10, 10}, {0, 0, 10, 10}, 8, 2, 100, 50, {}});
    EXPECT_EQ(layout.columnCount, 4u);
    EXPECT_EQ(layout.buttonRects[7].Width(), 0);
    EXPECT_EQ(layout.buttonRects[7].Height(), 0);
}

TEST(PreviewLayout, APointFindsTheFirstButtonWhoseCellHoldsIt) {
    const PreviewLayout layout = ComputePreviewLayout(Input(5, 2));
    EXPECT_EQ(ButtonAtPoint(layout, 5, {20, 189}), 0);
    EXPECT_EQ(ButtonAtPoint(layout, 5, {154, 189}), 1);  // right and bottom edges are outside
    EXPECT_EQ(ButtonAtPoint(layout, 5, {300, 300}), -1);  // the empty sixth cell
    EXPECT_EQ(ButtonAtPoint(layout, 5, {10, 10}), -1);
}

}  // namespace
}  // namespace quillo
