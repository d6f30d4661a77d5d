// Graphics services (gdi32 and the drawing calls of user32).
#pragma once

#include <string>

#include "platform/Types.h"

namespace quillo {

class Graphics {
public:
    virtual ~Graphics() = default;

    // GetDC(NULL): the whole screen, as the focus test reads it.
    virtual DeviceContext GetScreenDC() = 0;
    virtual void ReleaseScreenDC(DeviceContext dc) = 0;
    virtual Colour GetPixel(DeviceContext dc, int x, int y) = 0;

    virtual FontHandle CreateFontIndirectA(const LogFont& font) = 0;
    virtual bool GetObjectA(FontHandle font, LogFont* description) = 0;
    // Fonts and brushes this made; never a stock object.
    virtual bool DeleteObject(GdiObject object) = 0;
    virtual GdiObject CreateSolidBrush(Colour colour) = 0;
    virtual GdiObject GetStockObject(int id) = 0;
    // The object that was selected before, to put back.
    virtual GdiObject SelectObject(DeviceContext dc, GdiObject object) = 0;
    virtual Colour SetBkColor(DeviceContext dc, Colour colour) = 0;

    virtual bool DrawFrameControl(DeviceContext dc, const Rect& rect, std::uint32_t type,
                                  std::uint32_t state) = 0;
    virtual Colour SetTextColor(DeviceContext dc, Colour colour) = 0;
    virtual int DrawTextA(DeviceContext dc, const std::string& text, const Rect& rect,
                          std::uint32_t format) = 0;
    virtual bool FillSolidRect(DeviceContext dc, const Rect& rect, Colour colour) = 0;
    virtual bool Rectangle(DeviceContext dc, const Rect& rect) = 0;
    virtual bool DrawIcon(DeviceContext dc, int x, int y, IconHandle icon) = 0;
    // The rectangle tracker's hatched-inside style: thin black diagonal lines over the
    // rectangle, the picture below still showing between them; no border, no handles.
    virtual bool DrawHatchedRect(DeviceContext dc, const Rect& rect) = 0;
};

}  // namespace quillo
