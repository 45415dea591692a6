#pragma once

namespace zt {

// The layout's positions, sizes and font heights are pixels at 96 DPI; a window shows them
// at its monitor's DPI.
class DpiScale {
public:
    static constexpr int LayoutDpi = 96;

    constexpr explicit DpiScale(int dpi = LayoutDpi) : dpi_(dpi > 0 ? dpi : LayoutDpi) {}
    constexpr int Dpi() const { return dpi_; }
    // Layout pixels on the display, rounded half away from zero: 96 DPI changes nothing.
    constexpr int ToDevice(int layout) const { return Divide(layout * dpi_, LayoutDpi); }
    // Back to the layout; at 96 DPI and above it undoes ToDevice exactly.
    constexpr int ToLayout(int device) const { return Divide(device * LayoutDpi, dpi_); }

private:
    static constexpr int Divide(int n, int d) {
        return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
    }
    int dpi_;
};

} // namespace zt
