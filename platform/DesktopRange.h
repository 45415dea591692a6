// The range a window's position can take on any desktop.
#pragma once

namespace zt {

// Windows keeps window coordinates within 16 bits; a stored position beyond them is a
// hand-edited slip, and sums with it could overflow.
inline bool WithinDesktop(int left, int top) {
    constexpr int limit = 32767;
    return left >= -limit && left <= limit && top >= -limit && top <= limit;
}

} // namespace zt
