#pragma once

#include <windows.h>

namespace zt {

// A button the program colours (a check box, a radio item, a group's frame) keeps the classic
// look: a visual style would draw its text in the theme's colour, not the program's.
void KeepClassicLook(HWND button);

} // namespace zt
