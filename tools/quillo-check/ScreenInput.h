// Where SendInput's absolute mouse coordinates land: 0 to 65535 across the whole virtual
// screen (every monitor), which Windows maps back to a pixel by (value * width) / 65536.
#pragma once

namespace quillo::check {

struct VirtualScreen {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct AbsolutePoint {
    long x = 0;
    long y = 0;
};

// The absolute coordinates that land on the physical pixel (x, y); a point off the
// virtual screen is taken to its nearest edge.
AbsolutePoint ToAbsolute(int x, int y, const VirtualScreen& screen);

}  // namespace quillo::check
