// Graphics services over gdi32 and user32's drawing calls. The screen contexts, fonts
// and brushes it makes stay its own until they are given back or it goes.
#pragma once

#include "platform/Graphics.h"
#include "platform/win32/OwnedHandles.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

class Win32Graphics final : public Graphics {
public:
    Win32Graphics();

    DeviceContext GetScreenDC() override;
    void ReleaseScreenDC(DeviceContext dc) override;
    Colour GetPixel(DeviceContext dc, int x, int y) override;

    FontHandle CreateFontIndirectA(const LogFont& font) override;
    bool GetObjectA(FontHandle font, LogFont* description) override;
    bool DeleteObject(GdiObject object) override;
    GdiObject CreateSolidBrush(Colour colour) override;
    GdiObject GetStockObject(int id) override;
    GdiObject SelectObject(DeviceContext dc, GdiObject object) override;
    Colour SetBkColor(DeviceContext dc, Colour colour) override;

    bool DrawFrameControl(DeviceContext dc, const Rect& rect, std::uint32_t type,
                          std::uint32_t state) override;
    Colour SetTextColor(DeviceContext dc, Colour colour) override;
    int DrawTextA(DeviceContext dc, const std::string& text, const Rect& rect,
                  std::uint32_t format) override;
    bool FillSolidRect(DeviceContext dc, const Rect& rect, Colour colour) override;
    bool Rectangle(DeviceContext dc, const Rect& rect) override;
    bool DrawIcon(DeviceContext dc, int x, int y, IconHandle icon) override;
    bool DrawHatchedRect(DeviceContext dc, const Rect& rect) override;

private:
    OwnedHandles<HDC> screenContexts_;
    // Fonts and brushes alike: DeleteObject takes either, and stock objects are never here.
    OwnedHandles<HGDIOBJ> objects_;
};

}  // namespace quillo::win32
