#include "platform/win32/Win32Graphics.h"

#include <climits>

#include "platform/win32/Win32Hatching.h"
#include "platform/win32/Win32LogFont.h"

namespace quillo::win32 {

namespace {

HDC ToHdc(DeviceContext dc) { return ToNative<HDC>(dc); }

bool ReleaseScreenContext(HDC dc) { return ::ReleaseDC(nullptr, dc) != 0; }

bool DeleteGdiObject(HGDIOBJ object) { return ::DeleteObject(object) != FALSE; }

}  // namespace

Win32Graphics::Win32Graphics()
    : screenContexts_(ReleaseScreenContext), objects_(DeleteGdiObject) {}

DeviceContext Win32Graphics::GetScreenDC() {
    return ToOpaque(screenContexts_.Adopt(::GetDC(nullptr)));
}

void Win32Graphics::ReleaseScreenDC(DeviceContext dc) { screenContexts_.Release(ToHdc(dc)); }

Colour Win32Graphics::GetPixel(DeviceContext dc, int x, int y) {
    return ::GetPixel(ToHdc(dc), x, y);
}

FontHandle Win32Graphics::CreateFontIndirectA(const LogFont& font) {
    const LOGFONTA description = ToLOGFONTA(font);
    return ToOpaque(objects_.Adopt(::CreateFontIndirectA(&description)));
}

bool Win32Graphics::GetObjectA(FontHandle font, LogFont* description) {
    LOGFONTA native{};
    if (description == nullptr ||
        ::GetObjectA(ToNative<HFONT>(font), sizeof native, &native) != sizeof native) {
        return false;
    }
    *description = FromLOGFONTA(native);
    return true;
}

bool Win32Graphics::DeleteObject(GdiObject object) {
    return objects_.Release(ToNative<HGDIOBJ>(object));
}

GdiObject Win32Graphics::CreateSolidBrush(Colour colour) {
    return ToOpaque(objects_.Adopt(::CreateSolidBrush(colour)));
}

GdiObject Win32Graphics::GetStockObject(int id) { return ToOpaque(::GetStockObject(id)); }

GdiObject Win32Graphics::SelectObject(DeviceContext dc, GdiObject object) {
    return ToOpaque(::SelectObject(ToHdc(dc), ToNative<HGDIOBJ>(object)));
}

Colour Win32Graphics::SetBkColor(DeviceContext dc, Colour colour) {
    return ::SetBkColor(ToHdc(dc), colour);
}

bool Win32Graphics::DrawFrameControl(DeviceContext dc, const Rect& rect, std::uint32_t type,
                                     std::uint32_t state) {
    // DrawFrameControl may shrink the rectangle it is given; the caller's stays as it was.
    RECT native = ToRECT(rect);
    return ::DrawFrameControl(ToHdc(dc), &native, type, state) != FALSE;
}

Colour Win32Graphics::SetTextColor(DeviceContext dc, Colour colour) {
    return ::SetTextColor(ToHdc(dc), colour);
}

int Win32Graphics::DrawTextA(DeviceContext dc, const std::string& text, const Rect& rect,
                             std::uint32_t format) {
    RECT native = ToRECT(rect);
    const int length = text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size());
    // DT_MODIFYSTRING would write an ellipsis into the caller's constant text.
    return ::DrawTextA(ToHdc(dc), text.data(), length, &native, format & ~DT_MODIFYSTRING);
}

bool Win32Graphics::FillSolidRect(DeviceContext dc, const Rect& rect, Colour colour) {
    // An opaque empty text fills with the background colour, as MFC's CDC does; the
    // context's own background colour is put back after.
    const HDC context = ToHdc(dc);
    const COLORREF previous = ::SetBkColor(context, colour);
    if (previous == CLR_INVALID) return false;
    const RECT native = ToRECT(rect);
    const bool filled = ::ExtTextOutA(context, 0, 0, ETO_OPAQUE, &native, nullptr, 0, nullptr);
    ::SetBkColor(context, previous);
    return filled;
}

bool Win32Graphics::Rectangle(DeviceContext dc, const Rect& rect) {
    return ::Rectangle(ToHdc(dc), rect.left, rect.top, rect.right, rect.bottom) != FALSE;
}

bool Win32Graphics::DrawIcon(DeviceContext dc, int x, int y, IconHandle icon) {
    return ::DrawIcon(ToHdc(dc), x, y, ToNative<HICON>(icon)) != FALSE;
}

bool Win32Graphics::DrawHatchedRect(DeviceContext dc, const Rect& rect) {
    return DrawHatching(ToHdc(dc), rect);
}

}  // namespace quillo::win32
