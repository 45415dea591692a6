/*
 * Handles one command at a time for the serial loop. Handle counts the command and drops it while
 * deaf or past the silent-after limit. Otherwise it executes the command on the shared rotator and
 * passes any reply through Shape, which applies the garbage, shortening and prefix faults in that
 * order. JsonString and JsonLine turn a handled command and the rotator's state into one log line.
 */
#include "Session.h"

#include <cstdio>

namespace zt::gs232sim {

Session::Session(RotatorModel& rotator, const FaultSwitches& faults, ReplyStyle style)
    : FRotator(rotator), FFaults(faults), FStyle(style) {}

Handled Session::Handle(const std::string& command) {
    Handled h;
    h.Command = command;
    ++FCount;
    // The count rises before the check, so with SilentAfter 2 the first two commands run and the
    // third is ignored; commands dropped while deaf still count.
    if (FDeaf || (FFaults.SilentAfter >= 0 && FCount > FFaults.SilentAfter)) {
        h.Ignored = true;
        return h;
    }
    CommandResult result = Execute(command, FRotator, FStyle);
    h.Known = result.Known;
    if (!result.Reply.empty() && !FFaults.NoReply)
        h.Reply = Shape(std::move(result.Reply));
    return h;
}

std::string Session::Shape(std::string reply) const {
    if (FFaults.Garbage) {
        static constexpr char noise[] = "#?*%&!=~";
        // Stops two bytes before the end, keeping the CR LF so noise still ends like a reply:
        // '+0123\r\n' becomes '#?*%&\r\n'.
        for (size_t i = 0; i + 2 < reply.size(); ++i)
            reply[i] = noise[i % (sizeof noise - 1)];
    }
    const size_t cut = FFaults.ShortBy > 0 ? static_cast<size_t>(FFaults.ShortBy) : 0;
    // A cut longer than the reply leaves it empty; the prefix is added after the cut, so it is
    // never shortened.
    reply.resize(cut < reply.size() ? reply.size() - cut : 0);
    return FFaults.ReplyPrefix + reply;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string JsonLine(double seconds, const Handled& handled, const RotatorModel& rotator) {
    char head[64];
    std::snprintf(head, sizeof head, "{\"t\":%.6f,\"cmd\":", seconds);
    char state[256];
    std::snprintf(state, sizeof state,
                  ",\"known\":%s,\"ignored\":%s,\"az\":%.2f,\"el\":%.2f,\"az_target\":%.2f,"
                  "\"el_target\":%.2f,\"speed\":%d,\"starts\":%d,\"reply\":",
                  handled.Known ? "true" : "false", handled.Ignored ? "true" : "false",
                  rotator.Az().Position(), rotator.El().Position(), rotator.Az().Target(),
                  rotator.El().Target(), rotator.Speed(),
                  rotator.Az().Starts() + rotator.El().Starts());
    // Command and reply go in through JsonString rather than the format string, so their bytes are
    // escaped and a '%' in them is copied as it is.
    return head + JsonString(handled.Command) + state +
           (handled.Reply ? JsonString(*handled.Reply) : std::string("null")) + "}";
}

} // namespace zt::gs232sim
