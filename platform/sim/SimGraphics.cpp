#include "platform/sim/SimGraphics.h"

#include <cstdio>

#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {

std::string RectText(const Rect& r) {
    char text[80];
    std::snprintf(text, sizeof text, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
    return text;
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(value));
    return text;
}

}  // namespace

DeviceContext SimGraphics::GetScreenDC() {
    ++screenDCs_;
    return kScreenDC;
}

void SimGraphics::ReleaseScreenDC(DeviceContext dc) {
    // Giving back what was never handed out releases nothing, as ReleaseDC returns 0.
    if (dc == kScreenDC && screenDCs_ > 0) --screenDCs_;
}

Colour SimGraphics::GetPixel(DeviceContext dc, int x, int y) {
    if (dc != kScreenDC) return 0xFFFFFFFF;  // CLR_INVALID
    const auto found = pixels_.find({x, y});
    if (found != pixels_.end()) return found->second;
    return compositor.PixelAt(x, y).value_or(kBackground);
}

FontHandle SimGraphics::CreateFontIndirectA(const LogFont& font) {
    LogFont stored = font;
    stored.faceName[sizeof stored.faceName - 1] = '\0';
    const FontHandle handle = nextFont_++;
    fonts_[handle] = stored;
    journal_.Add(std::string("font create ") + stored.faceName + " " +
                 std::to_string(stored.height) + " " + std::to_string(stored.weight));
    return handle;
}

bool SimGraphics::GetObjectA(FontHandle font, LogFont* description) {
    const auto found = fonts_.find(font);
    if (found == fonts_.end() || description == nullptr) return false;
    *description = found->second;
    return true;
}

bool SimGraphics::DeleteObject(GdiObject object) {
    if (brushes_.count(object) != 0) {
        journal_.Add("brush delete " + std::to_string(object));
        return brushes_.erase(object) != 0;
    }
    journal_.Add("font delete " + std::to_string(object));
    return fonts_.erase(object) != 0;
}

GdiObject SimGraphics::CreateSolidBrush(Colour colour) {
    const GdiObject handle = nextFont_++;
    brushes_[handle] = colour;
    journal_.Add("brush create " + Hex(colour));
    return handle;
}

GdiObject SimGraphics::GetStockObject(int id) {
    return kStockBase + static_cast<GdiObject>(id);
}

std::string SimGraphics::ObjectName(GdiObject object) const {
    if (object == kStockBase + static_cast<GdiObject>(kWhiteBrush)) return "whitebrush";
    if (object == kStockBase + static_cast<GdiObject>(kBlackPen)) return "blackpen";
    if (object >= kStockBase && object < kStockBase + 32) {
        return "stock" + std::to_string(object - kStockBase);
    }
    if (const auto brush = brushes_.find(object); brush != brushes_.end()) {
        return "brush " + Hex(brush->second);
    }
    if (const auto font = fonts_.find(object); font != fonts_.end()) {
        return std::string("font ") + font->second.faceName;
    }
    return object == 0 ? "none" : "gone" + std::to_string(object);
}

GdiObject SimGraphics::SelectObject(DeviceContext dc, GdiObject object) {
    // Each kind has its own slot in a context, as pens, brushes and fonts do in GDI.
    int kind = 2;  // a font
    if (object == kStockBase + static_cast<GdiObject>(kBlackPen)) kind = 0;
    if (brushes_.count(object) != 0 || object == kStockBase + static_cast<GdiObject>(kWhiteBrush)) {
        kind = 1;
    }
    journal_.Add("draw select " + ObjectName(object));
    GdiObject& slot = selected_[{dc, kind}];
    const GdiObject previous = slot;
    slot = object;
    return previous;
}

Colour SimGraphics::SetBkColor(DeviceContext dc, Colour colour) {
    const Colour previous = backColours_.count(dc) ? backColours_[dc] : 0xFFFFFF;
    backColours_[dc] = colour;
    journal_.Add("draw bkcolour " + Hex(colour));
    return previous;
}

bool SimGraphics::DrawFrameControl(DeviceContext, const Rect& rect, std::uint32_t type,
                                   std::uint32_t state) {
    journal_.Add("draw frame " + RectText(rect) + " " + std::to_string(type) + " " +
                 std::to_string(state));
    return true;
}

Colour SimGraphics::SetTextColor(DeviceContext dc, Colour colour) {
    const Colour previous = textColours_.count(dc) ? textColours_[dc] : 0;
    textColours_[dc] = colour;
    journal_.Add("draw textcolour " + Hex(colour));
    return previous;
}

int SimGraphics::DrawTextA(DeviceContext, const std::string& text, const Rect& rect,
                           std::uint32_t format) {
    journal_.Add("draw text " + RectText(rect) + " " + std::to_string(format) + " " + text);
    return 1;
}

bool SimGraphics::FillSolidRect(DeviceContext, const Rect& rect, Colour colour) {
    journal_.Add("draw fill " + RectText(rect) + " " + Hex(colour));
    return true;
}

bool SimGraphics::Rectangle(DeviceContext, const Rect& rect) {
    journal_.Add("draw rectangle " + RectText(rect));
    return true;
}

bool SimGraphics::DrawHatchedRect(DeviceContext, const Rect& rect) {
    journal_.Add("draw hatched " + RectText(rect));
    return true;
}

bool SimGraphics::DrawIcon(DeviceContext, int x, int y, IconHandle icon) {
    journal_.Add("draw icon " + std::to_string(x) + " " + std::to_string(y) + " " +
                 std::to_string(icon));
    return true;
}

}  // namespace quillo::sim
