// What the controller asks of a rotator, whichever wire carries it.
#pragma once

#include "rotator/PositionReply.h"

namespace zt {

enum class TurnDirection { Left, Right, Down, Up };

struct RotatorCommand {
    enum class Kind {
        Wake,    // a bare line end, which brings a controller's parser back to a line start
        Stop,    // both axes
        Speed,   // speed 0 (low) to 3 (high)
        Point,   // az and el in rotator degrees
        Azimuth, // az alone; the elevation stays
        Turn,    // turning by hand towards direction until stopped
        StopAz,
        StopEl,
        Query, // the position, as query asks for it
    };
    Kind kind = Kind::Wake;
    int az = 0;
    int el = 0;
    int speed = 0;
    TurnDirection direction = TurnDirection::Left;
    PositionQuery query = PositionQuery::AzEl;

    static constexpr RotatorCommand Make(Kind kind) { return {kind}; }
    static constexpr RotatorCommand PointTo(int az, int el) { return {Kind::Point, az, el}; }
    static constexpr RotatorCommand AzimuthTo(int az) { return {Kind::Azimuth, az}; }
    static constexpr RotatorCommand SpeedOf(int speed) { return {Kind::Speed, 0, 0, speed}; }
    static constexpr RotatorCommand TurnTo(TurnDirection direction) {
        return {Kind::Turn, 0, 0, 0, direction};
    }
    static constexpr RotatorCommand Ask(PositionQuery query) {
        return {Kind::Query, 0, 0, 0, {}, query};
    }
};

} // namespace zt
