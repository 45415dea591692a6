// The port against drivers as they are: writes their limit cuts short, drivers that never
// complete a transfer, and line-error checks that fail after a good read.
#include "serial/CompletionLimit.h"
#include "tests/serial/FakeLinePort.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace zt {
namespace {

// All ones; the cases use it both as an input limit and as the result for "no limit".
constexpr std::uint32_t None = 0xFFFFFFFFu;

struct Port : FakeLinePort {
    explicit Port(const std::string& flowControl = "None")
        : FakeLinePort([&](TCPortX& p) { p.SetFlowControl(flowControl); }) {}
    // The error f raised, if any, and how long it took on the line's clock.
    std::optional<EComPort> Run(const std::function<void()>& f, long long& tookMs) {
        const auto start = device.NowMs();
        std::optional<EComPort> raised;
        try {
            f();
        } catch (const EComPort& e) {
            raised = e;
        }
        tookMs = device.NowMs() - start;
        return raised;
    }
};

TEST(CompletionLimit, IsTheLongestTheLimitsAllowPlusTheDriversLateness) {
    constexpr std::uint32_t late = DriverLatenessMs;
    // The port's preset with 20 bytes reads within 500 + 10 × 20 = 700 and writes within 10 × 20 +
    // 100 = 300. A fresh core writes 3 bytes within 100 × 3 + 1000 = 1300. Zero write totals and
    // an all-ones or missing read total give None.
    struct Case {
        const char* name;
        SerialTimeouts t;
        std::size_t count;
        std::uint32_t read, write;
    } cases[] = {
        {"the port's preset, 20 bytes", {500, 10, 500, 10, 100}, 20, 700 + late, 300 + late},
        {"a fresh core: reads return at once", {None, 0, 0, 100, 1000}, 3, late, 1300 + late},
        {"the first bytes within 700 ms", {1, 0, 700, 10, 100}, 3, 700 + late, 130 + late},
        {"first byte or the constant", {None, None, 250, 0, 0}, 3, 250 + late, None},
        {"no total limits: waits for ever", {500, 0, 0, 0, 0}, 3, None, None},
        {"beyond the platform's range", {0, None, None, None, None}, 3, None, None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadCompletionLimit(c.t, c.count), c.read) << c.name;
        EXPECT_EQ(WriteCompletionLimit(c.t, c.count), c.write) << c.name;
    }
}

TEST(DriverFaults, AWriteItsLimitCutShortIsAWriteFailure) {
    // Output held by CTS flow control with CTS off: the driver sends nothing and ends the
    // write at its limit, successfully.
    Port held("Hardware");
    // With CTS off, hardware flow control holds the output.
    held.device.modemLines = 0;
    long long took = 0;
    const auto e = held.Run([&] { held.port.SendStr("C2\r"); }, took);
    ASSERT_TRUE(e) << "a command that did not go out was taken as sent";
    EXPECT_EQ(e->Code(), 2);
    // The driver reported success with nothing sent, so there is no platform code.
    EXPECT_EQ(e->WinCode(), -1);
    EXPECT_STREQ(e->what(), "WriteFile function failed");
    EXPECT_FALSE(e->DeviceLost());
    // The preset write limit for 3 bytes: 10 per byte plus 100.
    EXPECT_EQ(took, 10 * 3 + 100);
    EXPECT_EQ(held.device.Written(), "");

    held.device.modemLines = SerialModem::Cts;
    // With CTS on the same command goes out.
    EXPECT_FALSE(held.Run([&] { held.port.SendStr("C2\r"); }, took));
    EXPECT_EQ(held.device.Written(), "C2\r");

    Port unheld("None");
    unheld.device.modemLines = 0;
    // Without flow control, CTS off holds nothing back.
    EXPECT_FALSE(unheld.Run([&] { unheld.port.SendStr("S\r"); }, took));
    EXPECT_EQ(unheld.device.Written(), "S\r");
}

TEST(DriverFaults, ATransferTheDriverNeverCompletesIsCancelledAsALostDevice) {
    std::string text;
    struct Case {
        const char* name;
        std::function<void(TCPortX&)> transfer;
        int code;
        long long tookMs;
    } cases[] = {
        {"SendStr", [](TCPortX& p) { p.SendStr("C2\r"); }, 2, 130 + DriverLatenessMs},
        {"RecvStr", [&](TCPortX& p) { p.RecvStr(20, text); }, 3, 700 + DriverLatenessMs},
        {"RecvLine", [&](TCPortX& p) { p.RecvLine(20, text); }, 3, 700 + DriverLatenessMs},
    };
    for (const auto& c : cases) {
        Port line;
        // The fake never completes transfers. The expected times are the completion limits: 130
        // for three bytes written and 700 for twenty read, each plus the lateness.
        line.device.stallTransfers = true;
        long long took = 0;
        const auto e = line.Run([&] { c.transfer(line.port); }, took);
        ASSERT_TRUE(e) << c.name;
        EXPECT_EQ(e->Code(), c.code) << c.name;
        EXPECT_TRUE(e->DeviceLost()) << c.name;
        EXPECT_EQ(took, c.tookMs) << c.name;
    }
}

TEST(DriverFaults, AReadThatGotItsBytesStandsWhateverTheLineErrorCheckSays) {
    Port line;
    line.device.QueueInput("+0123+0045\r\n");
    // The line-status check fails after the read has its bytes, and the read still succeeds.
    line.device.Fail(FakeSerialDevice::Op::ClearErrors, 31);
    std::string text;
    long long took = 0;
    EXPECT_FALSE(line.Run([&] { line.port.RecvStr(12, text); }, took));
    EXPECT_EQ(text, "+0123+0045\r\n");

    line.device.QueueInput("+0124+0046\r\n");
    // RecvLine likewise keeps the bytes despite the failing check.
    EXPECT_FALSE(line.Run([&] { line.port.RecvLine(20, text); }, took));
    EXPECT_EQ(text, "+0124+0046\r\n");
}

} // namespace
} // namespace zt
