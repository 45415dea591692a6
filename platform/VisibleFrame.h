// The part of a window the user sees.
#pragma once

#include "platform/IWindows.h"

#include <optional>

namespace zt {

// Windows 10 and 11 count an invisible resize border into a window's rectangle; the desktop
// compositor's frame bounds leave it out. Those bounds are taken only when they lie inside
// the rectangle: to a program that is not DPI-aware, on a scaled display, the compositor
// answers in physical pixels and the rectangle in scaled ones.
WindowRect VisibleFrame(const WindowRect& window, const std::optional<WindowRect>& frameBounds);

} // namespace zt
