// The checks, in the order they run: each finds what it needs, acts as the panel does,
// and notes what it found wrong in the context.
#pragma once

#include "tools/standin-logger/test/Context.h"

namespace check {

void CheckMainWindow(Context& context);
void CheckEntryBar(Context& context);
void CheckFocusPixels(Context& context);
void CheckRttyWindows(Context& context);
void CheckWritelogIni(Context& context);
void CheckFocusMoves(Context& context);
void CheckBoxes(Context& context);
void CheckWaeWindow(Context& context);
void CheckKeyboards(Context& context);
void CheckRttyriteCopy(Context& context);
void CheckAfc(Context& context);
void CheckJournal(Context& context);

// Waits until exactly the radio's entry window (none for -1) is white at its top-left
// screen pixel.
bool WaitForFocus(Context& context, int radio);

}  // namespace check
