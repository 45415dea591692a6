#include "ui/win32/Win32Theme.h"

#include <uxtheme.h>

namespace zt {

void KeepClassicLook(HWND button) {
    // Names no section of any style: Windows and Wine then draw the classic button.
    SetWindowTheme(button, L" ", L" ");
}

} // namespace zt
