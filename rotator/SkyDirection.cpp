/*
 * Converts between azimuth-elevation degrees and east-north-up unit vectors, and measures the
 * angle between two directions through their vectors, so comparisons stay sound near the zenith
 * and across north.
 */
#include "rotator/SkyDirection.h"

#include <cmath>
#include <numbers>

namespace zt {
namespace {

constexpr double Radian = std::numbers::pi / 180;

} // namespace

SkyVector ToVector(SkyDirection d) {
    const double az = d.Az * Radian, el = d.El * Radian;
    return {std::cos(el) * std::sin(az), std::cos(el) * std::cos(az), std::sin(el)};
}

SkyDirection ToDirection(SkyVector v) {
    // Taking elevation as atan2 of up against the horizontal length makes the result independent
    // of the vector's length, so extrapolated, non-unit vectors convert directly.
    const double horizontal = std::hypot(v.East, v.North);
    double az = std::atan2(v.East, v.North) / Radian;
    if (az < 0)
        az += 360;
    return {az, std::atan2(v.Up, horizontal) / Radian};
}

double AngleBetween(SkyDirection a, SkyDirection b) {
    const SkyVector u = ToVector(a), v = ToVector(b);
    // atan2 of cross and dot keeps small angles exact, where acos of the dot would not.
    const double cross = std::hypot(u.North * v.Up - u.Up * v.North, u.Up * v.East - u.East * v.Up,
                                    u.East * v.North - u.North * v.East);
    const double dot = u.East * v.East + u.North * v.North + u.Up * v.Up;
    return std::atan2(cross, dot) / Radian;
}

} // namespace zt
