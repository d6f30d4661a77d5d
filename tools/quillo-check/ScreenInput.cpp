#include "tools/quillo-check/ScreenInput.h"

#include <algorithm>

namespace quillo::check {
namespace {

constexpr long long kSpan = 65536;

// Rounded up, so that Windows' rounding down brings it back to the same pixel.
long Axis(int at, int start, int length) {
    if (length <= 0) return 0;
    const long long offset = std::clamp<long long>(at - start, 0, length - 1);
    return static_cast<long>(std::min<long long>((offset * kSpan + length - 1) / length, kSpan - 1));
}

}  // namespace

AbsolutePoint ToAbsolute(int x, int y, const VirtualScreen& screen) {
    return {Axis(x, screen.left, screen.width), Axis(y, screen.top, screen.height)};
}

}  // namespace quillo::check
