#include "platform/Font.h"

namespace quillo {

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
