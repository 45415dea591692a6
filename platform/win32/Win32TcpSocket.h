#pragma once

#include "platform/ITcpSocket.h"

#include <cstdint>

namespace zt {

// A Winsock TCP connection; non-blocking underneath, so each call keeps its time limit.
class Win32TcpSocket : public ITcpSocket {
public:
    Win32TcpSocket();
    ~Win32TcpSocket() override;
    Win32TcpSocket(const Win32TcpSocket&) = delete;
    Win32TcpSocket& operator=(const Win32TcpSocket&) = delete;

    int Connect(const std::string& host, int port, std::uint32_t limitMs) override;
    void Close() override;
    bool IsOpen() const override;
    int Send(const std::string& data, std::uint32_t limitMs) override;
    int Receive(std::string& received, std::uint32_t limitMs) override;
    bool IsConnectionGone(int error) const override;

private:
    // Waits up to limitMs for the socket to be writable (write) or readable; 0 when it is,
    // WSAETIMEDOUT when the limit passed.
    int WaitFor(bool write, std::uint32_t limitMs);

    std::uintptr_t socket_;
    bool started_ = false;
};

} // namespace zt
