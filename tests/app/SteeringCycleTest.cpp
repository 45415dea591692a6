// The tracking cycle with a tolerance and a lead: which ticks send a move and where it aims,
// against a rotator that answers with the reading it is given.
#include "tests/app/MainRig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zt {
namespace {

struct Tick {
    int second;                              // after 10:05:00 UTC, in the pass
    double az, el;                           // what CALSAT32 publishes
    std::optional<int> rotAz = std::nullopt; // a new reading, else the rotator stays
    std::optional<int> rotEl = std::nullopt;
};

struct SteeringCycle {
    // Tolerance and lead as the settings file holds them; null: missing.
    SteeringCycle(const char* tolerance, const char* lead) {
        std::map<std::string, std::string> gs232;
        if (tolerance)
            gs232[KeyTolerance] = tolerance;
        if (lead)
            gs232[KeyLead] = lead;
        rig.Start(gs232);
        rig.TickAt(9, 50);
        rig.main->SetAutoTracking(true);
        rig.trace.clear();
    }
    void Fly(const std::vector<Tick>& ticks, int minute = 5) {
        for (const auto& t : ticks) {
            if (t.rotAz)
                rig.controller.az = *t.rotAz;
            if (t.rotEl)
                rig.controller.el = *t.rotEl;
            char az[32], el[32];
            std::snprintf(az, sizeof az, "%.2f", t.az);
            std::snprintf(el, sizeof el, "%.2f", t.el);
            rig.SetDirection(az, el);
            rig.TickAt(10, minute, t.second);
        }
    }
    MainRig rig;
};

TEST(SteeringCycleFirstVersion, ToleranceZeroKeepsTheWireByteForByte) {
    const std::vector<Tick> ticks = {
        {0, 100.4, 20.4, 100, 20}, // points at it in whole degrees
        {2, 101.5, 20.4},          // 102 / 20
        {4, 102.5, 20.4},          // 102 again (halves to even): already sent
        {6, 103.0, 20.6},          {8, 104.0, 21.0}, {10, 100.0, 20.0},
    };
    // The AOS beep of the first tick, then position queries and the moves of the rule.
    const Trace wire = {"beep 750 500", "C2",       "C2", "W102 020", "C2",
                        "C2",           "W103 021", "C2", "M104",     "C2"};
    struct Case {
        const char* tolerance;
        const char* lead;
    } cases[] = {{nullptr, nullptr}, {"0", "0"}, {"0", nullptr}};
    for (const auto& c : cases) {
        SteeringCycle s(c.tolerance, c.lead);
        s.Fly(ticks);
        EXPECT_EQ(s.rig.trace, wire)
            << (c.tolerance ? c.tolerance : "missing") << " / " << (c.lead ? c.lead : "missing");
    }
}

TEST(SteeringCycleTolerance, NoMoveInsideItAndOneBeforeTheNextTickLeavesIt) {
    SteeringCycle s("3", "0");
    s.Fly({{0, 250, 40, 250, 40}, {2, 251, 40.4}, {4, 252, 40.8}});
    EXPECT_EQ(s.rig.Commands(), Trace{}) << "within 3 degrees now and at the next tick";
    s.Fly({{6, 253, 41.2}});
    EXPECT_EQ(s.rig.Commands(), Trace{"W253 041"}) << "over 3 degrees by the next tick";
}

TEST(SteeringCycleTolerance, TravelToAGoodTargetIsLeftAloneAndAStopShortIsSentAgain) {
    SteeringCycle s("2", "0");
    s.Fly({{0, 250, 40, 250, 40}, {2, 253, 40}});
    ASSERT_EQ(s.rig.Commands(), Trace{"W253 040"});
    s.rig.trace.clear();
    s.Fly({{4, 253.5, 40, 251, 40}});
    EXPECT_EQ(s.rig.Commands(), Trace{}) << "on its way, and the target still good";
    s.Fly({{6, 254, 40}});
    EXPECT_EQ(s.rig.Commands(), Trace{"W254 040"}) << "stopped short: sent again, in full";
}

TEST(SteeringCycleLead, AimsAheadOnceTheMotionIsKnown) {
    // Rising half a degree a second straight up; the antenna stays at 250 / 40.
    const std::vector<Tick> ticks = {{0, 250, 40, 250, 40}, {2, 250, 41}};
    struct Case {
        const char* tolerance;
        const char* lead;
        Trace wire;
    } cases[] = {
        {"1", "0", {"W250 041"}},
        // Half a tick (0.5 degrees) and a third of a second's way to it: 41.67.
        {"1", "-1", {"W250 042"}},
    };
    for (const auto& c : cases) {
        SteeringCycle s(c.tolerance, c.lead);
        s.Fly(ticks);
        EXPECT_EQ(s.rig.Commands(), c.wire) << "lead " << c.lead;
    }
}

// (A satellite change ends tracking, so its fresh start shows only in SatelliteMotion's
// own test.)
TEST(SteeringCycleLead, StartsAfreshAtAJumpOfTheClock) {
    struct Case {
        const char* label;
        int minute, second;
    } cases[] = {
        {"clock set back", 4, 0},
        {"clock moved on an hour", 65, 4},
    };
    for (const auto& c : cases) {
        SteeringCycle s("1", "-1");
        s.rig.controller.onCommand = [&](const std::string& command) {
            std::sscanf(command.c_str(), "W%d %d", &s.rig.controller.az, &s.rig.controller.el);
        };
        s.Fly({{0, 250, 40, 250, 40}, {2, 250, 41}});
        ASSERT_EQ(s.rig.Commands(), Trace{"W250 042"}) << "led by 0.67 degrees";
        s.rig.trace.clear();
        // Went on rising, it would be led to 45 or beyond.
        s.Fly({{c.second, 250, 44}}, c.minute);
        EXPECT_EQ(s.rig.Commands(), Trace{"W250 044"}) << c.label << ": the satellite itself";
    }
}

TEST(SteeringCycleLead, NeverPastWhereItSetsAndLosAsBefore) {
    SteeringCycle s("3", "-1");
    s.Fly({{0, 337, 2.0, 336, 2}, {2, 339, 0.6}});
    // Setting at 0.7 degrees a second: on the horizon at 339.9 in 0.86 s, where a lead of
    // 3 degrees would aim at 342 / -2.
    EXPECT_EQ(s.rig.Commands(), Trace{"W340 000"});
    s.rig.trace.clear();
    s.Fly({{4, 340, 0.4, 340, 0}, {6, 341, -0.6}});
    EXPECT_EQ(s.rig.Commands(), (Trace{"W341 -001", "S"})) << "LOS: the step, then stop";
    EXPECT_FALSE(s.rig.main->AutoTracking);
}

} // namespace
} // namespace zt
