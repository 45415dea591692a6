/*
 * Moves the simulated axes. Commands set an axis's target or hold a direction, and
 * RotatorModel::Advance turns elapsed seconds into degrees for each axis. Azimuth is scaled by the
 * speed level, while elevation turns at a fixed rate. A held direction is a target at a travel
 * limit, so both kinds of motion stop the same way.
 */
#include "RotatorModel.h"

#include <algorithm>
#include <cmath>

namespace zt::gs232sim {

Axis::Axis(double travel, double position)
    : FTravel(travel), FPosition(std::clamp(position, 0.0, travel)) {}

// Counts a start only when a standing axis gets a target away from where it stands; retargeting an
// axis that is already moving leaves the count alone.
void Axis::Start(double target) {
    if (FMotion == Motion::Idle && target != FPosition)
        ++FStarts;
    FTarget = target;
}

void Axis::SetTarget(double target) {
    // Start runs before the motion changes, so its Idle check still sees whether the axis was
    // standing.
    Start(std::clamp(target, 0.0, FTravel));
    FMotion = Motion::ToTarget;
}

void Axis::Hold(int direction) {
    Start(direction < 0 ? 0.0 : FTravel);
    FMotion = Motion::Held;
}

void Axis::Stop() {
    FMotion = Motion::Idle;
}

double Axis::Target() const {
    return FMotion == Motion::Idle ? FPosition : FTarget;
}

void Axis::Advance(double degrees) {
    if (FMotion == Motion::Idle)
        return;
    // A held direction heads for its stop, so both motions end the same way.
    const double remaining = FTarget - FPosition;
    // Lands exactly on the target when this step would reach or pass it, so the axis never
    // overshoots a target or a limit.
    if (std::abs(remaining) <= degrees) {
        FPosition = FTarget;
        FMotion = Motion::Idle;
    } else {
        FPosition += remaining > 0 ? degrees : -degrees;
    }
}

RotatorModel::RotatorModel(const MechanicsConfig& config, double az, double el)
    : FConfig(config), FAz(config.AzTravel, az), FEl(config.ElTravel, el) {}

void RotatorModel::Advance(double seconds) {
    if (seconds <= 0)
        return;
    FAz.Advance(AzRate() * seconds);
    FEl.Advance(ElRate() * seconds);
}

void RotatorModel::SetSpeed(int level) {
    FSpeed = std::clamp(level, 1, 4);
}

} // namespace zt::gs232sim
