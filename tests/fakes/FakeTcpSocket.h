#pragma once

#include "platform/ITcpSocket.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zt {

// A TCP connection in memory, the far end played by the test: each whole line sent is
// recorded in Lines() and passed to `answer`, whose result is what later Receives return.
// Connect fails with connectError when set; Drop ends the connection as a far end that went
// away, Reset as one that reset it.
class FakeTcpSocket : public ITcpSocket {
public:
    // Windows' code for a connection reset by the far end.
    static constexpr int kReset = 10054;
    // Windows' code for a connection refused: nothing listens on that port.
    static constexpr int kRefused = 10061;

    int connectError = 0;
    std::function<std::string(const std::string& line)> answer;
    std::vector<std::string> connects; // "host:port" of each Connect
    std::vector<std::uint32_t> connectLimits;
    // Called when a Receive waits its whole limit for nothing: the test's clock moves on.
    std::function<void(std::uint32_t ms)> onWait;

    int Connect(const std::string& host, int port, std::uint32_t limitMs) override {
        Close();
        connects.push_back(host + ":" + std::to_string(port));
        connectLimits.push_back(limitMs);
        if (connectError)
            return connectError;
        open_ = true;
        gone_ = 0;
        return 0;
    }
    void Close() override {
        open_ = false;
        input_.clear();
        partial_.clear();
    }
    bool IsOpen() const override { return open_; }
    int Send(const std::string& data, std::uint32_t) override {
        if (!open_)
            return 10038; // not a socket
        if (gone_)
            return gone_;
        for (const char c : data) {
            if (c != '\n') {
                partial_ += c;
                continue;
            }
            lines_.push_back(partial_);
            if (answer)
                input_ += answer(partial_);
            partial_.clear();
        }
        return 0;
    }
    int Receive(std::string& received, std::uint32_t limitMs) override {
        if (!open_)
            return 10038;
        if (gone_ && input_.empty())
            return gone_;
        if (input_.empty() && limitMs > 0 && onWait)
            onWait(limitMs);
        received += input_;
        input_.clear();
        return 0;
    }
    bool IsConnectionGone(int error) const override {
        return error == PeerClosed || error == kReset;
    }

    // The far end: input that comes unasked, and the end of the connection.
    void Arrive(const std::string& bytes) { input_ += bytes; }
    void Drop() { gone_ = PeerClosed; }
    void Reset() { gone_ = kReset; }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }

private:
    bool open_ = false;
    int gone_ = 0;
    std::string input_;
    std::string partial_;
    std::vector<std::string> lines_;
};

} // namespace zt
