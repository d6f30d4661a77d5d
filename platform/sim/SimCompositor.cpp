#include "platform/sim/SimCompositor.h"

#include <algorithm>
#include <cmath>

#include "platform/Dpi.h"

namespace quillo::sim {
namespace {

Rect OnScreen(const ComposedWindow& w) {
    const auto scale = [&](int v) {
        return MulDivRounded(v, static_cast<int>(w.screenDpi), static_cast<int>(w.ownDpi));
    };
    return {scale(w.own.left), scale(w.own.top), scale(w.own.right), scale(w.own.bottom)};
}

// The program's pixel, its window's edge pixels repeated beyond it as a texture's are.
Colour Own(const ComposedWindow& w, int x, int y) {
    return w.picture(std::clamp(x, w.own.left, w.own.right - 1),
                     std::clamp(y, w.own.top, w.own.bottom - 1));
}

int Channel(Colour colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// The program's picture at a point between pixel centres, mixed from the four around it.
Colour Bilinear(const ComposedWindow& w, double u, double v) {
    const int x0 = static_cast<int>(std::floor(u));
    const int y0 = static_cast<int>(std::floor(v));
    const double fx = u - x0;
    const double fy = v - y0;
    const Colour c00 = Own(w, x0, y0), c10 = Own(w, x0 + 1, y0);
    const Colour c01 = Own(w, x0, y0 + 1), c11 = Own(w, x0 + 1, y0 + 1);
    Colour mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double top = Channel(c00, shift) * (1 - fx) + Channel(c10, shift) * fx;
        const double bottom = Channel(c01, shift) * (1 - fx) + Channel(c11, shift) * fx;
        const auto value = static_cast<Colour>(std::lround(top * (1 - fy) + bottom * fy));
        mixed |= value << shift;
    }
    return mixed;
}

}  // namespace

std::optional<Colour> SimCompositor::PixelAt(int x, int y) const {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) {
        if (!OnScreen(*w).Contains(x, y)) continue;
        if (w->ownDpi == w->screenDpi) return Own(*w, x, y);
        // The centre of the screen pixel, in the program's coordinates.
        const double scale = static_cast<double>(w->ownDpi) / w->screenDpi;
        const double u = (x + 0.5) * scale;
        const double v = (y + 0.5) * scale;
        if (filter == StretchFilter::Unblended) {
            return Own(*w, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
        }
        // Pixel centres sit half a pixel in from their corners.
        return Bilinear(*w, u - 0.5, v - 0.5);
    }
    return std::nullopt;
}

}  // namespace quillo::sim
