// How the satellite has been moving over the last ticks, dated by CALSAT32's own clock, and
// where that puts it a little later.
#pragma once

#include "rotator/SkyDirection.h"

#include <optional>
#include <string>

namespace zt {

class SatelliteMotion {
public:
    // One tick's published values; clockSeconds is CALSAT32's time ("MJD") in seconds. A
    // new satellite, a clock that went back or leapt, a missed tick or an impossible jump
    // of the direction starts afresh from this value.
    void Observe(const std::string& satellite, double clockSeconds, SkyDirection where);
    // Two ticks of the same motion are known.
    bool Known() const { return before_.has_value(); }
    // Degrees per second along the sky; 0 while not Known.
    double Rate() const;
    // CALSAT32's seconds between the last two ticks; 0 while not Known.
    double TickSeconds() const;
    // Where the satellite will be seconds after the last tick; the last value while not
    // Known.
    SkyDirection Ahead(double seconds) const;
    // As Ahead, but no further than the moment it sets.
    SkyDirection AheadAboveHorizon(double seconds) const;

private:
    struct Sample {
        double t;
        SkyVector v;
    };
    SkyVector Velocity() const;

    std::string satellite_;
    std::optional<Sample> last_;
    std::optional<Sample> before_;
};

} // namespace zt
