// A panel button: an owner-drawn push button with a coloured, centred, single-line label.
#pragma once

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace quillo {

class CQuilloButton : public OwnerDrawButton {
public:
    Colour textColour = 0;
    // Its command string cannot work as written: a corner mark that leaves the label be.
    bool marked = false;
    // The monitor's dpi, which the mark is drawn at.
    unsigned dpi = 96;

    // Needs the graphics to draw with; set once by the panel before the first draw.
    void SetGraphics(Graphics& graphics) { graphics_ = &graphics; }
    void DrawItem(const DrawItemInfo& item) override;

private:
    Graphics* graphics_ = nullptr;
};

}  // namespace quillo
