// How long a transfer may take to complete before the driver is taken as stalled.
#pragma once

#include "platform/ISerialDevice.h"

#include <cstddef>
#include <cstdint>

namespace zt {

// Room beyond a transfer's own time limit for a driver that completes it late (a USB
// adapter hands its results over in frames of a few ms).
inline constexpr std::uint32_t DriverLatenessMs = 1000;

// The limit for a read or write of count bytes under the time limits t: the longest the
// limits let it run, plus DriverLatenessMs; NoCompletionLimit where t lets it wait for
// ever (no total limit).
std::uint32_t ReadCompletionLimit(const SerialTimeouts& t, std::size_t count);
std::uint32_t WriteCompletionLimit(const SerialTimeouts& t, std::size_t count);

} // namespace zt
