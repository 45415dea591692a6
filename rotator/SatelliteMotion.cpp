#include "rotator/SatelliteMotion.h"

#include <algorithm>
#include <cmath>

namespace zt {
namespace {

// A satellite low enough to be tracked crosses the sky at under 3 degrees a second; a
// faster change is CALSAT32's time or satellite being changed under us.
constexpr double MaxRate = 5;
// Ticks come at the timer's interval; one noticeably longer means values were missed.
constexpr double LateTick = 1.75;
constexpr double LongestTick = 30;

} // namespace

void SatelliteMotion::Observe(const std::string& satellite, double clockSeconds,
                              SkyDirection where) {
    const Sample now{clockSeconds, ToVector(where)};
    if (last_ && satellite == satellite_ && clockSeconds == last_->t)
        return; // CALSAT32 has not published since the last tick
    const double step = last_ ? clockSeconds - last_->t : 0;
    const bool steady = last_ && satellite == satellite_ && step > 0 && step <= LongestTick &&
                        (!before_ || step <= LateTick * (last_->t - before_->t)) &&
                        AngleBetween(ToDirection(last_->v), where) <= MaxRate * step;
    satellite_ = satellite;
    before_ = steady ? last_ : std::nullopt;
    last_ = now;
}

SkyVector SatelliteMotion::Velocity() const {
    if (!before_)
        return {};
    const double dt = last_->t - before_->t;
    return {(last_->v.East - before_->v.East) / dt, (last_->v.North - before_->v.North) / dt,
            (last_->v.Up - before_->v.Up) / dt};
}

double SatelliteMotion::Rate() const {
    if (!before_)
        return 0;
    return AngleBetween(ToDirection(before_->v), ToDirection(last_->v)) / TickSeconds();
}

double SatelliteMotion::TickSeconds() const {
    return before_ ? last_->t - before_->t : 0;
}

SkyDirection SatelliteMotion::Ahead(double seconds) const {
    if (!last_)
        return {};
    const SkyVector v = Velocity();
    return ToDirection({last_->v.East + v.East * seconds, last_->v.North + v.North * seconds,
                        last_->v.Up + v.Up * seconds});
}

SkyDirection SatelliteMotion::AheadAboveHorizon(double seconds) const {
    if (!last_)
        return {};
    const double up = last_->v.Up, climb = Velocity().Up;
    if (climb < 0)
        seconds = std::clamp(-up / climb, 0.0, seconds); // where it sets, on the horizon
    return Ahead(seconds);
}

} // namespace zt
