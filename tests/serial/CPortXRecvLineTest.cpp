/*
 * Compares TCPortX::RecvLine with RecvStr on a simulated line whose clock the fake device
 * advances. The Line helper schedules bytes at offsets from the read's start and measures the time
 * taken on that clock. A table of replies checks both the elapsed time and the text each read
 * leaves: CR LF, split transfers, a lone CR, silence, garbage and too many bytes. Further tests
 * cover the baud-dependent wait for an LF that lags its CR, and failures that raise EComPort codes
 * while the port's own timeouts are restored.
 */
#include "tests/serial/FakeLinePort.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zt {
namespace {

struct Arrival {
    int ms;
    std::string bytes;
};

// A port on the fake line, with the bytes scheduled relative to the read's start.
struct Line : FakeLinePort {
    explicit Line(const std::string& baudRate = "9600")
        : FakeLinePort([&](TCPortX& p) { p.SetBaudRate(baudRate); }) {}
    // Runs the read and returns how long it took on the line's clock.
    long long Read(const std::vector<Arrival>& arrivals,
                   const std::function<void(std::string&)>& read, std::string& text) {
        // Queued before the clock is sampled, so each ms is an offset from the read's start.
        for (const auto& a : arrivals)
            device.QueueInputAt(a.ms, a.bytes);
        const auto start = device.NowMs();
        read(text);
        return device.NowMs() - start;
    }
};

// RecvLine's reads end 1 ms after the last byte that came (their interval), so its times
// are one more than the arrival that ended them.
TEST(RecvLine, EndsAtTheReplysLineEndWithRecvStrsText) {
    // With the port's preset limits {500, 10, 500, 10, 100}, RecvStr ends 500 ms after the last
    // byte. For CR LF at 20 that is 520. With no reply it ends at 500 + 10 × 20 = 700. RecvLine
    // ends 1 ms after its line end, at 21. When 25 characters come for 20 asked, both reads return
    // the first 20 at 20 ms.
    struct Case {
        const char* name;
        std::vector<Arrival> arrivals;
        std::string text;
        long long recvStrMs, recvLineMs;
    } cases[] = {
        {"CR LF after 20 ms", {{20, "+0123+0045\r\n"}}, "+0123+0045\r\n", 520, 21},
        {"LF one transfer behind its CR",
         {{20, "+0123+0045\r"}, {36, "\n"}},
         "+0123+0045\r\n",
         536,
         37},
        {"CR alone: waits briefly for an LF",
         {{20, "AZ=123  EL=045\r"}},
         "AZ=123  EL=045\r",
         520,
         124},
        {"late reply", {{300, "+0123+0045\r\n"}}, "+0123+0045\r\n", 700, 301},
        {"no reply", {}, "", 700, 700},
        {"no line end", {{20, "+0123+0045"}}, "+0123+0045", 520, 521},
        {"garbage", {{20, "\x01\xFEzz?"}}, "\x01\xC3\xBEzz?", 520, 521},
        {"echoed line end before the reply",
         {{5, "\r\n"}, {20, "+0123+0045\r\n"}},
         "\r\n+0123+0045\r\n",
         520,
         21},
        {"pieces within the interval",
         {{20, "+0123"}, {400, "+0045\r\n"}},
         "+0123+0045\r\n",
         700,
         401},
        {"a CR inside the text is no end",
         {{20, "+0123\r+0045"}, {60, "\r\n"}},
         "+0123\r+0045\r\n",
         560,
         61},
        {"more than asked for",
         {{20, "+0123+0045+0123+0045+0123"}},
         "+0123+0045+0123+0045",
         20,
         20},
    };
    for (const auto& c : cases) {
        // Starts as "old" so the test shows that the read replaces the text and does not append to
        // it.
        std::string text = "old";
        // A fresh Line for each read, so both reads meet the same schedule from time zero.
        Line old;
        EXPECT_EQ(old.Read(
                      c.arrivals, [&](std::string& t) { old.port.RecvStr(20, t); }, text),
                  c.recvStrMs)
            << c.name << " (RecvStr)";
        EXPECT_EQ(text, c.text) << c.name << " (RecvStr)";
        text = "old";
        Line line;
        EXPECT_EQ(line.Read(
                      c.arrivals, [&](std::string& t) { line.port.RecvLine(20, t); }, text),
                  c.recvLineMs)
            << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        // Checked after every case, so RecvLine must restore the port's own limits on every path.
        EXPECT_EQ(line.device.timeouts, (SerialTimeouts{500, 10, 500, 10, 100}))
            << c.name << ": the port's own limits are back";
    }
}

TEST(RecvLine, TheLfMayLagItsCrByMoreCharacterTimesOnASlowLine) {
    // The LF comes 150 ms after its CR.
    const std::vector<Arrival> lagging = {{20, "+0123\r"}, {170, "\n"}};
    std::string text;
    // At 110 bit/s the wait after a CR reaches past 170, so the LF is taken and the read ends at
    // 171.
    Line slow("110");
    EXPECT_EQ(slow.Read(
                  lagging, [&](std::string& t) { slow.port.RecvLine(20, t); }, text),
              171);
    EXPECT_EQ(text, "+0123\r\n");
    // At 9600 bit/s an LF that far behind is no longer this reply's.
    Line fast;
    // At 9600 the read ends at 124, the same as for a lone CR, and the LF is not taken.
    EXPECT_EQ(fast.Read(
                  lagging, [&](std::string& t) { fast.port.RecvLine(20, t); }, text),
              124);
    EXPECT_EQ(text, "+0123\r");
}

TEST(RecvLine, FailuresAreTheCoresAndLeaveThePortsLimits) {
    struct Case {
        const char* name;
        FakeSerialDevice::Op op;
        int code;
        int comErr;
        bool deviceLost;
    } cases[] = {
        {"read, device gone", FakeSerialDevice::Op::Read, FakeSerialDevice::kDeviceGone, 3, true},
        {"read, other error", FakeSerialDevice::Op::Read, 31, 3, false},
        {"limits, device gone", FakeSerialDevice::Op::Timeouts, FakeSerialDevice::kDeviceGone, 8,
         true},
    };
    for (const auto& c : cases) {
        Line line;
        // Bytes are waiting, yet the injected failure must leave the text empty.
        line.device.QueueInputAt(20, "+0123");
        line.device.Fail(c.op, c.code);
        std::string text = "old";
        try {
            line.port.RecvLine(20, text);
            ADD_FAILURE() << c.name << ": nothing raised";
        } catch (const EComPort& e) {
            // Read failures map to 3 and a failure to set the limits maps to 8. DeviceLost is set
            // only for the fake's gone-device code.
            EXPECT_EQ(e.Code(), c.comErr) << c.name;
            EXPECT_EQ(e.DeviceLost(), c.deviceLost) << c.name;
        }
        EXPECT_EQ(text, "") << c.name;
        // The limits are not compared when setting them was the call that failed.
        if (c.op != FakeSerialDevice::Op::Timeouts) {
            EXPECT_EQ(line.device.timeouts, (SerialTimeouts{500, 10, 500, 10, 100})) << c.name;
        }
    }
    Line closed;
    closed.port.Close();
    std::string text;
    try {
        closed.port.RecvLine(20, text);
        ADD_FAILURE() << "read on a closed port";
    } catch (const EComPort& e) {
        // A closed port raises 24 and is never taken as a lost device.
        EXPECT_EQ(e.Code(), 24);
        EXPECT_FALSE(e.DeviceLost());
    }
}

} // namespace
} // namespace zt
