// A screen of pixels and fonts as descriptions; drawing is journalled, not rendered.
#pragma once

#include <map>
#include <utility>

#include "platform/Graphics.h"
#include "platform/sim/Journal.h"

namespace quillo::sim {

class SimGraphics final : public Graphics {
public:
    explicit SimGraphics(Journal& journal) : journal_(journal) {}

    // The desktop's grey where nothing was painted.
    static constexpr Colour kBackground = 0x00C0C0C0;
    void SetScreenPixel(int x, int y, Colour colour) { pixels_[{x, y}] = colour; }
    const std::map<FontHandle, LogFont>& Fonts() const { return fonts_; }

    DeviceContext GetScreenDC() override;
    void ReleaseScreenDC(DeviceContext dc) override;
    Colour GetPixel(DeviceContext dc, int x, int y) override;
    FontHandle CreateFontIndirectA(const LogFont& font) override;
    bool GetObjectA(FontHandle font, LogFont* description) override;
    bool DeleteObject(FontHandle font) override;
    bool DrawFrameControl(DeviceContext dc, const Rect& rect, std::uint32_t type,
                          std::uint32_t state) override;
    Colour SetTextColor(DeviceContext dc, Colour colour) override;
    int DrawTextA(DeviceContext dc, const std::string& text, const Rect& rect,
                  std::uint32_t format) override;
    bool FillSolidRect(DeviceContext dc, const Rect& rect, Colour colour) override;
    bool Rectangle(DeviceContext dc, const Rect& rect) override;
    bool DrawIcon(DeviceContext dc, int x, int y, IconHandle icon) override;

private:
    static constexpr DeviceContext kScreenDC = 0x5C;

    Journal& journal_;
    std::map<std::pair<int, int>, Colour> pixels_;
    std::map<FontHandle, LogFont> fonts_;
    std::map<DeviceContext, Colour> textColours_;
    FontHandle nextFont_ = 0xF000;
};

}  // namespace quillo::sim
