/*
 * Plays the far end of a serial link on a background thread. It reads the port and splits the
 * incoming bytes into lines at each CR. Each line is stored with its arrival time under a mutex,
 * and whatever the answer callback returns for that line is written back. Tests wait on the stored
 * lines with Lines or LinesUntil, both of which poll through Await, or drain them with Take. The
 * thread starts only when the port opened and took its timeouts, and the destructor stops and
 * joins it before closing the device.
 */
#include "tests/rotator/wine/ScriptedPeer.h"

#include <utility>

namespace zt {

ScriptedPeer::ScriptedPeer(const std::string& port, Answer answer) : answer_(std::move(answer)) {
    // Each read ends 1 ms after the bytes stop, or after 20 ms without any, so the thread
    // notes arrivals promptly and still sees the stop request.
    opened_ = device_.Open(port) == 0 && device_.SetTimeouts({1, 0, 20, 0, 1000}) == 0;
    if (opened_)
        thread_ = std::thread([this] { Run(); });
}

ScriptedPeer::~ScriptedPeer() {
    // Set before the join because Run checks it only after each read returns.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    device_.Close();
}

namespace {
// The peer's transfers end by its own limits; this keeps a stuck one from hanging a test.
constexpr std::uint32_t PeerWaitMs = 5000;
} // namespace

void ScriptedPeer::Run() {
    std::string pending;
    while (!stop_) {
        std::uint8_t buffer[64];
        const SerialTransfer r = device_.Read(buffer, sizeof buffer, PeerWaitMs);
        // A read that timed out or failed just loops back to check stop_.
        if (r.error != 0 || r.count == 0)
            continue;
        for (std::size_t i = 0; i < r.count; ++i) {
            // CR ends a line and is not stored. An LF after it becomes the first character of the
            // next line.
            if (buffer[i] != '\r') {
                pending += static_cast<char>(buffer[i]);
                continue;
            }
            {
                // The lock covers only the push, so the answer callback and the Write never block
                // Await's readers.
                std::lock_guard lock(mutex_);
                lines_.push_back({Clock::now(), pending});
            }
            const std::string reply = answer_ ? answer_(pending) : std::string();
            if (!reply.empty())
                device_.Write(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size(),
                              5000);
            // Bytes after this CR in the same buffer start the next line. A line cut off at the
            // end of the buffer stays in pending for the next read.
            pending.clear();
        }
    }
}

std::vector<ScriptedPeer::Arrival> ScriptedPeer::Lines(std::size_t count, int ms) {
    return Await([count](const std::vector<Arrival>& lines) { return lines.size() >= count; }, ms);
}

std::vector<ScriptedPeer::Arrival> ScriptedPeer::LinesUntil(const std::string& last, int ms) {
    return Await(
        [&last](const std::vector<Arrival>& lines) {
            return !lines.empty() && lines.back().line == last;
        },
        ms);
}

std::vector<ScriptedPeer::Arrival>
ScriptedPeer::Await(const std::function<bool(const std::vector<Arrival>&)>& done, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // The check and the copy happen under one lock, so the returned lines are the ones
            // done saw. On timeout the lines so far come back anyway, so callers must check the
            // count themselves.
            if (done(lines_) || Clock::now() >= end)
                return lines_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<ScriptedPeer::Arrival> ScriptedPeer::Take() {
    std::lock_guard lock(mutex_);
    // Leaves the list empty, so a later Lines(count) counts only new arrivals.
    return std::exchange(lines_, {});
}

} // namespace zt
