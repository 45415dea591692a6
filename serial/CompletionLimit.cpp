/*
 * Turns a transfer's time limits into the longest wait before the driver counts as stalled: the
 * total the limits allow, plus DriverLatenessMs, capped at NoCompletionLimit. A total of zero
 * means no limit at all.
 */
#include "serial/CompletionLimit.h"

namespace zt {
namespace {

constexpr std::uint32_t NoInterval = 0xFFFFFFFFu;

std::uint32_t WithLateness(std::uint64_t total) {
    const std::uint64_t limit = total + DriverLatenessMs;
    return limit < NoCompletionLimit ? static_cast<std::uint32_t>(limit) : NoCompletionLimit;
}

// Done in 64 bits so that a large multiplier times count cannot wrap. For example, multiplier 10,
// constant 100 and 50 bytes give 600, so the limit is 1600.
std::uint64_t Total(std::uint32_t multiplier, std::uint32_t constant, std::size_t count) {
    return std::uint64_t{multiplier} * count + constant;
}

} // namespace

std::uint32_t ReadCompletionLimit(const SerialTimeouts& t, std::size_t count) {
    if (t.readInterval == NoInterval) {
        // Returns at once with what is waiting; with both multipliers all ones, at the first
        // byte or after the constant.
        if (t.readTotalMultiplier == 0 && t.readTotalConstant == 0)
            return WithLateness(0);
        if (t.readTotalMultiplier == NoInterval && t.readTotalConstant != NoInterval)
            return WithLateness(t.readTotalConstant);
    }
    const std::uint64_t total = Total(t.readTotalMultiplier, t.readTotalConstant, count);
    return total == 0 ? NoCompletionLimit : WithLateness(total);
}

std::uint32_t WriteCompletionLimit(const SerialTimeouts& t, std::size_t count) {
    const std::uint64_t total = Total(t.writeTotalMultiplier, t.writeTotalConstant, count);
    return total == 0 ? NoCompletionLimit : WithLateness(total);
}

} // namespace zt
