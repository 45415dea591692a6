#pragma once

#include "platform/ITone.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace zt {

// Blocks for the tone's duration, as Windows' Beep does (Wine's returns at once), and records
// when each tone sounded. Safe to call from any thread.
class BlockingTone : public ITone {
public:
    using Clock = std::chrono::steady_clock;
    struct Sounded {
        int frequencyHz;
        Clock::time_point start, end;
    };
    void Beep(int frequencyHz, int durationMs) override {
        ++started;
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(durationMs));
        const std::lock_guard lock(mutex_);
        sounded_.push_back({frequencyHz, start, Clock::now()});
    }
    std::vector<Sounded> Tones() const {
        const std::lock_guard lock(mutex_);
        return sounded_;
    }
    std::atomic<int> started{0};

private:
    mutable std::mutex mutex_;
    std::vector<Sounded> sounded_;
};

} // namespace zt
