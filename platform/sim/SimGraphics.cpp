#include "platform/sim/SimGraphics.h"

#include <cstdio>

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

DeviceContext SimGraphics::GetScreenDC() { return kScreenDC; }

void SimGraphics::ReleaseScreenDC(DeviceContext) {}

Colour SimGraphics::GetPixel(DeviceContext dc, int x, int y) {
    if (dc != kScreenDC) return 0xFFFFFFFF;  // CLR_INVALID
    const auto found = pixels_.find({x, y});
    return found == pixels_.end() ? kBackground : found->second;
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

bool SimGraphics::DeleteObject(FontHandle font) {
    journal_.Add("font delete " + std::to_string(font));
    return fonts_.erase(font) != 0;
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

bool SimGraphics::DrawIcon(DeviceContext, int x, int y, IconHandle icon) {
    journal_.Add("draw icon " + std::to_string(x) + " " + std::to_string(y) + " " +
                 std::to_string(icon));
    return true;
}

}  // namespace quillo::sim
