// Tones sounded beside the user-interface thread, against a tone device that blocks as
// Windows' does.
#include "platform/ToneQueue.h"
#include "tests/fakes/BlockingTone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace zt {
namespace {

using namespace std::chrono_literals;
using Clock = BlockingTone::Clock;

// Polls every 5 ms for at most 10 s, then checks once more, so a condition met during the last
// sleep still counts.
bool WaitFor(const std::function<bool()>& done) {
    const auto until = Clock::now() + 10s;
    while (!done() && Clock::now() < until)
        std::this_thread::sleep_for(5ms);
    return done();
}

TEST(ToneQueue, TheCallerGoesOnWhileTheTonesSoundInOrderOneAtATime) {
    BlockingTone device;
    ToneQueue tones(device);
    const int frequencies[] = {1000, 750, 500};
    const int durations[] = {300, 200, 200};
    const auto asked = Clock::now();
    for (int i = 0; i < 3; ++i)
        tones.Beep(frequencies[i], durations[i]);
    // Three Beep calls asking for 700 ms of sound in all must return within 150 ms, so the caller
    // never waits for a tone.
    EXPECT_LT(Clock::now() - asked, 150ms) << "700 ms of tones asked for";

    ASSERT_TRUE(WaitFor([&] { return device.Tones().size() == 3; }))
        << "waited 10 s for all three tones to sound";
    const auto sounded = device.Tones();
    for (size_t i = 0; i < sounded.size(); ++i) {
        EXPECT_EQ(sounded[i].frequencyHz, frequencies[i]) << i;
        // Each tone lasts at least its duration and starts after the one before ends, so tones
        // never overlap and keep the order asked for.
        EXPECT_GE(sounded[i].end - sounded[i].start, std::chrono::milliseconds(durations[i])) << i;
        if (i > 0) {
            EXPECT_GE(sounded[i].start, sounded[i - 1].end) << i << " begins after the one before";
        }
    }
}

TEST(ToneQueue, EndingLetsTheSoundingToneEndAndDropsTheRest) {
    BlockingTone device;
    auto tones = std::make_unique<ToneQueue>(device);
    tones->Beep(1000, 300);
    tones->Beep(750, 300);
    ASSERT_TRUE(WaitFor([&] { return device.started > 0; }))
        << "waited 10 s for the first tone to start";
    // Destroying the queue while the first tone sounds must let that tone end and never start the
    // second: one tone is recorded, and only one was started.
    tones.reset();
    const auto sounded = device.Tones();
    ASSERT_EQ(sounded.size(), 1u) << "the first tone ended, the second never began";
    EXPECT_EQ(sounded[0].frequencyHz, 1000);
    EXPECT_EQ(device.started, 1);
}

} // namespace
} // namespace zt
