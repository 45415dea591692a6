// Commands and replies in the text protocol of Hamlib's rotator daemon (rotctld) over TCP.
#pragma once

#include "app/uRoutine.h"
#include "rotator/IRotatorWire.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

class ITcpSocket;

class RotctldWire : public IRotatorWire {
public:
    // How long a connection may take to open, and a reply to come.
    static constexpr std::uint32_t ConnectLimitMs = 3000;
    static constexpr std::uint32_t ReplyLimitMs = 2000;

    // socket must outlive the wire; now is the clock of the reply limit.
    RotctldWire(ITcpSocket& socket, MonotonicNow now);

    OpenResult Open(const SettingText& setting) override;
    const std::string& Name() const override { return name_; }
    void Close() override;
    bool IsOpen() const override;
    void Clear() override;
    void Send(const RotatorCommand& command) override;
    std::string Receive(int Len, bool wholeReply) override;
    std::optional<RotatorReading> ReadPosition(const std::string& reply, PositionQuery query,
                                               bool gs232b) const override;

private:
    void Write(const std::string& line);
    // The next line without its end; empty optional when none came within the limit.
    std::optional<std::string> ReadLine(std::chrono::steady_clock::time_point deadline);
    // Sends a command that answers "RPRT n"; n < 0 throws ERotatorRefused with what.
    void SetCommand(const std::string& line, const std::string& what);
    // The elevation now, for an azimuth-only move when none has been sent.
    int CurrentElevation();
    [[noreturn]] void Fail(int error);

    ITcpSocket& socket_;
    MonotonicNow now_;
    std::string name_;
    std::string pending_;
    std::optional<int> lastEl_;
    int speed_ = 1;
};

// The text of a number of degrees as rotctld reads it: a decimal point, whatever the locale.
std::optional<double> ParseRotctldNumber(const std::string& text);

} // namespace zt
