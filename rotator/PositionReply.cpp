/*
 * Reads a controller's answer to "C" or "C2" by fixed character positions. WorkingText trims the
 * reply, removes an inner CR LF and pads it with zeros so that every position exists.
 * ReadRotatorPosition checks the markers, then reads az and el with ToInt. AcceptedReplyLength
 * decides which raw lengths are looked at, and ReplyAfterStrayBytes uses both to recover a reply
 * that arrived after junk bytes. AntennaDirection turns rotator degrees into the antenna's
 * direction.
 */
#include "rotator/PositionReply.h"

#include "rotator/RotatorMath.h"

#include <cstring>
#include <iterator>
#include <vector>

namespace zt {
namespace {

bool IsBlankOrControl(char c) {
    // Taken as unsigned so that bytes above 127 count as text, not as control.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trim(const std::string& s) {
    size_t first = 0, last = s.size();
    while (first < last && IsBlankOrControl(s[first]))
        ++first;
    while (last > first && IsBlankOrControl(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

// Characters from..to, counted from 1; what exists of them.
std::string Chars(const std::string& s, size_t from, size_t to) {
    // from counts from 1 and must be at least 1; a range running past the end is cut by substr,
    // e.g. Chars("AZ=12", 4, 6) is "12".
    return from > s.size() ? std::string() : s.substr(from - 1, to - from + 1);
}

// Signed decimal with leading blanks; on failure value holds the digits read before the
// offending character.
bool ToInt(const std::string& text, int& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++] == '-' ? -1 : 1;
    const size_t digitsFrom = i;
    int magnitude = 0;
    // The cap stops before int overflows: once nine digits are read the loop ends short of the
    // text's end, so the read fails.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && magnitude < 100000000)
        magnitude = magnitude * 10 + (text[i++] - '0');
    value = sign * magnitude;
    // Succeeds only when every character was used and at least one digit came, so "+" and "12a"
    // fail.
    return i == text.size() && i > digitsFrom;
}

std::string WorkingText(const std::string& reply) {
    std::string s = Trim(reply);
    if (const size_t crlf = s.find("\r\n"); crlf != std::string::npos)
        s.erase(crlf, 2);
    // Seven zeros keep short replies in range: "+0123" becomes "+01230000000", whose characters
    // 7..8 are "00".
    return s + "0000000";
}

} // namespace

const char* QueryCommand(PositionQuery query) {
    return query == PositionQuery::Az ? "C" : "C2";
}

bool AcceptedReplyLength(PositionQuery query, std::size_t length, bool gs232b) {
    // "AZ=aaa" with its line end is as long as "+0aaa" with its own.
    return query == PositionQuery::Az ? (length == 7 || length == 8)
                                      : (length == 12 || length == 15 || (gs232b && length == 16));
}

RotatorReading ReadRotatorPosition(const std::string& reply, PositionQuery query, bool gs232b) {
    const std::string s = WorkingText(reply);
    RotatorReading r;
    std::string az, el;
    // GS-232B layout: az is at characters 4..6, and for "C2" el is at 12..14 after "EL=" at 9..11;
    // "C" alone reads el as "0".
    if (gs232b && Chars(s, 1, 3) == "AZ=") {
        if (query == PositionQuery::AzEl && Chars(s, 9, 11) != "EL=")
            return r;
        az = Chars(s, 4, 6);
        el = query == PositionQuery::AzEl ? Chars(s, 12, 14) : "0";
    } else if (query == PositionQuery::Az) {
        // Any one marker is enough. With "+0123", characters 7..8 of the padded text are "00", az
        // is "123" and el is the padding "000", so El is 0.
        if (Chars(s, 1, 2) != "AZ" && Chars(s, 7, 8) != "EL" && Chars(s, 7, 8) != "00")
            return r;
        az = Trim(Chars(s, 3, 5));
        el = Trim(Chars(s, 10, 12));
    } else {
        // With "+0123+0045", "+0" opens the text, az is "123" and el is characters 8..10, "045".
        if (Chars(s, 1, 2) != "+0" && Chars(s, 5, 6) != "+0" && Chars(s, 5, 6) != "00")
            return r;
        az = Chars(s, 3, 5);
        el = Chars(s, 8, 10);
    }
    const bool azRead = ToInt(az, r.Az);
    const bool elRead = ToInt(el, r.El);
    // Both numbers must read in full; otherwise Az and El keep the partial digits and Converted is
    // false.
    r.Converted = azRead && elRead;
    return r;
}

std::optional<std::string> ReplyAfterStrayBytes(const std::string& reply, PositionQuery query,
                                                bool gs232b) {
    const auto readable = [&](const std::string& text) {
        return AcceptedReplyLength(query, text.size(), gs232b) &&
               ReadRotatorPosition(text, query, gs232b).Converted;
    };
    // A reply that reads as it stands gives empty, so the caller keeps it.
    if (readable(reply))
        return std::nullopt;
    // Whole replies: marker, the numbers, line end.
    struct Whole {
        const char* marker;
        std::size_t body;
        const char* end;
    };
    const bool azEl = query == PositionQuery::AzEl;
    const Whole styleA{"+0", azEl ? 10u : 5u, "\r\n"};
    // A GS-232B may end its reply with CR alone, so both line ends are tried.
    const Whole styleB[] = {{"AZ=", azEl ? 14u : 6u, "\r\n"}, {"AZ=", azEl ? 14u : 6u, "\r"}};
    std::vector<Whole> wholes{styleA};
    if (gs232b)
        wholes.insert(wholes.end(), std::begin(styleB), std::end(styleB));
    for (const Whole& whole : wholes) {
        const std::size_t length = whole.body + std::strlen(whole.end);
        // The tail must leave at least one stray byte before it.
        if (reply.size() <= length)
            continue;
        const std::size_t from = reply.size() - length;
        const std::string tail = reply.substr(from);
        // Digits before it may be part of another reply: its tail would be a wrong reading.
        if (tail.rfind(whole.marker, 0) == 0 && tail.substr(whole.body) == whole.end &&
            reply.find_first_of("0123456789") >= from && readable(tail))
            return tail;
    }
    return std::nullopt;
}

Direction AntennaDirection(int rotatorAz, int rotatorEl, int azOffset) {
    // The offset is added, then reduced to 0..359: rotator 350 with offset 20 gives 10.
    Direction d{Azimuth360(rotatorAz + azOffset), rotatorEl};
    // Flipped over the zenith: rotator El 120 at Az 10 becomes antenna Az 190, El 60.
    if (rotatorEl > 90) {
        d.Az = (d.Az + 180) % 360;
        d.El = 180 - rotatorEl;
    }
    return d;
}

} // namespace zt
