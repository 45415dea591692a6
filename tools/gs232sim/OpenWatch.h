// Notices another program opening the simulator's pty: a pty carries no DTR to restart on,
// so the opening is seen in the processes' open files instead.
#pragma once

#include <string>

namespace zt::gs232sim {

class OpenWatch {
public:
    explicit OpenWatch(std::string device) : FDevice(std::move(device)) {}
    // True once each time the line goes from no other user to one.
    bool Opened();

private:
    std::string FDevice;
    bool FInUse = false;
};

// Whether a process other than this one has device open.
bool OpenedByAnother(const std::string& device);

} // namespace zt::gs232sim
