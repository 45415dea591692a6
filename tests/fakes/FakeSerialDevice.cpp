/*
 * Simulates a serial port on a virtual millisecond clock, `now_`, which only Read, Write and Stall
 * advance. Bytes arrive at once, or at later clock times from the time-sorted `arrivals_`. Read
 * moves the clock to each arrival or to its deadline, following the configured timeouts. Write
 * records the bytes and can queue a reply. One thread can block in WaitEvent until QueueInput,
 * RaiseEvents or a due arrival sets a watched event, or StopEventWatch wakes it. `mutex_` guards
 * the input, arrivals, written bytes and event state.
 */
#include "tests/fakes/FakeSerialDevice.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zt {

namespace {
// Returned by every operation except Open while the device is closed.
constexpr int kInvalidHandle = 6;
constexpr std::uint32_t kNoInterval = 0xFFFFFFFFu;
// Stands for no deadline, and for no arrival pending.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
} // namespace

// Zero means success; callers treat any non-zero value as the error to return.
int FakeSerialDevice::Failure(Op op) const {
    if (op != Op::Open && !open_)
        return kInvalidHandle;
    return failures_[static_cast<int>(op)];
}

void FakeSerialDevice::QueueInput(std::string_view bytes) {
    {
        std::lock_guard lock(mutex_);
        input_.append(bytes);
        // Only events being watched become pending, so input arriving before StartEventWatch
        // raises nothing.
        pendingEvents_ |= watched_ & SerialEvent::RxChar;
    }
    changed_.notify_all();
}

void FakeSerialDevice::QueueInputAt(int ms, std::string_view bytes) {
    if (ms <= 0) {
        QueueInput(bytes);
        return;
    }
    std::lock_guard lock(mutex_);
    const std::int64_t at = now_ + ms;
    // Inserts before the first later arrival, so the list stays sorted and arrivals due at the
    // same time keep the order they were queued in. For example, a new arrival at 10 goes after an
    // existing one at 10 and before one at 20.
    auto later = std::find_if(arrivals_.begin(), arrivals_.end(),
                              [&](const Arrival& a) { return a.at > at; });
    arrivals_.insert(later, Arrival{at, std::string(bytes)});
}

// The caller holds `mutex_`. Moves into the input every arrival due by the current clock.
void FakeSerialDevice::Deliver() {
    while (!arrivals_.empty() && arrivals_.front().at <= now_) {
        input_ += arrivals_.front().bytes;
        arrivals_.pop_front();
        pendingEvents_ |= watched_ & SerialEvent::RxChar;
        changed_.notify_all();
    }
}

// Appends at offset `got` and returns the new total. For example, with count 8, got 3 and 10 bytes
// waiting, 5 are taken and 8 is returned.
std::size_t FakeSerialDevice::Take(std::uint8_t* buffer, std::size_t count, std::size_t got) {
    const std::size_t n = std::min(count - got, input_.size());
    std::copy_n(input_.begin(), n, buffer + got);
    input_.erase(0, n);
    return got + n;
}

std::int64_t FakeSerialDevice::NowMs() const {
    std::lock_guard lock(mutex_);
    return now_;
}

std::string FakeSerialDevice::Written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::string FakeSerialDevice::TakeWritten() {
    std::lock_guard lock(mutex_);
    return std::exchange(written_, {});
}

void FakeSerialDevice::RaiseEvents(unsigned events) {
    {
        std::lock_guard lock(mutex_);
        pendingEvents_ |= watched_ & events;
    }
    changed_.notify_all();
}

std::size_t FakeSerialDevice::InputWaiting() const {
    std::lock_guard lock(mutex_);
    return input_.size();
}

std::vector<unsigned> FakeSerialDevice::Purges() const {
    std::lock_guard lock(mutex_);
    return purges_;
}

int FakeSerialDevice::EventWaits() const {
    std::lock_guard lock(mutex_);
    return eventWaits_;
}

int FakeSerialDevice::Open(const std::string& port) {
    ++openAttempts;
    // Runs before the failure check, and `openAttempts` counts failed opens too.
    if (onOpen)
        onOpen();
    if (const int error = Failure(Op::Open))
        return error;
    open_ = true;
    calls.push_back("open " + port);
    return 0;
}

void FakeSerialDevice::Close() {
    open_ = false;
    calls.push_back("close");
}

int FakeSerialDevice::SetLineSettings(const SerialLineSettings& settings) {
    if (const int error = Failure(Op::LineSettings))
        return error;
    line = settings;
    calls.push_back("line");
    return 0;
}

int FakeSerialDevice::SetQueueSizes(std::uint32_t input, std::uint32_t output) {
    if (const int error = Failure(Op::QueueSizes))
        return error;
    inputQueueSize = input;
    outputQueueSize = output;
    calls.push_back("queues");
    return 0;
}

int FakeSerialDevice::SetTimeouts(const SerialTimeouts& t) {
    if (const int error = Failure(Op::Timeouts))
        return error;
    timeouts = t;
    calls.push_back("timeouts");
    return 0;
}

// The caller holds `mutex_`. Moves the clock on by the whole limit and reports a cancelled
// transfer of no bytes. An unlimited stall throws, because it would block the test forever.
SerialTransfer FakeSerialDevice::Stall(std::uint32_t limitMs) {
    if (limitMs == NoCompletionLimit)
        throw std::logic_error("a transfer the driver never completes would hang for good");
    now_ += limitMs;
    return {kCancelled, 0, true};
}

SerialTransfer FakeSerialDevice::Read(std::uint8_t* buffer, std::size_t count,
                                      std::uint32_t limitMs) {
    if (const int error = Failure(Op::Read))
        return {error, 0};
    std::lock_guard lock(mutex_);
    if (stallTransfers)
        return Stall(limitMs);
    Deliver();
    std::size_t got = Take(buffer, count, 0);
    const SerialTimeouts& t = timeouts;
    // These timeouts mean Read returns at once with whatever is already buffered.
    const bool atOnce =
        t.readInterval == kNoInterval && t.readTotalMultiplier == 0 && t.readTotalConstant == 0;
    if (got == count || atOnce)
        return {0, got};
    // The total timeout scales with the request size. For example, multiplier 2, count 10 and
    // constant 50 give a deadline 70 ms ahead; a total of zero sets no deadline.
    const std::int64_t total =
        std::int64_t{t.readTotalMultiplier} * static_cast<std::int64_t>(count) +
        t.readTotalConstant;
    const std::int64_t deadline = total > 0 ? now_ + total : kNever;
    const bool hasInterval = t.readInterval != kNoInterval && t.readInterval > 0;
    std::int64_t lastByte = now_;
    while (got < count) {
        std::int64_t end = deadline;
        // The gap between bytes counts only once a byte has come, measured from the last arrival.
        if (got > 0 && hasInterval)
            end = std::min(end, lastByte + t.readInterval);
        const std::int64_t next = arrivals_.empty() ? kNever : arrivals_.front().at;
        // When the next arrival falls after the limit, the clock stops at the limit and the read
        // returns what it has.
        if (next > end) {
            if (end != kNever)
                now_ = end;
            break;
        }
        now_ = next;
        Deliver();
        got = Take(buffer, count, got);
        lastByte = now_;
    }
    return {0, got};
}

SerialTransfer FakeSerialDevice::Write(const std::uint8_t* data, std::size_t count,
                                       std::uint32_t limitMs) {
    if (const int error = Failure(Op::Write))
        return {error, 0};
    const std::string bytes(reinterpret_cast<const char*>(data), count);
    {
        std::lock_guard lock(mutex_);
        if (stallTransfers)
            return Stall(limitMs);
        // With CTS flow control on and CTS low, nothing is sent. A zero total write timeout
        // stalls; otherwise the clock moves on by the total. For example, multiplier 1, 4 bytes
        // and constant 10 move it 14 ms.
        if (line.outCtsFlow && !(modemLines & SerialModem::Cts)) {
            const std::int64_t total =
                std::int64_t{timeouts.writeTotalMultiplier} * static_cast<std::int64_t>(count) +
                timeouts.writeTotalConstant;
            if (total == 0)
                return Stall(limitMs);
            now_ += total;
            return {0, 0};
        }
        written_ += bytes;
    }
    // Runs after the lock is released, because QueueInputAt locks the same non-recursive mutex.
    if (reply)
        QueueInputAt(replyDelayMs, reply(bytes));
    return {0, count};
}

int FakeSerialDevice::Purge(unsigned purgeFlags) {
    if (const int error = Failure(Op::Purge))
        return error;
    std::lock_guard lock(mutex_);
    // Every purge is recorded, but only RxClear empties the input.
    purges_.push_back(purgeFlags);
    if (purgeFlags & SerialPurge::RxClear)
        input_.clear();
    return 0;
}

int FakeSerialDevice::ClearErrors(SerialStatus& status) {
    if (const int error = Failure(Op::ClearErrors))
        return error;
    std::lock_guard lock(mutex_);
    // Hands over the pending line errors and resets them. The output queue always reads as empty.
    status.errors = std::exchange(lineErrors, 0u);
    status.inQueue = static_cast<std::uint32_t>(input_.size());
    status.outQueue = 0;
    return 0;
}

int FakeSerialDevice::GetModemStatus(unsigned& lines) {
    if (const int error = Failure(Op::ModemStatus))
        return error;
    lines = modemLines;
    return 0;
}

int FakeSerialDevice::StartEventWatch(unsigned events) {
    std::lock_guard lock(mutex_);
    // The stop flag and pending events are reset before the failure check, so a failed start
    // clears them too; the watched set changes only on success.
    stop_ = false;
    pendingEvents_ = 0;
    if (const int error = Failure(Op::EventWatch))
        return error;
    watched_ = events;
    calls.push_back("watch");
    return 0;
}

SerialEventWait FakeSerialDevice::WaitEvent() {
    std::unique_lock lock(mutex_);
    ++eventWaits_;
    // While `refuseEventWait` is set, pending events do not end the wait; only a stop does.
    changed_.wait(lock, [&] { return stop_ || (!refuseEventWait && pendingEvents_ != 0); });
    if (stop_)
        return {SerialEventWait::Stopped, 0};
    return {SerialEventWait::Occurred, std::exchange(pendingEvents_, 0u)};
}

void FakeSerialDevice::StopEventWatch() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
}

// Later input raises no events, and any thread blocked in WaitEvent is not woken.
void FakeSerialDevice::EndEventWatch() {
    std::lock_guard lock(mutex_);
    watched_ = 0;
}

} // namespace zt
