// One TCP connection of the platform, for a rotator behind a network daemon.
#pragma once

#include <cstdint>
#include <string>

namespace zt {

// Every operation that can fail returns 0 or the platform's error code; PeerClosed is the
// code of a connection the far end has closed.
class ITcpSocket {
public:
    static constexpr int PeerClosed = -1;

    virtual ~ITcpSocket() = default;

    // Connects to host (a name or an address) at port, giving up after limitMs. Closes a
    // connection already open first.
    virtual int Connect(const std::string& host, int port, std::uint32_t limitMs) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Sends all of data, giving up after limitMs.
    virtual int Send(const std::string& data, std::uint32_t limitMs) = 0;
    // Waits up to limitMs for bytes and appends those that came to received; 0 with nothing
    // appended when the limit passed.
    virtual int Receive(std::string& received, std::uint32_t limitMs) = 0;
    // error, returned by Send or Receive, says that the connection is gone (closed, reset,
    // the network down), not that one call failed.
    virtual bool IsConnectionGone(int error) const = 0;
};

} // namespace zt
