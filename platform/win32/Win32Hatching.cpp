#include "platform/win32/Win32Hatching.h"

#include <memory>
#include <type_traits>

namespace quillo::win32 {

namespace {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;

// The context is the caller's: whatever it held before is put back once the hatching is
// drawn, on every path out.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~Selection() {
        if (previous_ != nullptr) ::SelectObject(dc_, previous_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    bool Held() const { return previous_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

class BackgroundMode {
public:
    BackgroundMode(HDC dc, int mode) : dc_(dc), previous_(::SetBkMode(dc, mode)) {}
    ~BackgroundMode() {
        if (previous_ != 0) ::SetBkMode(dc_, previous_);
    }
    BackgroundMode(const BackgroundMode&) = delete;
    BackgroundMode& operator=(const BackgroundMode&) = delete;

    bool Held() const { return previous_ != 0; }

private:
    HDC dc_;
    int previous_;
};

}  // namespace

bool DrawHatching(HDC dc, const Rect& rect) {
    const UniqueBrush hatch(::CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0)));
    if (!hatch) return false;
    // Made after the brush, so they put the context back before the brush is deleted.
    const Selection brush(dc, hatch.get());
    // No pen: the tracker's hatching has no border.
    const Selection pen(dc, ::GetStockObject(NULL_PEN));
    // A transparent background leaves the gaps between the lines as they were painted.
    const BackgroundMode transparent(dc, TRANSPARENT);
    if (!brush.Held() || !pen.Held() || !transparent.Held()) return false;
    // Without a pen Rectangle leaves its right and bottom edges out; one more pixel each
    // way covers the whole rectangle.
    return ::Rectangle(dc, rect.left, rect.top, rect.right + 1, rect.bottom + 1) != FALSE;
}

}  // namespace quillo::win32
