/*
 * Checks the rotator mechanics and the command set without a serial line. Commands go straight to
 * Execute, and time moves only when Advance is called by hand. RunUntilStill steps the model in
 * 0.01 s slices so a test can measure how long a move takes, while the other tests advance in
 * whole seconds and compare exact positions. The cases cover rates per speed, travel limits, stop
 * and hold commands, motor-start counting, and replies in both styles.
 */
#include "CommandSet.h"
#include "RotatorModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt::gs232sim {
namespace {

// Runs the rotator in small steps until it stops; returns the seconds it took.
double RunUntilStill(RotatorModel& r, double limit = 600) {
    // The 600 s limit ends the loop if an axis never stops, so a failing case cannot hang the
    // test.
    double t = 0;
    while ((r.Az().Moving() || r.El().Moving()) && t < limit) {
        r.Advance(0.01);
        t += 0.01;
    }
    return t;
}

// An ASSERT inside a helper returns only from the helper, and the calling test carries on, naming
// the rejected command.
void Send(RotatorModel& r, const std::vector<std::string>& commands) {
    for (const auto& c : commands)
        ASSERT_TRUE(Execute(c, r).Known) << c;
}

TEST(Mechanics, TurnsAtItsRatesAndEndsOnTarget) {
    // 180 degrees at 6 deg/s take 30 s; X2 gives 3 deg/s and 60 s; X1 gives 1.5 deg/s and 90
    // degrees in 60 s; 60 degrees of elevation at 3 deg/s take 20 s, longer than the 5 s for 30
    // degrees of azimuth.
    struct Case {
        std::vector<std::string> commands;
        double seconds, az, el;
    } cases[] = {
        {{"W180 000"}, 30, 180, 0},       // 6 deg/s at X4
        {{"X2", "W180 000"}, 60, 180, 0}, // X2 halves the azimuth rate
        {{"X1", "M090"}, 60, 90, 0},
        {{"W000 090"}, 30, 0, 90}, // elevation 3 deg/s, whatever the speed
        {{"X1", "W000 090"}, 30, 0, 90},
        {{"W030 060"}, 20, 30, 60}, // the slower axis decides
    };
    for (const auto& c : cases) {
        RotatorModel r({});
        Send(r, c.commands);
        // The 0.05 s tolerance allows for 0.01 s steps adding up in floating point.
        EXPECT_NEAR(RunUntilStill(r), c.seconds, 0.05) << c.commands.back();
        EXPECT_DOUBLE_EQ(r.Az().Position(), c.az);
        EXPECT_DOUBLE_EQ(r.El().Position(), c.el);
    }
}

TEST(Mechanics, NeverRunsPastTheTravelLimits) {
    struct Case {
        double azTravel;
        std::string command;
        double az, el;
    } cases[] = {
        {450, "R", 450, 10},        {360, "R", 360, 10},      {450, "L", 0, 10},
        {450, "U", 200, 180},       {450, "D", 200, 0},       {450, "W500 200", 450, 180},
        {360, "W400 010", 360, 10}, {450, "W-10 -001", 0, 0}, {360, "M999", 360, 10},
    };
    for (const auto& c : cases) {
        // Each case starts at az 200 and el 10, away from every limit, so a move towards either
        // side is visible.
        RotatorModel r({.AzTravel = c.azTravel}, 200, 10);
        Send(r, {c.command});
        RunUntilStill(r);
        EXPECT_DOUBLE_EQ(r.Az().Position(), c.az) << c.azTravel << " " << c.command;
        EXPECT_DOUBLE_EQ(r.El().Position(), c.el) << c.azTravel << " " << c.command;
        // Another 100 s must not carry a stopped axis past its limit.
        r.Advance(100);
        EXPECT_DOUBLE_EQ(r.Az().Position(), c.az);
    }
}

TEST(Mechanics, StopCommandsHaltTheirAxes) {
    struct Case {
        std::string stop;
        bool azMoving, elMoving;
    } cases[] = {{"S", false, false}, {"A", false, true}, {"E", true, false}};
    for (const auto& c : cases) {
        RotatorModel r({});
        Send(r, {"W180 090"});
        r.Advance(1);
        Send(r, {c.stop});
        r.Advance(1);
        EXPECT_EQ(r.Az().Moving(), c.azMoving) << c.stop;
        EXPECT_EQ(r.El().Moving(), c.elMoving) << c.stop;
        // The first second gives 6 degrees of azimuth and 3 of elevation; an axis that is still
        // moving doubles that after the second second.
        EXPECT_DOUBLE_EQ(r.Az().Position(), c.azMoving ? 12 : 6) << c.stop;
        EXPECT_DOUBLE_EQ(r.El().Position(), c.elMoving ? 6 : 3) << c.stop;
    }
}

TEST(Mechanics, HeldDirectionTurnsUntilReleased) {
    RotatorModel r({}, 100, 50);
    Send(r, {"L", "U"});
    r.Advance(2);
    // L at 6 deg/s takes az from 100 to 88 in 2 s, and U at 3 deg/s takes el from 50 to 56; after
    // A, only elevation goes on, to 62.
    EXPECT_DOUBLE_EQ(r.Az().Position(), 88);
    EXPECT_DOUBLE_EQ(r.El().Position(), 56);
    Send(r, {"A"});
    r.Advance(2);
    EXPECT_DOUBLE_EQ(r.Az().Position(), 88);
    EXPECT_DOUBLE_EQ(r.El().Position(), 62);
}

TEST(Mechanics, CountsMotorStartsNotCommands) {
    // 'W110 050' leaves elevation where it stands, so only azimuth starts; retargeting while
    // running and commanding the current position add nothing; each 2-degree M move ends within
    // its 1 s step, so every later M starts the motor again.
    struct Case {
        const char* label;
        std::vector<std::vector<std::string>> steps; // commands, then a second of travel
        int az, el;
    } cases[] = {
        {"one move", {{"W110 060"}}, 1, 1},
        {"azimuth only", {{"W110 050"}}, 1, 0},
        {"where it stands", {{"W100 050"}, {"M100"}}, 0, 0},
        {"a new target while running", {{"W180 050"}, {"W190 050"}}, 1, 0},
        {"each move after arriving", {{"M102"}, {"M104"}, {"M106"}}, 3, 0},
        {"held, stopped, held again", {{"R"}, {"A"}, {"R"}}, 2, 0},
    };
    for (const auto& c : cases) {
        RotatorModel r({}, 100, 50);
        for (const auto& step : c.steps) {
            Send(r, step);
            r.Advance(1);
        }
        EXPECT_EQ(r.Az().Starts(), c.az) << c.label;
        EXPECT_EQ(r.El().Starts(), c.el) << c.label;
    }
}

TEST(CommandSet, AnswersPositionQueriesFromTheMechanicsInEachStyle) {
    struct Case {
        // Positions are rounded to whole degrees, so 123.4 gives 123 and 45.6 gives 046;
        // lower-case query letters are accepted, and commands with no answer give an empty reply.
        ReplyStyle style;
        double az, el;
        const char* command;
        const char* reply;
    } cases[] = {
        {ReplyStyle::A, 123.4, 45.6, "C2", "+0123+0046\r\n"},
        {ReplyStyle::A, 123.4, 45.6, "c", "+0123\r\n"},
        {ReplyStyle::A, 123.4, 45.6, "B", "+0046\r\n"},
        {ReplyStyle::A, 400, 135, "C2", "+0400+0135\r\n"},
        {ReplyStyle::A, 5, 0, "C2", "+0005+0000\r\n"},
        {ReplyStyle::B, 123.4, 45.6, "C2", "AZ=123  EL=046\r\n"},
        {ReplyStyle::B, 123.4, 45.6, "c", "AZ=123\r\n"},
        {ReplyStyle::B, 123.4, 45.6, "b", "EL=046\r\n"},
        {ReplyStyle::B, 400, 135, "C2", "AZ=400  EL=135\r\n"},
        {ReplyStyle::B, 5, 0, "C2", "AZ=005  EL=000\r\n"},
        {ReplyStyle::B, 5, 0, "S", ""},
        {ReplyStyle::B, 5, 0, "W100 020", ""},
    };
    for (const auto& c : cases) {
        RotatorModel r({}, c.az, c.el);
        const CommandResult result = Execute(c.command, r, c.style);
        EXPECT_TRUE(result.Known) << c.command;
        EXPECT_EQ(result.Reply, c.reply) << c.command << " at " << c.az << "/" << c.el;
    }
}

TEST(CommandSet, IgnoresWhatItDoesNotKnowWithoutMoving) {
    // Each of these is malformed or out of range, like X5 or C3, and must neither move an axis nor
    // answer.
    for (const char* bad : {"Z", "W12", "W123", "W123 45x", "M", "Mabc", "X5", "X", "C3", "SS"}) {
        RotatorModel r({}, 100, 10);
        const CommandResult result = Execute(bad, r);
        EXPECT_FALSE(result.Known) << bad;
        EXPECT_EQ(result.Reply, "") << bad;
        EXPECT_FALSE(r.Az().Moving() || r.El().Moving()) << bad;
    }
    RotatorModel r({});
    // An empty command still counts as known.
    EXPECT_TRUE(Execute("", r).Known);
}

} // namespace
} // namespace zt::gs232sim
