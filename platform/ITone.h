#pragma once

namespace zt {

// The tone generator. The system's own returns when the tone has ended; ToneQueue returns at
// once.
class ITone {
public:
    virtual ~ITone() = default;
    virtual void Beep(int frequencyHz, int durationMs) = 0;
};

} // namespace zt
