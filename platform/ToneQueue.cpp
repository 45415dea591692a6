/*
 * Beep only appends a tone to the locked queue and wakes the worker. The worker, started in the
 * constructor, sounds queued tones one at a time outside the lock, and the destructor sets ending_
 * and joins it.
 */
#include "platform/ToneQueue.h"

namespace zt {

ToneQueue::ToneQueue(ITone& device) : device_(device), thread_([this] { SoundInTurn(); }) {}

ToneQueue::~ToneQueue() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

void ToneQueue::Beep(int frequencyHz, int durationMs) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({frequencyHz, durationMs});
    }
    queued_.notify_one();
}

void ToneQueue::SoundInTurn() {
    for (;;) {
        Tone next;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
            // Checked before the queue, so tones still waiting at the end are dropped.
            if (ending_)
                return;
            next = waiting_.front();
            waiting_.pop_front();
        }
        device_.Beep(next.frequencyHz, next.durationMs);
    }
}

} // namespace zt
