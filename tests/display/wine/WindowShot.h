#pragma once

#include <windows.h>

#include <string>

namespace zt {

// What the screen shows of the window's client area, as a 24-bit BMP file (under Xvfb no
// window manager draws the frames).
bool SaveWindowShot(HWND window, const std::string& path);

} // namespace zt
