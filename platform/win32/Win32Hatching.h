// The rectangle tracker's hatched-inside look, drawn with gdi32 into any context.
#pragma once

#include "platform/Types.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

// Thin black diagonal lines over `rect`, what was painted below showing between them;
// the context's brush, pen and background mode are as before afterwards.
bool DrawHatching(HDC dc, const Rect& rect);

}  // namespace quillo::win32
