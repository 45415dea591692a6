// A controller that restarts when its port opens (DTR resets an Arduino) and misses the
// opening sequence: it is greeted again once it answers, without a word to the user.
#include "tests/rotator/Gs232Rig.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using Trace = std::vector<std::string>;

const Trace Greeting{"clear", "\r", "clear", "S\r", "X4\r"};

TEST(Gs232Restart, GreetedAgainWhenTheFirstQueryFindsItDeaf) {
    struct Case {
        const char* name;
        bool reconnect;            // opened by Reconnect after a lost link, not by Open
        std::vector<bool> answers; // whether each query after the opening is answered
        int greetedAfter;          // the query the greeting follows; -1 none
    } cases[] = {
        {"answers at once", false, {true, false, true}, -1},
        {"deaf for three queries", false, {false, false, false, true, true}, 3},
        {"deaf after a reconnect", true, {false, true}, 1},
    };
    for (const auto& c : cases) {
        Gs232Rig rig;
        rig.gs.SetRotateSpeed(3);
        if (c.reconnect) {
            rig.OpenQuietly();
            rig.device.Fail(FakeSerialDevice::Op::Write, FakeSerialDevice::kDeviceGone);
            rig.gs.Stop(TCaller::Timer);
            rig.device.Fail(FakeSerialDevice::Op::Write, 0);
            ASSERT_TRUE(rig.gs.Reconnect(rig.settings)) << c.name;
            rig.device.TakeTrace();
        } else {
            rig.OpenQuietly();
        }
        for (int i = 0; i < static_cast<int>(c.answers.size()); ++i) {
            rig.AnswerQueries(c.answers[i] ? "+0123+0045\r\n" : "");
            int az = 0, el = 0;
            EXPECT_EQ(rig.gs.GetPos(az, el), c.answers[i]) << c.name << " query " << i;
            Trace expected{"C2\r"};
            if (i == c.greetedAfter)
                expected.insert(expected.end(), Greeting.begin(), Greeting.end());
            EXPECT_EQ(rig.device.TakeTrace(), expected) << c.name << " query " << i;
            EXPECT_EQ(az, c.answers[i] ? 123 : 0) << c.name << " query " << i;
        }
        EXPECT_TRUE(rig.messages.shown.empty()) << c.name;
    }
}

// What was sent while it was deaf never arrived: the next move goes out whole, even towards
// the direction sent last.
TEST(Gs232Restart, TheMoveAfterTheGreetingIsSentWhole) {
    Gs232Rig rig;
    rig.OpenQuietly();
    rig.gs.JudgeRotatorMode(0, 100, 150, 200);
    int az = 0, el = 0;
    rig.AnswerQueries("");
    rig.gs.GetPos(az, el);
    rig.gs.Move(120, 30);
    rig.AnswerQueries("+0120+0030\r\n");
    ASSERT_TRUE(rig.gs.GetPos(az, el));
    rig.device.TakeTrace();
    rig.gs.Move(120, 30);
    EXPECT_EQ(rig.device.TakeTrace(), (Trace{"W120 030\r"}));
}

} // namespace
} // namespace zt
