/*
 * Speaks rotctld's line protocol over a TCP socket, in the shape the controller expects of a wire.
 * A set command clears unread input, writes one line and waits up to ReplyLimitMs for an "RPRT n"
 * line; a negative code becomes ERotatorRefused. A closed or gone connection closes the wire and
 * throws ERotatorLinkGone. Bytes read past a line end wait in pending_ for the next ReadLine, and
 * Clear drops them. An azimuth-only move reuses the last elevation sent, or else asks the daemon
 * for the current one.
 */
#include "rotator/RotctldWire.h"

#include "app/uConstant.h"
#include "platform/DecimalInteger.h"
#include "platform/ITcpSocket.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zt {
namespace {

// rotctld's move directions.
constexpr int MoveCodes[] = {8, 16, 4, 2}; // Left, Right, Down, Up

std::string Target(int az, int el) {
    return "the target Az " + std::to_string(az) + " El " + std::to_string(el);
}

} // namespace

std::optional<double> ParseRotctldNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one finite number; trailing characters, "nan" or "inf" reject it.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

RotctldWire::RotctldWire(ITcpSocket& socket, MonotonicNow now)
    : socket_(socket), now_(std::move(now)) {}

IRotatorWire::OpenResult RotctldWire::Open(const SettingText& setting) {
    // Any earlier connection is closed and its buffered input and remembered elevation dropped,
    // even when the new settings then fail.
    socket_.Close();
    const std::string host = setting(KeyHost, "127.0.0.1");
    const std::string portText = setting(KeyNetPort, "4533");
    name_ = host + ":" + portText;
    pending_.clear();
    lastEl_.reset();
    const std::optional<int> port = TryParseDecimalInteger(portText);
    // A port that is not an integer in 1..65535 fails without trying to connect.
    if (!port || *port < 1 || *port > 65535)
        return OpenResult::Failed;
    return socket_.Connect(host, *port, ConnectLimitMs) == 0 ? OpenResult::Opened
                                                             : OpenResult::Failed;
}

void RotctldWire::Close() {
    pending_.clear();
    socket_.Close();
}

bool RotctldWire::IsOpen() const {
    return socket_.IsOpen();
}

void RotctldWire::Fail(int error) {
    // Only a peer close or a code the socket calls gone ends the link; other errors leave the
    // socket open.
    if (error == ITcpSocket::PeerClosed || socket_.IsConnectionGone(error)) {
        Close();
        throw ERotatorLinkGone("rotctld connection lost");
    }
    throw std::runtime_error("rotctld error " + std::to_string(error));
}

void RotctldWire::Clear() {
    pending_.clear();
    if (!IsOpen())
        return;
    // A late reply to an earlier command would otherwise answer the next one.
    std::string drained;
    do {
        drained.clear();
        // A zero wait reads only what has already arrived; the loop ends at the first empty read.
        if (const int error = socket_.Receive(drained, 0))
            Fail(error);
    } while (!drained.empty());
}

void RotctldWire::Write(const std::string& line) {
    if (!IsOpen())
        throw std::runtime_error("rotctld not connected");
    if (const int error = socket_.Send(line + "\n", ReplyLimitMs))
        Fail(error);
}

std::optional<std::string> RotctldWire::ReadLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            // A line ending in CR LF loses its CR too.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        // The remaining time is worked out again on each pass, so several partial reads share one
        // deadline; once it passes, no line is returned.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now_());
        if (left.count() <= 0)
            return std::nullopt;
        std::string more;
        if (const int error = socket_.Receive(more, static_cast<std::uint32_t>(left.count())))
            Fail(error);
        pending_ += more;
    }
}

void RotctldWire::SetCommand(const std::string& line, const std::string& what) {
    // Clearing first keeps a late reply to an earlier command from being taken as this one's
    // answer.
    Clear();
    Write(line);
    const std::optional<std::string> reply =
        ReadLine(now_() + std::chrono::milliseconds(ReplyLimitMs));
    if (!reply)
        throw std::runtime_error("rotctld did not answer " + line);
    int code = 0;
    // Dereferenced only after the "RPRT " prefix test succeeds, since || stops there; "RPRT -1"
    // gives code -1 and a refusal.
    const char* begin = reply->data() + 5;
    if (reply->rfind("RPRT ", 0) != 0 ||
        std::from_chars(begin, reply->data() + reply->size(), code).ec != std::errc())
        throw std::runtime_error("rotctld answered " + *reply + " to " + line);
    if (code < 0)
        throw ERotatorRefused("rotctld refused " + what + " (RPRT " + std::to_string(code) + ")");
}

int RotctldWire::CurrentElevation() {
    Clear();
    Write("p");
    const std::optional<RotatorReading> reading =
        ReadPosition(Receive(0, true), PositionQuery::AzEl, false);
    if (!reading)
        throw std::runtime_error("rotctld gave no position");
    return reading->El;
}

void RotctldWire::Send(const RotatorCommand& command) {
    using Kind = RotatorCommand::Kind;
    switch (command.kind) {
    case Kind::Wake:
        return; // the daemon reads whole lines; there is no parser state to reset
    case Kind::Stop:
    case Kind::StopAz:
    case Kind::StopEl:
        // rotctld has one stop, so stopping one axis stops both.
        return SetCommand("S", "S");
    case Kind::Speed:
        // Kept even when the daemon refuses it, so Turn still scales by it.
        speed_ = command.speed;
        try {
            SetCommand("V SPEED " + std::to_string(command.speed + 1), "");
        } catch (const ERotatorRefused&) {
            // A back end without a speed setting keeps its own.
        }
        return;
    case Kind::Point: {
        // The LOS step goes just below the horizon; the daemon would refuse it, and the
        // horizon is as low as an antenna goes.
        const int el = std::max(command.el, 0);
        // Kept even when refused: the next azimuth-only move asks for the same elevation,
        // as a controller would still head for it.
        lastEl_ = el;
        return SetCommand("P " + std::to_string(command.az) + " " + std::to_string(el),
                          Target(command.az, el));
    }
    case Kind::Azimuth: {
        // With no Point since Open, the daemon is asked for its elevation, one extra exchange, and
        // the answer is not remembered.
        const int el = lastEl_ ? *lastEl_ : CurrentElevation();
        return SetCommand("P " + std::to_string(command.az) + " " + std::to_string(el),
                          Target(command.az, el));
    }
    case Kind::Turn: {
        // rotctld's speed runs 1 to 100; ours in four steps.
        const std::string line = "M " +
                                 std::to_string(MoveCodes[static_cast<int>(command.direction)]) +
                                 " " + std::to_string((speed_ + 1) * 25);
        return SetCommand(line, line);
    }
    case Kind::Query:
        // Only the question goes out; the next Receive reads its answer.
        Clear();
        return Write("p");
    }
}

std::string RotctldWire::Receive(int, bool) {
    // A position is two lines; a failure is one "RPRT n".
    const auto deadline = now_() + std::chrono::milliseconds(ReplyLimitMs);
    std::string reply;
    // Stops at two lines, an RPRT line or the deadline; each line keeps its "\n" so that
    // ReadPosition can split them.
    for (int lines = 0; lines < 2; ++lines) {
        const std::optional<std::string> line = ReadLine(deadline);
        if (!line)
            break;
        reply += *line + "\n";
        if (line->rfind("RPRT", 0) == 0)
            break;
    }
    return reply;
}

std::optional<RotatorReading> RotctldWire::ReadPosition(const std::string& reply, PositionQuery,
                                                        bool) const {
    const auto end = reply.find('\n');
    // "RPRT -1\n" fails here: its first line end is its last character, so no second line follows.
    if (end == std::string::npos || reply.size() < end + 2 || reply.back() != '\n')
        return std::nullopt;
    const auto az = ParseRotctldNumber(reply.substr(0, end));
    const auto el = ParseRotctldNumber(reply.substr(end + 1, reply.size() - end - 2));
    // Values over 1e6 are rejected so the rounded result fits an int; "180.6\n45.4\n" gives 181
    // and 45.
    if (!az || !el || std::fabs(*az) > 1e6 || std::fabs(*el) > 1e6)
        return std::nullopt;
    return RotatorReading{true, static_cast<int>(std::lround(*az)),
                          static_cast<int>(std::lround(*el))};
}

} // namespace zt
