// What the user sees when the serial driver behaves as some real ones do: a write held by
// flow control, a driver that never completes, a line-error check that fails.
#include "serial/CompletionLimit.h"
#include "tests/rotator/Gs232Rig.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using Texts = std::vector<std::string>;

TEST(Gs232DriverFaults, WritesHeldByHardwareFlowControlAreSendErrors) {
    Gs232Rig rig;
    // Hardware flow control with no modem lines set holds every write, so Open still succeeds but
    // shows one Send Error.
    rig.StoreCom({{KeyFlowControl, "Hardware"}});
    rig.device.modemLines = 0; // a cable without CTS
    ASSERT_TRUE(rig.gs.Open(rig.settings));
    EXPECT_EQ(rig.messages.texts(), Texts{"Send Error"}) << "the opening sequence, once";
    rig.messages.shown.clear();
    int az = 1, el = 2;
    EXPECT_FALSE(rig.gs.GetPos(az, el));
    rig.gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Left));
    // After the clear, the failed GetPos adds no message, and the user's DoCmd adds one.
    EXPECT_EQ(rig.messages.texts(), Texts{"Send Error"}) << "the timer once, the user each time";
    EXPECT_EQ(rig.device.Written(), "");
    EXPECT_FALSE(rig.gs.LinkLost()) << "the port itself is there";
}

TEST(Gs232DriverFaults, ADriverThatNeverCompletesLosesTheLinkInsteadOfHanging) {
    Gs232Rig rig;
    rig.OpenQuietly();
    rig.device.stallTransfers = true;
    const auto start = rig.device.NowMs();
    int az = 1, el = 2;
    EXPECT_FALSE(rig.gs.GetPos(az, el));
    // The fake device's clock makes the time spent exact, so any extra wait or a hang shows up as
    // a mismatch.
    EXPECT_EQ(rig.device.NowMs() - start, 10 * 3 + 100 + DriverLatenessMs)
        << "the query's write limit and the lateness allowed, then no read";
    EXPECT_TRUE(rig.gs.LinkLost());
    EXPECT_TRUE(rig.messages.shown.empty()) << "the strip tells of a lost link";

    // A user command on a stalled driver loses the link too, and unlike the poll it also shows
    // Send Error.
    Gs232Rig user;
    user.OpenQuietly();
    user.device.stallTransfers = true;
    user.gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Left));
    EXPECT_TRUE(user.gs.LinkLost());
    EXPECT_EQ(user.messages.texts(), Texts{"Send Error"});
}

TEST(Gs232DriverFaults, AGoodReplyStandsWhenTheLineErrorCheckAfterItFails) {
    Gs232Rig rig;
    rig.OpenQuietly();
    rig.AnswerQueries("+0123+0045\r\n");
    // Only the line-error check after the read fails, so the reply already read still gives 123
    // and 45 with no message.
    rig.device.Fail(FakeSerialDevice::Op::ClearErrors, 31);
    int az = 1, el = 2;
    EXPECT_TRUE(rig.gs.GetPos(az, el));
    EXPECT_EQ(az, 123);
    EXPECT_EQ(el, 45);
    EXPECT_TRUE(rig.messages.shown.empty());
}

} // namespace
} // namespace zt
