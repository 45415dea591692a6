/*
 * Decides at each tick whether a move is due and where it aims. Observe feeds SatelliteMotion with
 * times in seconds. Step either keeps the first version's rule or builds a SteeringView from the
 * controller's antenna, target and travel state. For an azimuth-only controller, elevations are
 * dropped before comparing. MoveDue then judges the view, and LeadAim may push the aim ahead of
 * the satellite.
 */
#include "rotator/Steering.h"

#include <algorithm>
#include <cmath>

namespace zt {
namespace {

// TDateTime counts days; SatelliteMotion wants seconds.
constexpr double SecondsPerDay = 86400;
// A typical azimuth-elevation rotator's slower axis, degrees per second: the lead covers
// the time it needs to get to the aim.
constexpr double RotatorRate = 3;

SkyDirection Whole(SkyDirection d) {
    return {std::nearbyint(d.Az), std::nearbyint(d.El)};
}

// Without an elevation axis only the azimuth can be off.
SkyDirection OnHorizon(SkyDirection d) {
    return {d.Az, 0};
}

} // namespace

// While travelling, a new move goes out only when the current target no longer covers both the
// satellite now and at the next tick. A standing antenna moves when it misses either one.
bool MoveDue(int tolerance, const SteeringView& view) {
    const auto within = [tolerance](SkyDirection a, SkyDirection b) {
        return AngleBetween(a, b) <= tolerance;
    };
    switch (view.Travel) {
    case TTravel::StoppedShort:
        return true; // the controller dropped the command
    case TTravel::OnTheWay:
        return !(view.Target && within(*view.Target, view.Satellite) &&
                 within(*view.Target, view.Next));
    case TTravel::Standing:
        break;
    }
    return !within(view.Antenna, view.Satellite) || !within(view.Antenna, view.Next);
}

SkyDirection LeadAim(const SatelliteMotion& motion, int tolerance, SkyDirection antenna) {
    const SkyDirection now = motion.Ahead(0);
    const double rate = motion.Rate();
    if (!motion.Known() || rate <= 0)
        return now;
    const double tick = motion.TickSeconds();
    // The way is the time the rotator needs to close its present error, capped at one tick.
    const double way = std::min(AngleBetween(antenna, now) / RotatorRate, tick);
    // Example: rate 0.5°/s, tick 4 s, tolerance 5, antenna 6° off. Way = min(6/3, 4) = 2 s, so
    // ahead = max(1, 4) + 1 = 5°. Dividing by the rate gives 10 s ahead.
    const double ahead = std::max(rate * tick / 2, tolerance - 1.0) + rate * way;
    return motion.AheadAboveHorizon(ahead / rate);
}

void TSteering::SetRule(int tolerance, bool lead) {
    tolerance_ = std::clamp(tolerance, 0, MaxTolerance);
    lead_ = lead;
}

void TSteering::Observe(const std::string& satellite, TDateTime now, SkyDirection where) {
    motion_.Observe(satellite, now * SecondsPerDay, where);
}

bool TSteering::Step(TGS232& gs, int SatAz, int SatEl, SkyDirection where) {
    const bool pointsAtIt = gs.AntennaAz() == SatAz && gs.AntennaEl() == SatEl;
    // Below the horizon (the wait at the AOS azimuth, the step at LOS) every rule is the
    // first version's.
    if (FirstVersion() || SatEl < 0) {
        if (pointsAtIt)
            return false;
        gs.Move(SatAz, SatEl);
        return true;
    }
    const bool azOnly = gs.ElRotator() == elNone;
    const auto seen = [azOnly](SkyDirection d) { return azOnly ? OnHorizon(d) : d; };
    const SkyDirection antenna{static_cast<double>(gs.AntennaAz()),
                               static_cast<double>(gs.AntennaEl())};
    // Next is one tick ahead once the motion is known; until then it is the present direction.
    SteeringView view{seen(antenna), seen(where),
                      seen(motion_.Known() ? motion_.Ahead(motion_.TickSeconds()) : where),
                      gs.Travel(), std::nullopt};
    if (const auto target = gs.TargetDirection())
        view.Target = seen({static_cast<double>(target->Az), static_cast<double>(target->El)});
    // Tolerance 0 with lead falls back to exact whole-degree equality.
    const bool due = tolerance_ == 0 ? !pointsAtIt : MoveDue(tolerance_, view);
    if (!due)
        return false;
    const SkyDirection aim = Whole(lead_ ? LeadAim(motion_, tolerance_, antenna) : where);
    // Rounding can give 360, which % 360 folds to 0; negative elevations are sent as 0.
    gs.MoveToAim(SatEl, static_cast<int>(aim.Az) % 360, std::max(0, static_cast<int>(aim.El)),
                 view.Travel == TTravel::StoppedShort);
    return true;
}

} // namespace zt
