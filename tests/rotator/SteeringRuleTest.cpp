// The pointing error, the satellite's motion as seen over the ticks, when a move is due and
// where a leading move aims.
#include "rotator/Steering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt {
namespace {

// Each case compares the great-circle angle with the expected value. At 60 degrees of elevation, 2
// degrees of azimuth come to about 2 × cos 60 = 1.0 on the sky. Near the zenith, opposite azimuths
// still lie close together.
TEST(SkyDirection, PointingErrorIsTheAngleOnTheSky) {
    struct Case {
        SkyDirection a, b;
        double angle;
    } cases[] = {
        {{10, 0}, {350, 0}, 20},      // across north
        {{0, 90}, {180, 89.5}, 0.5},  // at the zenith the azimuth means nothing
        {{10, 89}, {190, 89.5}, 1.5}, // over it
        {{100, 60}, {102, 60}, 1.0},  // an azimuth degree shrinks with the elevation
        {{100, 30}, {100, 33}, 3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AngleBetween(c.a, c.b), c.angle, 0.01)
            << c.a.Az << "/" << c.a.El << " to " << c.b.Az << "/" << c.b.El;
}

// One reading taken at a tick: the satellite's name, the time, and its azimuth and elevation.
struct Seen {
    const char* satellite;
    double t; // CALSAT32's clock, seconds
    SkyDirection where;
};

// Feeds the ticks to Observe in the order listed, so each case controls the order in which
// readings arrive.
SatelliteMotion Watched(const std::vector<Seen>& ticks) {
    SatelliteMotion motion;
    for (const auto& s : ticks)
        motion.Observe(s.satellite, s.t, s.where);
    return motion;
}

// With ticks 2 s apart and 2 degrees of azimuth between them, Ahead(2) should add 2 degrees of
// azimuth. Each case that breaks the series leaves the motion unknown: a change of name, time
// going backwards, a gap of an hour or of two ticks, or an implausible jump. A repeated identical
// tick is ignored, and a long gap restarts the series from the newest tick.
TEST(SatelliteMotion, PredictsFromTheLastTicksAndStartsAfreshWhenTheyDoNotFit) {
    struct Case {
        const char* label;
        std::vector<Seen> ticks;
        bool known;
    } cases[] = {
        {"two ticks", {{"ISS", 0, {100, 30}}, {"ISS", 2, {102, 30}}}, true},
        {"one tick", {{"ISS", 0, {100, 30}}}, false},
        {"another satellite", {{"ISS", 0, {100, 30}}, {"AO-7", 2, {102, 30}}}, false},
        {"clock set back", {{"ISS", 10, {100, 30}}, {"ISS", 2, {102, 30}}}, false},
        {"clock moved on an hour", {{"ISS", 0, {100, 30}}, {"ISS", 3600, {102, 30}}}, false},
        {"a tick missed",
         {{"ISS", 0, {98, 30}}, {"ISS", 2, {100, 30}}, {"ISS", 6, {102, 30}}},
         false},
        {"a leap no satellite makes", {{"ISS", 0, {100, 30}}, {"ISS", 2, {150, 30}}}, false},
        {"a value not yet republished is no tick",
         {{"ISS", 0, {100, 30}}, {"ISS", 2, {102, 30}}, {"ISS", 2, {102, 30}}},
         true},
        {"afresh, then steady again",
         {{"ISS", 0, {100, 30}}, {"ISS", 3600, {100, 30}}, {"ISS", 3602, {102, 30}}},
         true},
    };
    for (const auto& c : cases) {
        const SatelliteMotion motion = Watched(c.ticks);
        EXPECT_EQ(motion.Known(), c.known) << c.label;
        const SkyDirection last = c.ticks.back().where;
        const SkyDirection ahead = motion.Ahead(2);
        // Unknown motion: the satellite itself.
        EXPECT_NEAR(ahead.Az, c.known ? last.Az + 2 : last.Az, 0.05) << c.label;
        EXPECT_NEAR(ahead.El, last.El, 0.05) << c.label;
    }
}

// The setting satellite falls 0.2 degrees a second, so it reaches 0 degrees 3 s after its last
// tick, at azimuth 201 + 3 × 0.5 = 202.5. The rising one climbs 0.2 degrees a second and reaches
// 0.6 + 10 × 0.2 = 2.6.
TEST(SatelliteMotion, NeverAheadBelowTheHorizon) {
    const SatelliteMotion setting = Watched({{"ISS", 0, {200, 1.0}}, {"ISS", 2, {201, 0.6}}});
    const SkyDirection aim = setting.AheadAboveHorizon(10);
    EXPECT_NEAR(aim.El, 0, 1e-9) << "stops where it sets";
    EXPECT_NEAR(aim.Az, 202.5, 0.1);
    const SatelliteMotion rising = Watched({{"ISS", 0, {200, 0.2}}, {"ISS", 2, {201, 0.6}}});
    EXPECT_NEAR(rising.AheadAboveHorizon(10).El, 2.6, 0.05);
}

// Each view holds the antenna, the satellite now, the satellite at the next tick, the travel state
// and the current target. A move is due once the error now or at the next tick exceeds the
// tolerance of 2. It is also due when the current target drifts too far from the next tick, or
// when the rotator stopped short.
TEST(MoveDue, ToleranceTravelAndTheNextTick) {
    const SkyDirection sat{100, 30};
    struct Case {
        const char* label;
        SteeringView view;
        bool due;
    } cases[] = {
        {"within", {{100, 28}, sat, {100, 29}, TTravel::Standing, {}}, false},
        {"off", {{100, 26.5}, sat, {100, 31}, TTravel::Standing, {}}, true},
        {"off by the next tick", {{100, 28}, sat, {100, 31.5}, TTravel::Standing, {}}, true},
        {"near the zenith, not chased round",
         {{10, 89}, {190, 89.5}, {190, 89.2}, TTravel::Standing, {}},
         false},
        {"on its way to a good target",
         {{100, 20}, sat, {100, 31}, TTravel::OnTheWay, SkyDirection{100, 31}},
         false},
        {"on its way to a target the satellite leaves",
         {{100, 20}, sat, {100, 34}, TTravel::OnTheWay, SkyDirection{100, 30}},
         true},
        {"stopped short",
         {{100, 29}, sat, {100, 30}, TTravel::StoppedShort, SkyDirection{100, 31}},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveDue(2, c.view), c.due) << c.label;
}

// With the antenna on the satellite at 32, the aim leads by half a tick and lands on 33. From 29,
// the aim adds one second more, for 34.
TEST(LeadAim, HalfATickAndTheWayThereOrAsFarAsTheToleranceAllows) {
    // Rising straight up at 1 degree a second, ticks 2 s apart.
    const SatelliteMotion motion = Watched({{"ISS", 0, {100, 30}}, {"ISS", 2, {100, 32}}});
    struct Case {
        int tolerance;
        SkyDirection antenna;
        double el;
    } cases[] = {
        {1, {100, 32}, 33}, // half a tick
        {1, {100, 29}, 34}, // and a second's way to it at 3 degrees a second
        {3, {100, 32}, 34}, // the tolerance less a degree
        {0, {100, 32}, 33},
    };
    for (const auto& c : cases) {
        const SkyDirection aim = LeadAim(motion, c.tolerance, c.antenna);
        EXPECT_NEAR(aim.El, c.el, 0.05) << c.tolerance << " from " << c.antenna.El;
        EXPECT_NEAR(aim.Az, 100, 0.01);
    }
    // A single tick gives no motion, so LeadAim returns the satellite's own position of 30.
    const SatelliteMotion unknown = Watched({{"ISS", 0, {100, 30}}});
    EXPECT_NEAR(LeadAim(unknown, 3, {100, 30}).El, 30, 1e-9) << "the satellite itself";
}

} // namespace
} // namespace zt
