#include "platform/win32/Win32LogFont.h"

#include <cstring>

namespace quillo::win32 {

namespace {

// Face names are fixed arrays on both sides; the copy always ends in a NUL, even when
// the source filled its array to the last byte.
template <std::size_t To, std::size_t From>
void CopyFaceName(char (&to)[To], const char (&from)[From]) {
    static_assert(To == From);
    const std::size_t length = strnlen(from, From - 1);
    std::memcpy(to, from, length);
    std::memset(to + length, 0, To - length);
}

}  // namespace

LOGFONTA ToLOGFONTA(const LogFont& font) {
    LOGFONTA result{};
    result.lfHeight = font.height;
    result.lfWidth = font.width;
    result.lfEscapement = font.escapement;
    result.lfOrientation = font.orientation;
    result.lfWeight = font.weight;
    result.lfItalic = font.italic;
    result.lfUnderline = font.underline;
    result.lfStrikeOut = font.strikeOut;
    result.lfCharSet = font.charSet;
    result.lfOutPrecision = font.outPrecision;
    result.lfClipPrecision = font.clipPrecision;
    result.lfQuality = font.quality;
    result.lfPitchAndFamily = font.pitchAndFamily;
    CopyFaceName(result.lfFaceName, font.faceName);
    return result;
}

LogFont FromLOGFONTA(const LOGFONTA& font) {
    LogFont result;
    result.height = font.lfHeight;
    result.width = font.lfWidth;
    result.escapement = font.lfEscapement;
    result.orientation = font.lfOrientation;
    result.weight = font.lfWeight;
    result.italic = font.lfItalic;
    result.underline = font.lfUnderline;
    result.strikeOut = font.lfStrikeOut;
    result.charSet = font.lfCharSet;
    result.outPrecision = font.lfOutPrecision;
    result.clipPrecision = font.lfClipPrecision;
    result.quality = font.lfQuality;
    result.pitchAndFamily = font.lfPitchAndFamily;
    CopyFaceName(result.faceName, font.lfFaceName);
    return result;
}

}  // namespace quillo::win32
