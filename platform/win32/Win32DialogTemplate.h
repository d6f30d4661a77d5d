// A DLGTEMPLATE in memory, built from the portable description.
#pragma once

#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

// The bytes of the template, DWORD-aligned as CreateDialogIndirectParamA expects.
std::vector<DWORD> BuildDialogTemplate(const DialogTemplate& dialogTemplate);

}  // namespace quillo::win32
