/*
 * Opens a Winsock IPv4 TCP connection and moves data over it, with a time limit on each call. The
 * constructor starts Winsock, and the destructor closes the socket and calls WSACleanup only if
 * that start succeeded. Connect resolves the host and tries each address in turn with a
 * non-blocking socket that has Nagle's delay turned off. Connect, Send and Receive all wait
 * through WaitFor, which is built on select. Errors come back as Winsock codes or PeerClosed, and
 * IsConnectionGone sorts out which of them end the connection.
 */
#include "platform/win32/Win32TcpSocket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

namespace zt {
namespace {

timeval TimevalOf(std::uint32_t ms) {
    // Splits milliseconds into seconds and microseconds: 2500 ms gives 2 s and 500000 µs.
    return timeval{static_cast<long>(ms / 1000), static_cast<long>(ms % 1000) * 1000};
}

} // namespace

Win32TcpSocket::Win32TcpSocket() : socket_(INVALID_SOCKET) {
    WSADATA data;
    // Connect refuses with WSANOTINITIALISED while this is false, and WSACleanup is only called to
    // balance a start that succeeded.
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

Win32TcpSocket::~Win32TcpSocket() {
    Close();
    if (started_)
        WSACleanup();
}

bool Win32TcpSocket::IsOpen() const {
    return socket_ != INVALID_SOCKET;
}

void Win32TcpSocket::Close() {
    if (socket_ == INVALID_SOCKET)
        return;
    closesocket(socket_);
    socket_ = INVALID_SOCKET;
}

int Win32TcpSocket::WaitFor(bool write, std::uint32_t limitMs) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket_, &set);
    fd_set failed;
    FD_ZERO(&failed);
    FD_SET(socket_, &failed);
    timeval limit = TimevalOf(limitMs);
    // Winsock ignores select's first argument. A non-blocking connect that fails is reported in
    // the except set, not the write set.
    const int ready = select(0, write ? nullptr : &set, write ? &set : nullptr, &failed, &limit);
    if (ready == SOCKET_ERROR)
        return WSAGetLastError();
    if (ready == 0)
        return WSAETIMEDOUT;
    if (FD_ISSET(socket_, &failed)) {
        // A connect that failed: its reason is the socket's error.
        int error = 0;
        int size = sizeof error;
        getsockopt(socket_, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
        // If SO_ERROR reads zero, WSAECONNREFUSED is returned so that a reported failure never
        // passes as success.
        return error ? error : WSAECONNREFUSED;
    }
    return 0;
}

int Win32TcpSocket::Connect(const std::string& host, int port, std::uint32_t limitMs) {
    Close();
    if (!started_)
        return WSANOTINITIALISED;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    // getaddrinfo's own error code is returned unchanged.
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
        return error;
    // This is the result when the lookup yields no address at all.
    int result = WSAEHOSTUNREACH;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        socket_ = socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (socket_ == INVALID_SOCKET) {
            result = WSAGetLastError();
            continue;
        }
        u_long nonBlocking = 1;
        // With a non-blocking socket, connect, send and recv return at once, and only WaitFor
        // decides how long a call may take.
        ioctlsocket(socket_, FIONBIO, &nonBlocking);
        const BOOL noDelay = TRUE;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
                   sizeof noDelay);
        result = connect(socket_, at->ai_addr, static_cast<int>(at->ai_addrlen)) == 0
                     ? 0
                     : WSAGetLastError();
        // A non-blocking connect still in progress reports WSAEWOULDBLOCK. The connect has
        // finished once the socket becomes writable.
        if (result == WSAEWOULDBLOCK)
            result = WaitFor(true, limitMs);
        if (result == 0)
            break;
        // The failed socket is closed before the next address is tried. If every address fails,
        // result holds the last one's error.
        Close();
    }
    freeaddrinfo(found);
    return result;
}

int Win32TcpSocket::Send(const std::string& data, std::uint32_t limitMs) {
    if (socket_ == INVALID_SOCKET)
        return WSAENOTSOCK;
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop goes on from the offset. Each wait gets
        // the full limitMs again, so a large send can take longer than limitMs in total.
        const int count =
            send(socket_, data.data() + sent, static_cast<int>(data.size() - sent), 0);
        if (count != SOCKET_ERROR) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        const int error = WSAGetLastError();
        if (error != WSAEWOULDBLOCK)
            return error;
        if (const int waited = WaitFor(true, limitMs))
            return waited;
    }
    return 0;
}

int Win32TcpSocket::Receive(std::string& received, std::uint32_t limitMs) {
    if (socket_ == INVALID_SOCKET)
        return WSAENOTSOCK;
    if (const int waited = WaitFor(false, limitMs))
        return waited == WSAETIMEDOUT ? 0 : waited;
    char buffer[512];
    // At most 512 bytes are read per call. They are appended, so the caller's string builds up
    // over calls.
    const int count = recv(socket_, buffer, sizeof buffer, 0);
    // recv returns zero when the peer has closed the connection in an orderly way.
    if (count == 0)
        return PeerClosed;
    if (count == SOCKET_ERROR) {
        const int error = WSAGetLastError();
        return error == WSAEWOULDBLOCK ? 0 : error;
    }
    received.append(buffer, static_cast<std::size_t>(count));
    return 0;
}

bool Win32TcpSocket::IsConnectionGone(int error) const {
    switch (error) {
    case PeerClosed:
    case WSAECONNRESET:
    case WSAECONNABORTED:
    case WSAENETRESET:
    case WSAENETDOWN:
    case WSAENOTCONN:
    case WSAESHUTDOWN:
    case WSAENOTSOCK:
        return true;
    default:
        return false;
    }
}

} // namespace zt
