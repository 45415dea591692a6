// How a command and its reply travel between the controller and the rotator. The controller
// keeps the pass's rules, the reports to the user and the reconnects; a wire only carries.
#pragma once

#include "rotator/PositionReply.h"
#include "rotator/RotatorCommand.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace zt {

// The link is gone as a pulled adapter's is: it stays gone until opened again.
class ERotatorLinkGone : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rotator refused the command; what() tells the user which and why.
class ERotatorRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IRotatorWire {
public:
    // A setting of "/Options/Com" as text, or Default when missing or unreadable.
    using SettingText = std::function<std::string(const char* key, const char* Default)>;
    enum class OpenResult { Opened, Failed, InUse };

    virtual ~IRotatorWire() = default;

    // Opens with the settings; a wire already open is closed first. Throws nothing.
    virtual OpenResult Open(const SettingText& setting) = 0;
    // What the user calls the far end, as the last Open read it ("COM3", "127.0.0.1:4533").
    virtual const std::string& Name() const = 0;
    // Never leaves it open, though it may throw after closing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Throws away what came unasked. Failures throw; ERotatorLinkGone for a gone link.
    virtual void Clear() = 0;
    virtual void Send(const RotatorCommand& command) = 0;
    // One reply of at most Len characters, or what came before the time limit (maybe
    // nothing). wholeReply: return as soon as the reply is complete.
    virtual std::string Receive(int Len, bool wholeReply) = 0;
    // The rotator's position in a reply to a Query; empty when the reply is not one.
    virtual std::optional<RotatorReading> ReadPosition(const std::string& reply,
                                                       PositionQuery query, bool gs232b) const = 0;
};

} // namespace zt
