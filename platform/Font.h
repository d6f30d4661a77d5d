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

    bool CreateFontIndirectA(const LogFont& description);
    bool GetLogFont(LogFont* description) const;
    void DeleteObject();

    FontHandle Handle() const { return handle_; }

private:
    Graphics& graphics_;
    FontHandle handle_ = 0;
};

}  // namespace quillo
