/*
 * Carries GS-232 commands over a serial port. Open builds a TCPortX from the "/Options/Com"
 * settings and keeps it only once it has opened. Clear, Send and Receive all go through OnPort,
 * which turns a lost device into a closed port and ERotatorLinkGone. Position replies have any
 * stray leading bytes cut off and their length checked before the shared PositionReply functions
 * parse them. Gs232Text gives each command its text, and Send appends the CR.
 */
#include "rotator/Gs232SerialWire.h"

#include "app/uConstant.h"
#include "platform/ISerialDevice.h"
#include "rotator/RotatorMath.h"
#include "serial/ByteText.h"
#include "serial/CPortX.h"

#include <vector>

namespace zt {

std::string Gs232Text(const RotatorCommand& command) {
    using Kind = RotatorCommand::Kind;
    switch (command.kind) {
    case Kind::Wake:
        return "";
    case Kind::Stop:
        return "S";
    case Kind::Speed:
        // Speed holds 0..3 while the controller's X numbers run 1..4, so speed 2 gives "X3".
        return SpeedCommand(command.speed + 1);
    case Kind::Point:
        return PointCommand(command.az, command.el);
    case Kind::Azimuth:
        return AzimuthCommand(command.az);
    case Kind::Turn:
        // The index follows TurnDirection's order Left, Right, Down, Up: Down (2) gives "D".
        return std::string(1, "LRDU"[static_cast<int>(command.direction)]);
    case Kind::StopAz:
        return "A";
    case Kind::StopEl:
        return "E";
    case Kind::Query:
        return QueryCommand(command.query);
    }
    // Reached only when kind holds a value outside the enum; the empty text makes Send put out a
    // bare CR.
    return "";
}

Gs232SerialWire::Gs232SerialWire(ISerialDevice& device, IUiThread& uiThread)
    : device_(device), uiThread_(uiThread) {}

Gs232SerialWire::~Gs232SerialWire() = default;

IRotatorWire::OpenResult Gs232SerialWire::Open(const SettingText& setting) {
    // The old port object goes first, so a failed open leaves IsOpen false and no port from
    // earlier settings.
    cport_.reset();
    auto port = std::make_unique<TCPortX>(device_, uiThread_);
    // Recorded before the attempt, so Name reports the port even when opening fails.
    port_ = setting(KeyComPort, "COM3");
    port->SetPort(port_);
    port->SetBaudRate(setting(KeyBaudRate, "9600"));
    port->SetDataBits(setting(KeyDataBits, "8"));
    port->SetParity(setting(KeyParity, "NONE"));
    port->SetStopBits(setting(KeyStopBits, "1"));
    port->SetFlowControl(setting(KeyFlowControl, "NONE"));
    try {
        port->Open();
        // The port becomes the wire's only after Open returned.
        cport_ = std::move(port);
        return OpenResult::Opened;
    } catch (const EComPort& e) {
        // InUse needs both an open error and a system code that the device judges as held by
        // another program; every other failure is Failed.
        return e.Code() == ComErr::Open && device_.IsInUse(e.WinCode()) ? OpenResult::InUse
                                                                        : OpenResult::Failed;
    } catch (const std::exception&) {
        return OpenResult::Failed;
    }
}

void Gs232SerialWire::Close() {
    // Moving the port out first leaves the wire closed even if port->Close throws, as
    // IRotatorWire::Close requires.
    const std::unique_ptr<TCPortX> port = std::move(cport_);
    if (port)
        port->Close();
}

template <class Call> auto Gs232SerialWire::OnPort(Call call) {
    if (!cport_)
        throw EComPort::CreateNoWinCode(ComErr::NotOpen);
    try {
        return call(*cport_);
    } catch (const EComPort& e) {
        // Other port errors propagate unchanged and leave the port open.
        if (!e.DeviceLost())
            throw;
        try {
            Close();
        } catch (const std::exception&) {
            // The port has released its device all the same.
        }
        // The lost device's message is carried into the link-gone error.
        throw ERotatorLinkGone(e.what());
    }
}

void Gs232SerialWire::Clear() {
    OnPort([](TCPortX& port) { port.Clear(); });
}

void Gs232SerialWire::Send(const RotatorCommand& command) {
    // Every command ends in CR, so Wake sends a lone CR.
    OnPort([&](TCPortX& port) { port.SendStr(Gs232Text(command) + "\r"); });
}

std::string Gs232SerialWire::Receive(int Len, bool wholeReply) {
    return OnPort([&](TCPortX& port) {
        std::string text;
        if (wholeReply)
            port.RecvLine(Len, text);
        else
            port.RecvStr(Len, text);
        return text;
    });
}

std::optional<RotatorReading>
Gs232SerialWire::ReadPosition(const std::string& reply, PositionQuery query, bool gs232b) const {
    // Counted and parsed as the bytes that came, one character each.
    const std::vector<std::uint8_t> bytes = TextToBytes(reply);
    std::string text(bytes.begin(), bytes.end());
    // When the reply ends in a whole reply after junk, that tail replaces it; otherwise the reply
    // stays as it came.
    if (auto tail = ReplyAfterStrayBytes(text, query, gs232b))
        text = std::move(*tail);
    // A reply of an accepted length still yields a reading whose Converted may be false.
    if (!AcceptedReplyLength(query, text.size(), gs232b))
        return std::nullopt;
    return ReadRotatorPosition(text, query, gs232b);
}

} // namespace zt
