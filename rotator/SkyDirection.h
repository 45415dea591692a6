// Directions on the sky as CALSAT32 gives them (degrees; azimuth from north through east),
// and the angle between two of them: the pointing error.
#pragma once

namespace zt {

struct SkyDirection {
    double Az = 0;
    double El = 0;
};

// A direction as a unit vector (east, north, up): near the zenith the azimuth says little,
// the vector stays well-behaved.
struct SkyVector {
    double East = 0;
    double North = 0;
    double Up = 0;
};

SkyVector ToVector(SkyDirection direction);
// Any non-zero vector; azimuth in 0..360.
SkyDirection ToDirection(SkyVector vector);
// Degrees, 0..180.
double AngleBetween(SkyDirection a, SkyDirection b);

} // namespace zt
