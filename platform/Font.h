// A font object that deletes its GDI font when replaced or destroyed.
#pragma once

#include <string>

#include "platform/Graphics.h"

namespace quillo {

class Font {
public:
    explicit Font(Graphics& graphics) : graphics_(graphics) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() { DeleteObject(); }

    // CreateFontA: the same LOGFONT fields, the face cut to 31 characters.
    bool CreateFontA(int height, int width, int escapement, int orientation, int weight,
                     std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                     std::uint8_t charSet, std::uint8_t outPrecision,
                     std::uint8_t clipPrecision, std::uint8_t quality,
                     std::uint8_t pitchAndFamily, const std::string& faceName);
    bool CreateFontIndirectA(const LogFont& description);
    bool GetLogFont(LogFont* description) const;
    void DeleteObject();

    FontHandle Handle() const { return handle_; }

private:
    Graphics& graphics_;
    FontHandle handle_ = 0;
};

}  // namespace quillo
