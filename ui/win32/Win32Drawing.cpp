/*
 * Paints the arrow glyph and picture shapes with GDI, scaling layout coordinates to device pixels
 * through DpiScale. DrawArrow turns one right-pointing outline into the other directions before
 * scaling. DrawShapes places each shape with ShapeRect, shifts it by the origin and fills it with
 * brushes cached in Win32Gdi. Objects selected into the caller's DC are put back before returning.
 */
#include "ui/win32/Win32Drawing.h"

namespace zt {

namespace {

// An arrow pointing right in a 25 x 25 box: a shaft and a head.
constexpr POINT rightArrow[] = {{3, 9}, {13, 9}, {13, 3}, {22, 12}, {13, 21}, {13, 15}, {3, 15}};

// Maps a right-arrow point into the 0..24 box: left mirrors x, down swaps the axes, up swaps and
// mirrors. For example the tip (22, 12) becomes (2, 12), (12, 22) or (12, 2); any other glyph
// keeps the point.
POINT Turned(POINT p, Glyph glyph) {
    constexpr int last = 24;
    switch (glyph) {
    case Glyph::ArrowLeft:
        return {last - p.x, p.y};
    case Glyph::ArrowDown:
        return {p.y, p.x};
    case Glyph::ArrowUp:
        return {p.y, last - p.x};
    default:
        return p;
    }
}

} // namespace

void DrawArrow(HDC dc, const RECT& r, Glyph glyph, bool enabled, DpiScale scale) {
    if (glyph == Glyph::None)
        return;
    const int box = scale.ToDevice(25);
    // A rect smaller than the scaled box gives a negative offset, so the arrow extends past it
    // equally on both sides.
    const int left = r.left + (r.right - r.left - box) / 2;
    const int top = r.top + (r.bottom - r.top - box) / 2;
    POINT points[std::size(rightArrow)];
    for (std::size_t i = 0; i < std::size(rightArrow); ++i) {
        const POINT p = Turned(rightArrow[i], glyph);
        points[i] = {left + scale.ToDevice(p.x), top + scale.ToDevice(p.y)};
    }
    const UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, ToColorRef(clSilver)));
    const UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(enabled ? clBlack : clGray)));
    const HGDIOBJ oldPen = SelectObject(dc, pen.Get());
    const HGDIOBJ oldBrush = SelectObject(dc, brush.Get());
    Polygon(dc, points, static_cast<int>(std::size(points)));
    // The old pen and brush go back before the holders delete theirs at scope end, so no object is
    // deleted while still selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

RECT ShapeRect(const Shape& s, DpiScale scale) {
    const int left = scale.ToDevice(s.left), top = scale.ToDevice(s.top);
    return {left, top, left + scale.ToDevice(s.width), top + scale.ToDevice(s.height)};
}

void DrawShapes(HDC dc, Win32Gdi& gdi, POINT origin, const std::vector<Shape>& shapes,
                DpiScale scale) {
    for (const Shape& s : shapes) {
        RECT r = ShapeRect(s, scale);
        OffsetRect(&r, origin.x, origin.y);
        switch (s.kind) {
        case Shape::Rectangle:
            FillRect(dc, &r, gdi.BrushFor(s.fill));
            break;
        case Shape::Disc: {
            const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
            const HGDIOBJ oldBrush = SelectObject(dc, gdi.BrushFor(s.fill));
            // The null pen leaves out the right and bottom edge: one more pixel each way.
            Ellipse(dc, r.left, r.top, r.right + 1, r.bottom + 1);
            SelectObject(dc, oldPen);
            SelectObject(dc, oldBrush);
            break;
        }
        case Shape::AppIcon: {
            // Tries resource 1, then the named resource, then the system's default icon, and
            // stretches whichever loads to the shape's rect.
            HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
            if (!icon)
                icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
            if (!icon)
                icon = LoadIconW(nullptr, IDI_APPLICATION);
            DrawIconEx(dc, r.left, r.top, icon, r.right - r.left, r.bottom - r.top, 0, nullptr,
                       DI_NORMAL);
            break;
        }
        }
    }
}

} // namespace zt
