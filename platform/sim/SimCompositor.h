// How the desktop's compositor shows another program's windows on the screen. A program
// that is not DPI aware draws at 96 dpi, and on a display of a larger scale "Windows will
// bitmap stretch the application to the expected physical size. This results in the
// application appearing blurry" (High DPI Desktop Application Development on Windows).
// So one screen pixel mixes the program's pixels it covers, here as a bilinear filter
// does; near the corner of a white window on a grey bar no screen pixel is quite white.
// Wine 10 stretches without blending: each screen pixel takes the one program pixel
// under its centre.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Types.h"

namespace quillo::sim {

enum class StretchFilter { Blended, Unblended };

struct ComposedWindow {
    Rect own;              // where its program placed it, in its program's coordinates
    unsigned ownDpi = 96;  // the dpi its program draws at
    unsigned screenDpi = 96;
    // Its program's pixel at a point of its own coordinates, asked at the moment the
    // screen is read.
    std::function<Colour(int x, int y)> picture;
};

class SimCompositor {
public:
    StretchFilter filter = StretchFilter::Blended;  // Windows'; Unblended is Wine 10's

    // Shown above the windows added before it.
    void Add(ComposedWindow window) { windows_.push_back(std::move(window)); }
    // The screen pixel where a composed window shows; nothing where none does.
    std::optional<Colour> PixelAt(int x, int y) const;

private:
    std::vector<ComposedWindow> windows_;
};

}  // namespace quillo::sim
