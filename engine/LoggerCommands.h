// What the logger understands from outside: the commands more than one part of the
// panel posts, and Alt+K, its key for opening and closing keyboard transmission.
#pragma once

#include "platform/Types.h"

namespace quillo {

inline constexpr WParam kGotoQso = 103;      // "Edit/Goto QSO": focus back in the entry
inline constexpr WParam kCwKeyboard = 65756; // "Tools/CW Keyboard": keyboard transmission

// Alt+K as a character and as a key, with a repeat count of 1 and the Alt context bit,
// as Windows posts an Alt chord.
inline constexpr WParam kAltKChar = 0x6B;
inline constexpr WParam kAltKKey = 0x4B;
inline constexpr LParam kAltChordFlags = 0x28000001;

}  // namespace quillo
