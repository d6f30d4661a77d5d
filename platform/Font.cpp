#include "platform/Font.h"

#include <cstdio>

namespace quillo {

bool Font::CreateFontA(int height, int width, int escapement, int orientation, int weight,
                       std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                       std::uint8_t charSet, std::uint8_t outPrecision,
                       std::uint8_t clipPrecision, std::uint8_t quality,
                       std::uint8_t pitchAndFamily, const std::string& faceName) {
    LogFont font;
    font.height = height;
    font.width = width;
    font.escapement = escapement;
    font.orientation = orientation;
    font.weight = weight;
    font.italic = italic;
    font.underline = underline;
    font.strikeOut = strikeOut;
    font.charSet = charSet;
    font.outPrecision = outPrecision;
    font.clipPrecision = clipPrecision;
    font.quality = quality;
    font.pitchAndFamily = pitchAndFamily;
    std::snprintf(font.faceName, sizeof font.faceName, "%s", faceName.c_str());
    return CreateFontIndirectA(font);
}

bool Font::CreateFontIndirectA(const LogFont& description) {
    DeleteObject();
    handle_ = graphics_.CreateFontIndirectA(description);
    return handle_ != 0;
}

bool Font::GetLogFont(LogFont* description) const {
    return handle_ != 0 && graphics_.GetObjectA(handle_, description);
}

void Font::DeleteObject() {
    if (handle_ != 0) graphics_.DeleteObject(handle_);
    handle_ = 0;
}

}  // namespace quillo
