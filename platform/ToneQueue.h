// Tones that do not hold up the caller.
#pragma once

#include "platform/ITone.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zt {

// Sounds the tones on a thread of its own, one at a time and in the order given, so the
// user-interface thread goes on at once: the system's tone call blocks for the tone's whole
// duration (2 s for the pre-AOS beep), which would freeze the strip and delay the pass's
// first move.
class ToneQueue : public ITone {
public:
    explicit ToneQueue(ITone& device);
    // Lets the tone that sounds end; those still waiting are dropped.
    ~ToneQueue() override;
    ToneQueue(const ToneQueue&) = delete;
    ToneQueue& operator=(const ToneQueue&) = delete;

    void Beep(int frequencyHz, int durationMs) override;

private:
    struct Tone {
        int frequencyHz;
        int durationMs;
    };
    void SoundInTurn();

    ITone& device_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Tone> waiting_;
    bool ending_ = false;
    std::thread thread_; // last: starts once the rest is there
};

} // namespace zt
