// Real input through SendInput, as an operator's mouse and keyboard give it: it passes
// every hook, filter and security check that the operator's own input passes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quillo::check {

enum class MouseButton { Left, Right };

// Moves the mouse to the screen point (physical pixels) and clicks there.
void Click(POINT at, MouseButton button = MouseButton::Left);

// Holds each key of `chord` down in order, then lets them go in reverse order.
void PressChord(const std::vector<WORD>& chord);

// Types the text as characters, whatever the keyboard layout.
void Type(const std::string& text);

}  // namespace quillo::check
