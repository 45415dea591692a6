#pragma once

#include "ui/DpiScale.h"
#include "ui/Glyph.h"
#include "ui/Picture.h"
#include "ui/win32/Win32Gdi.h"

#include <windows.h>

#include <vector>

namespace zt {

// A 25 x 25 arrow (in layout pixels) centred in r: black with a silver edge (grey when
// disabled).
void DrawArrow(HDC dc, const RECT& r, Glyph glyph, bool enabled, DpiScale scale);
// Shapes painted in order, relative to origin.
void DrawShapes(HDC dc, Win32Gdi& gdi, POINT origin, const std::vector<Shape>& shapes,
                DpiScale scale);
// Where a shape falls, relative to the picture's corner.
RECT ShapeRect(const Shape& shape, DpiScale scale);

} // namespace zt
