// A screen of pixels and fonts as descriptions; drawing is journalled, not rendered.
#pragma once

#include <map>
#include <utility>

#include "platform/Graphics.h"
#include "platform/sim/Journal.h"
#include "platform/sim/SimCompositor.h"

namespace quillo::sim {

class SimGraphics final : public Graphics {
public:
    explicit SimGraphics(Journal& journal) : journal_(journal) {}

    // The desktop's grey where nothing was painted.
    static constexpr Colour kBackground = 0x00C0C0C0;
    // A pixel set here lies above every composed window, as a window in front of them.
    void SetScreenPixel(int x, int y, Colour colour) { pixels_[{x, y}] = colour; }
    // Other programs' windows, shown as the compositor shows them.
    SimCompositor compositor;
    const std::map<FontHandle, LogFont>& Fonts() const { return fonts_; }
    // Brushes made and not yet deleted, by handle, with their colours.
    const std::map<GdiObject, Colour>& Brushes() const { return brushes_; }
    // Screen contexts handed out and not given back.
    std::size_t ScreenDCs() const { return screenDCs_; }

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
    static constexpr DeviceContext kScreenDC = 0x5C;
    static constexpr GdiObject kStockBase = 0x5000;
    std::string ObjectName(GdiObject object) const;

    Journal& journal_;
    std::map<std::pair<int, int>, Colour> pixels_;
    std::map<FontHandle, LogFont> fonts_;
    std::map<GdiObject, Colour> brushes_;
    std::map<DeviceContext, Colour> textColours_;
    std::map<DeviceContext, Colour> backColours_;
    // What each context holds, by kind: a pen, a brush, a font.
    std::map<std::pair<DeviceContext, int>, GdiObject> selected_;
    FontHandle nextFont_ = 0xF000;
    std::size_t screenDCs_ = 0;
};

}  // namespace quillo::sim
