// Moves towards an aim rather than the satellite itself, and what the rotator did with the
// last one.
#include "tests/rotator/Gs232Rig.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

// The three pass values handed to JudgeRotatorMode, in its order.
struct Pass {
    double aos, max, los;
};

// On the 450-degree rotator, overlap adds 360 to the aim azimuth, so 31 gives 391 and 0 gives 360.
// Flip turns the azimuth by 180 and sets the elevation to 180 minus it, so 352 and 41 give 172 and
// 139. The normal pass and the 360-degree rotator send the aim as is, three digits each.
TEST(Gs232Aim, TheAimIsMappedThroughThePassMode) {
    struct Case {
        const char* label;
        TAzRotator az;
        TElRotator el;
        Pass pass;
        int satEl, aimAz, aimEl;
        const char* command;
    } cases[] = {
        {"normal", az450, el180, {200, 270, 340}, 44, 251, 45, "W251 045\r"},
        {"overlap", az450, el180, {300, 10, 80}, 20, 31, 21, "W391 021\r"},
        {"overlap, ahead past north", az450, el180, {300, 10, 80}, 20, 0, 21, "W360 021\r"},
        {"flip", az450, el180, {300, 350, 100}, 40, 352, 41, "W172 139\r"},
        // A 360-degree rotator crossing north swings round when the aim crosses.
        {"crossing", az360, el90, {300, 350, 100}, 40, 1, 41, "W001 041\r"},
    };
    for (const auto& c : cases) {
        Gs232Rig rig;
        rig.OpenQuietly();
        rig.gs.SetAzRotator(c.az);
        rig.gs.SetElRotator(c.el);
        rig.gs.JudgeRotatorMode(0, c.pass.aos, c.pass.max, c.pass.los);
        EXPECT_TRUE(rig.gs.MoveToAim(c.satEl, c.aimAz, c.aimEl, false));
        EXPECT_EQ(rig.device.TakeWritten(), c.command) << c.label;
        EXPECT_TRUE(rig.gs.isAos) << c.label;
    }
}

TEST(Gs232Aim, AnUnchangedAimGoesOutAgainOnlyWhenAsked) {
    Gs232Rig rig;
    rig.OpenQuietly();
    rig.gs.JudgeRotatorMode(0, 200, 270, 340);
    rig.gs.MoveToAim(30, 250, 31, false);
    rig.gs.MoveToAim(31, 252, 31, false);
    // Between the two moves only the aim azimuth changed, from 250 to 252, while the aim elevation
    // stayed 31. So the second move goes out as an M command alone, whatever satEl does.
    EXPECT_EQ(rig.device.TakeWritten(), "W250 031\rM252\r");
    rig.gs.MoveToAim(31, 252, 31, false);
    // The same aim again sends nothing unless the last argument asks for the full command.
    EXPECT_EQ(rig.device.TakeWritten(), "");
    rig.gs.MoveToAim(31, 252, 31, true);
    EXPECT_EQ(rig.device.TakeWritten(), "W252 031\r") << "in full: the elevation may be short too";
}

// Each case reads 100/30, moves to 110/35 and feeds further readings. A reading that moved gives
// OnTheWay, and one that stayed put, even on one axis over two readings, gives StoppedShort. A
// reading within a degree of the aim gives Standing, and so does an unmoved reading after Stop.
TEST(Gs232Aim, TravelTowardsTheLastTarget) {
    struct Case {
        const char* label;
        std::vector<const char*> after; // readings after the move to 110/35 from 100/30
        bool stopped;                   // Stop before them
        TTravel travel;
    } cases[] = {
        {"moving", {"+0105+0031\r\n"}, false, TTravel::OnTheWay},
        {"not moved", {"+0100+0030\r\n"}, false, TTravel::StoppedShort},
        {"one axis stuck", {"+0110+0030\r\n", "+0110+0030\r\n"}, false, TTravel::StoppedShort},
        {"there", {"+0110+0035\r\n"}, false, TTravel::Standing},
        {"a degree short", {"+0109+0034\r\n"}, false, TTravel::Standing},
        {"stopped on purpose", {"+0100+0030\r\n"}, true, TTravel::Standing},
    };
    for (const auto& c : cases) {
        Gs232Rig rig;
        rig.OpenQuietly();
        rig.gs.JudgeRotatorMode(0, 200, 270, 340);
        int az = 0, el = 0;
        rig.AnswerQueries("+0100+0030\r\n");
        ASSERT_TRUE(rig.gs.GetPos(az, el));
        rig.gs.MoveToAim(35, 110, 35, false);
        EXPECT_EQ(rig.gs.Travel(), TTravel::OnTheWay) << c.label << ": just sent";
        if (c.stopped)
            rig.gs.Stop();
        for (const char* reading : c.after) {
            rig.AnswerQueries(reading);
            ASSERT_TRUE(rig.gs.GetPos(az, el));
        }
        EXPECT_EQ(rig.gs.Travel(), c.travel) << c.label;
    }
}

TEST(Gs232Aim, TargetAsTheAntennaWillPoint) {
    Gs232Rig rig;
    rig.OpenQuietly();
    EXPECT_FALSE(rig.gs.TargetDirection()) << "no move yet";
    rig.gs.JudgeRotatorMode(0, 300, 350, 100); // flip
    rig.gs.MoveToAim(40, 352, 41, false);
    ASSERT_TRUE(rig.gs.TargetDirection());
    // TargetDirection reports the aim 352/41, not the flipped 172/139 that went to the rotator.
    EXPECT_EQ(rig.gs.TargetDirection()->Az, 352);
    EXPECT_EQ(rig.gs.TargetDirection()->El, 41);
}

} // namespace
} // namespace zt
