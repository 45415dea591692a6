/*
 * Turns the argument list into an Options value and supplies the help text. ParseOptions walks the
 * arguments once, left to right. Each option that takes a value pulls the next argument through a
 * small lambda, parses it with Number, bounds it with InRange or a fixed set, and stores it, so a
 * repeated option keeps its last value. Checks that join several options run only after the loop,
 * so their order on the command line does not matter. Every problem is thrown as
 * std::invalid_argument naming the option.
 */
#include "Options.h"

#include <charconv>
#include <stdexcept>

namespace zt::gs232sim {
namespace {

// Parses the whole text as a T with std::from_chars, which accepts no leading whitespace or plus
// sign. Leftover characters also fail, so '12x' is rejected rather than read as 12.
template <typename T> T Number(const std::string& option, const std::string& text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + ": not a number: '" + text + "'");
    return value;
}

// Bounds are inclusive: with low 1 and high 4, both 1 and 4 pass and 5 throws.
template <typename T> T InRange(const std::string& option, T value, T low, T high) {
    if (value < low || value > high)
        throw std::invalid_argument(option + ": out of range");
    return value;
}

// Copies ordinary characters and replaces each two-character escape with one byte; the escape for
// NUL puts a real zero byte into the string, which std::string keeps without ending there.
std::string Unescaped(const std::string& option, const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has no partner; the space used in its place falls to the
        // default case, so it throws like any unknown escape.
        const char next = i + 1 < text.size() ? text[++i] : ' ';
        switch (next) {
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case '0':
            out += '\0';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            throw std::invalid_argument(option + ": unknown escape in '" + text + "'");
        }
    }
    return out;
}

} // namespace

std::string Usage() {
    return R"(Usage: gs232sim (--link PATH | --device PATH) [options]

Simulates a GS-232 az/el rotator controller on a serial line.

Line:
  --link PATH          create a pseudo-terminal and make PATH a symlink to it, e.g.
                       $WINEPREFIX/dosdevices/com5 (removed again on exit)
  --device PATH        use an existing serial device or pty end instead
Rotator:
  --az-travel 450|360  azimuth travel in degrees (default 450)
  --az-rate DEG        azimuth rate at speed X4, degrees/s (default 6; X1..X3 are 1/4..3/4)
  --el-rate DEG        elevation rate, degrees/s (default 3)
  --start-az DEG       starting azimuth (default 0)
  --start-el DEG       starting elevation (default 0)
  --speed 1..4         speed before any X command (default 4)
  --time-scale K       run the mechanics K times faster than the wall clock (default 1)
  --reply-style a|b    position replies of a GS-232A (default) or of a GS-232B
Faults:
  --reply-delay MS     answer position queries after MS milliseconds (default 20)
  --no-reply           never answer position queries
  --garbage            answer with noise of the right length
  --short-reply N      drop the last N bytes of every answer
  --silent-after N     ignore everything after the first N commands
  --reply-prefix TEXT  put TEXT before every answer, as a prompt; \r, \n, \0 and \\ stand
                       for CR, LF, NUL and a backslash
  --restart-on-open S  restart whenever a program opens the line (--link only), as boards do
                       when DTR rises: deaf for S seconds, then stopped at the --speed;
                       a pty has no DTR, so an opening shows only after 0.1 s unused
Output:
  --log FILE           append one JSON line per command received ("-": standard output)
  --no-status          no live status line on the terminal
  --help               show this text

Commands: S A E L R U D C C2 B X1..X4 Waaa eee Maaa, each ending with CR; no echo.
Replies, style a: C2 -> +0aaa+0eee, C -> +0aaa, B -> +0eee, each ending with CR LF.
Replies, style b: C2 -> AZ=aaa  EL=eee, C -> AZ=aaa, B -> EL=eee, each ending with CR LF.
The line in use is announced on standard error once it is ready.
)";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns the argument after the option and moves i past it, so the loop never treats a
        // value as an option; an option at the end of the list throws instead.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::invalid_argument(a + ": missing value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--link") {
            o.Link = value();
        } else if (a == "--device") {
            o.Device = value();
        } else if (a == "--az-travel") {
            // Only the two travels the usage offers are accepted; any other whole number throws.
            const int travel = Number<int>(a, value());
            if (travel != 450 && travel != 360)
                throw std::invalid_argument(a + ": must be 450 or 360");
            o.Mechanics.AzTravel = travel;
        } else if (a == "--az-rate") {
            o.Mechanics.AzTopRate = InRange(a, Number<double>(a, value()), 0.01, 360.0);
        } else if (a == "--el-rate") {
            o.Mechanics.ElRate = InRange(a, Number<double>(a, value()), 0.01, 360.0);
        } else if (a == "--start-az") {
            o.StartAz = InRange(a, Number<double>(a, value()), 0.0, 450.0);
        } else if (a == "--start-el") {
            o.StartEl = InRange(a, Number<double>(a, value()), 0.0, 180.0);
        } else if (a == "--speed") {
            o.Speed = InRange(a, Number<int>(a, value()), 1, 4);
        } else if (a == "--time-scale") {
            o.TimeScale = InRange(a, Number<double>(a, value()), 0.001, 1000.0);
        } else if (a == "--reply-style") {
            const std::string style = value();
            if (style != "a" && style != "b")
                throw std::invalid_argument(a + ": must be a or b");
            o.Style = style == "a" ? ReplyStyle::A : ReplyStyle::B;
        } else if (a == "--reply-delay") {
            o.Faults.ReplyDelayMs = InRange(a, Number<int>(a, value()), 0, 600000);
        } else if (a == "--no-reply") {
            o.Faults.NoReply = true;
        } else if (a == "--garbage") {
            o.Faults.Garbage = true;
        } else if (a == "--short-reply") {
            // Zero is rejected here; leaving the option out keeps the FaultSwitches default of 0,
            // which already means no shortening.
            o.Faults.ShortBy = InRange(a, Number<int>(a, value()), 1, 64);
        } else if (a == "--silent-after") {
            // 0 silences every command; the FaultSwitches default of -1, reachable only by leaving
            // the option out, means never.
            o.Faults.SilentAfter = InRange(a, Number<int>(a, value()), 0, 1 << 30);
        } else if (a == "--reply-prefix") {
            o.Faults.ReplyPrefix = Unescaped(a, value());
        } else if (a == "--restart-on-open") {
            // The lower bound of 0.1 means a given option always turns restarts on; main treats
            // the default 0 as off.
            o.RestartSeconds = InRange(a, Number<double>(a, value()), 0.1, 600.0);
        } else if (a == "--log") {
            o.LogPath = value();
        } else if (a == "--no-status") {
            o.Status = false;
        } else {
            throw std::invalid_argument("unknown option: " + a);
        }
    }
    // Comparing the two emptiness flags fails both when neither path is given and when both are;
    // --help lifts only this check.
    if (!o.Help && o.Link.empty() == o.Device.empty())
        throw std::invalid_argument("give exactly one of --link and --device");
    // The usage offers restarts for --link only, and this holds even when --help is given.
    if (o.RestartSeconds > 0 && o.Link.empty())
        throw std::invalid_argument("--restart-on-open: needs --link");
    // Runs after every option is read, so --start-az 400 fails with --az-travel 360 in either
    // order, while --start-az 400 alone passes against the default 450.
    if (o.StartAz > o.Mechanics.AzTravel)
        throw std::invalid_argument("--start-az: beyond the azimuth travel");
    return o;
}

} // namespace zt::gs232sim
