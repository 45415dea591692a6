// GS-232 commands and replies on a serial port.
#pragma once

#include "rotator/IRotatorWire.h"

#include <memory>

namespace zt {

class ISerialDevice;
class IUiThread;
class TCPortX;

class Gs232SerialWire : public IRotatorWire {
public:
    // device and uiThread must outlive the wire.
    Gs232SerialWire(ISerialDevice& device, IUiThread& uiThread);
    ~Gs232SerialWire() override;

    OpenResult Open(const SettingText& setting) override;
    const std::string& Name() const override { return port_; }
    void Close() override;
    bool IsOpen() const override { return static_cast<bool>(cport_); }
    void Clear() override;
    void Send(const RotatorCommand& command) override;
    std::string Receive(int Len, bool wholeReply) override;
    std::optional<RotatorReading> ReadPosition(const std::string& reply, PositionQuery query,
                                               bool gs232b) const override;

private:
    // Runs call on the open port; a port whose device is gone is closed and reported as
    // ERotatorLinkGone.
    template <class Call> auto OnPort(Call call);

    ISerialDevice& device_;
    IUiThread& uiThread_;
    std::unique_ptr<TCPortX> cport_;
    std::string port_;
};

// The GS-232 text of command, without its CR.
std::string Gs232Text(const RotatorCommand& command);

} // namespace zt
