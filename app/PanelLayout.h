// The panel's geometry as plain arithmetic: a grid of equal buttons filled row by row,
// the scratch-pad rows under it at fixed places, and the client area exactly the content.
#pragma once

#include <array>
#include <vector>

#include "platform/Types.h"

namespace quillo {

struct PanelLayoutInput {
    unsigned buttonCount = 0;
    unsigned rows = 1;  // taken as 1 to 100, like the contest file's reader
    int buttonWidth = 0;   // 96-dpi pixels, as the contest file holds them
    int buttonHeight = 0;
    std::array<bool, 3> scratchPadOn = {};
    int operatingMode = 1;  // 3 (phone) hides the pads
    unsigned dpi = 96;      // the monitor's: every cell is scaled alike, so the grid stays even
};

struct ScratchPadPlace {
    Rect send;
    Rect edit;
};

// In the monitor's pixels.
struct PanelLayoutResult {
    unsigned columns = 0;
    std::vector<Rect> buttons;          // button i's rectangle in the client area
    bool padsShown = false;
    std::array<ScratchPadPlace, 3> pads{};  // all zero when hidden
    int contentWidth = 0;
    int contentHeight = 0;
};

// Sizes outside 0..kMaxButtonSize are brought inside it, so that no product overflows.
inline constexpr int kMaxButtonSize = 4096;

PanelLayoutResult ComputePanelLayout(const PanelLayoutInput& input);

}  // namespace quillo
