#pragma once

#include "ui/DpiScale.h"

#include <windows.h>

namespace zt {

// Windows before 10 (1607) lack the per-window DPI calls: there every window is at the
// screen's DPI.
DpiScale DpiOfWindow(HWND window);
// The DPI of the monitor showing most of this rectangle (the nearest when none does).
DpiScale DpiAt(const RECT& screenRect);
// What a frame of this style adds around a client area at this DPI.
SIZE FrameAt(DWORD style, DWORD exStyle, DpiScale dpi);
// WM_DPICHANGED and WM_GETDPISCALEDSIZE, which older headers lack.
constexpr UINT DpiChangedMessage = 0x02E0;
constexpr UINT GetDpiScaledSizeMessage = 0x02E4;

} // namespace zt
