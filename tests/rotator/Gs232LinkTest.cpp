// The controller's link: opening with the stored settings, closing with and without parking,
// and what the user sees when the link fails.
#include "serial/EComPort.h"
#include "tests/rotator/Gs232Rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt {
namespace {

using Trace = std::vector<std::string>;

// Opening on defaults is expected to run in this order: open COM3, clear both buffers, send a lone
// CR, clear again, stop with "S\r", then send the speed. The default speed goes out as X2, just as
// speed 3 goes out as X4 in the next test.
TEST(Gs232Link, OpenWithDefaultsClearsAroundALoneCrThenStopsAndSetsSpeed) {
    Gs232Rig rig;
    ASSERT_TRUE(rig.gs.Open(rig.settings));
    EXPECT_TRUE(rig.gs.Opend());
    // Each "clear" entry is a purge of both receive and transmit buffers made from the test
    // thread, since TracingDevice records nothing else as a clear.
    EXPECT_EQ(rig.device.TakeTrace(), (Trace{"open COM3", "clear", "\r", "clear", "S\r", "X2\r"}));
    EXPECT_EQ(rig.device.line.baudRate, 9600u);
    EXPECT_EQ(rig.device.line.byteSize, 8);
    EXPECT_EQ(rig.device.line.parity, SerialParity::None);
    EXPECT_EQ(rig.device.line.stopBits, SerialStopBits::One);
    EXPECT_FALSE(rig.device.line.outCtsFlow || rig.device.line.outXonXoff);
    EXPECT_TRUE(rig.messages.shown.empty());
}

// StoreCom writes the keys into the settings file before Open, so this checks that Open reads each
// one: port, baud, data bits, parity, stop bits and flow ("Hardware" turns on CTS output flow).
TEST(Gs232Link, OpenTakesTheStoredSettingsAndTheCurrentSpeed) {
    Gs232Rig rig;
    rig.StoreCom({{KeyComPort, "COM7"},
                  {KeyBaudRate, "4800"},
                  {KeyDataBits, "7"},
                  {KeyParity, "even"},
                  {KeyStopBits, "2"},
                  {KeyFlowControl, "Hardware"}});
    // The speed set before opening is the one the opening sequence ends with: 3 goes out as
    // "X4\r".
    rig.gs.SetRotateSpeed(3);
    ASSERT_TRUE(rig.gs.Open(rig.settings));
    const Trace trace = rig.device.TakeTrace();
    EXPECT_EQ(trace.front(), "open COM7");
    EXPECT_EQ(trace.back(), "X4\r");
    EXPECT_EQ(rig.device.line.baudRate, 4800u);
    EXPECT_EQ(rig.device.line.byteSize, 7);
    EXPECT_EQ(rig.device.line.parity, SerialParity::Even);
    EXPECT_EQ(rig.device.line.stopBits, SerialStopBits::Two);
    EXPECT_TRUE(rig.device.line.outCtsFlow);
}

TEST(Gs232Link, PortThatCannotOpenIsReportedByNameAndStaysClosed) {
    Gs232Rig rig;
    rig.StoreCom({{KeyComPort, "COM9"}});
    // The fake's open returns error code 2 from now on, so Open must fail without writing
    // anything.
    rig.device.Fail(FakeSerialDevice::Op::Open, 2);
    EXPECT_FALSE(rig.gs.Open(rig.settings));
    EXPECT_FALSE(rig.gs.Opend());
    EXPECT_EQ(rig.messages.texts(), (Trace{"COM9をOpenできません"}));
    EXPECT_EQ(rig.messages.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(rig.device.Written(), "");
    // Opening again once the port is there works: each opening makes a fresh link.
    rig.device.Fail(FakeSerialDevice::Op::Open, 0);
    EXPECT_TRUE(rig.gs.Open(rig.settings));
}

// The parking target has the azimuth offset taken off first: 180 with offset 10 is sent as "W170
// 090\r", with the elevation padded to three digits. The UI is then pumped for 500 ms, which also
// advances the rig's clock, before the closing CR.
TEST(Gs232Link, CloseWithParkingSendsParkWaitsWithMessagesFlowingThenCrAndCloses) {
    Gs232Rig rig;
    rig.OpenQuietly();
    rig.gs.SetParkingAz(180);
    rig.gs.SetParkingEl(90);
    rig.gs.SetAzOffset(10);
    rig.gs.Close(true);
    EXPECT_EQ(rig.device.TakeTrace(), (Trace{"W170 090\r", "pump 500", "\r", "clear", "close"}));
    EXPECT_FALSE(rig.gs.Opend());
    EXPECT_FALSE(rig.device.IsOpen());
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(Gs232Link, CloseWithoutParkingAndCloseWhenNotOpen) {
    Gs232Rig rig;
    rig.OpenQuietly();
    rig.gs.Close(false);
    EXPECT_EQ(rig.device.TakeTrace(), (Trace{"\r", "clear", "close"}));
    // A second Close on a link that is already closed writes nothing, does not pump the UI and
    // shows nothing, even when asked to park.
    rig.gs.Close(true);
    EXPECT_TRUE(rig.device.TakeTrace().empty());
    EXPECT_EQ(rig.ui.pumpedMs, 0);
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(Gs232Link, CommandsOnAClosedLinkReportSendErrorAndCarryOn) {
    Gs232Rig rig;
    // Never opened, then opened and closed (the link object is gone): both refuse alike.
    for (bool wasOpened : {false, true}) {
        if (wasOpened) {
            rig.OpenQuietly();
            rig.gs.Close(false);
            // Drops the trace left by opening and closing, so the empty check at the end covers
            // only the commands below.
            rig.device.TakeTrace();
        }
        // Cleared on each pass so that the expected list holds only this pass's boxes.
        rig.messages.shown.clear();
        rig.gs.Stop();
        rig.gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Left));
        rig.gs.SetParkingAz(-5);
        rig.gs.GotoParking();
        // A negative parking azimuth reads back as 0.
        EXPECT_EQ(rig.gs.ParkingAz(), 0);
        rig.gs.JudgeRotatorMode(0, 200, 270, 340);
        // The target differs between the two passes (200, then 201), so the second pass's Move is
        // never a repeat of the first one's.
        EXPECT_TRUE(rig.gs.Move(200 + wasOpened, 10));
        EXPECT_EQ(rig.gs.Az_p, 200 + wasOpened) << "the direction counts as sent";
        int az = 7, el = 8;
        EXPECT_FALSE(rig.gs.GetPos(az, el));
        EXPECT_EQ(az, 7);
        EXPECT_EQ(el, 8);
        // The user's three commands each; the timer's move and query once.
        EXPECT_EQ(rig.messages.texts(),
                  (Trace{"Send Error", "Send Error", "Send Error", "Recv Error"}))
            << "wasOpened " << wasOpened;
        EXPECT_TRUE(rig.device.TakeTrace().empty());
    }
}

TEST(Gs232Link, DirectCommandsAndRawReceive) {
    Gs232Rig rig;
    rig.OpenQuietly();
    // Only the "R\r" write gets a reply, so the first DoRecv reads that reply and the second finds
    // nothing.
    rig.device.reply = [](const std::string& w) {
        return w == "R\r" ? std::string(" ok\r\n") : "";
    };
    rig.gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Right));
    rig.gs.Stop();
    EXPECT_EQ(rig.device.TakeWritten(), "R\rS\r");
    std::string reply = "old";
    rig.gs.DoRecv(20, reply);
    EXPECT_EQ(reply, " ok\r\n") << "exactly as received";
    rig.gs.DoRecv(20, reply);
    // With nothing received, DoRecv empties the string rather than keeping what it held.
    EXPECT_EQ(reply, "");
    EXPECT_TRUE(rig.messages.shown.empty());
}

// One call on a link whose writes and reads fail, and the boxes it shows.
struct DeadLinkStep {
    // Label printed when a step's check fails.
    const char* call;
    std::function<void(TGS232&)> run;
    Trace shown;
};

// Steps run in order on one link. Only the first timer failure shows boxes; later timer calls stay
// silent. Each user call shows its boxes every time, and a user's failure does not make the timer
// report again.
TEST(Gs232Link, TheTimerReportsADeadLinkOnceTheUserEveryTime) {
    Gs232Rig rig;
    rig.OpenQuietly();
    const auto timerQuery = [](TGS232& gs) {
        int az = 1, el = 2;
        EXPECT_FALSE(gs.GetPos(az, el));
    };
    const auto userQuery = [](TGS232& gs) {
        int az = 1, el = 2;
        EXPECT_FALSE(gs.GetPos(az, el, TCaller::User));
    };
    const DeadLinkStep steps[] = {
        {"timer's query", timerQuery, {"Send Error", "Recv Error"}},
        {"timer's query again", timerQuery, {}},
        {"move", [](TGS232& gs) { gs.Move(123, 45); }, {}},
        {"stop for the timer", [](TGS232& gs) { gs.Stop(TCaller::Timer); }, {}},
        {"direction button",
         [](TGS232& gs) { gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Left)); },
         {"Send Error"}},
        {"go to parking", [](TGS232& gs) { gs.GotoParking(); }, {"Send Error"}},
        {"stop", [](TGS232& gs) { gs.Stop(); }, {"Send Error"}},
        {"Get Position", userQuery, {"Send Error", "Recv Error"}},
        {"raw receive",
         [](TGS232& gs) {
             std::string r;
             gs.DoRecv(20, r);
         },
         {"Recv Error"}},
        {"timer's query after the user's", timerQuery, {}},
    };
    // From here on, every write and read fails with the same code.
    rig.device.Fail(FakeSerialDevice::Op::Write, 1117);
    rig.device.Fail(FakeSerialDevice::Op::Read, 1117);
    for (const auto& step : steps) {
        rig.messages.shown.clear();
        step.run(rig.gs);
        EXPECT_EQ(rig.messages.texts(), step.shown) << step.call;
        // Each box shown by these steps must be of the plain kind.
        for (const auto& box : rig.messages.shown)
            EXPECT_EQ(box.kind, MessageKind::Plain) << step.call << ": no icon";
    }
    // Once the link works again, the timer's next failure is reported again.
    rig.device.Fail(FakeSerialDevice::Op::Write, 0);
    rig.device.Fail(FakeSerialDevice::Op::Read, 0);
    rig.messages.shown.clear();
    // With writes and reads working, this query gets no answer but the link itself succeeds. That
    // clears the timer's silence, so the failure below shows both boxes again.
    timerQuery(rig.gs); // no answer: not a failure of the link
    rig.device.Fail(FakeSerialDevice::Op::Write, 1117);
    rig.device.Fail(FakeSerialDevice::Op::Read, 1117);
    timerQuery(rig.gs);
    EXPECT_EQ(rig.messages.texts(), (Trace{"Send Error", "Recv Error"}));
}

// Runs once with failing writes and once with failing reads. Reopening starts a fresh link, so the
// timer's first failure after the reopen is shown again, and the box names only the operation that
// failed.
TEST(Gs232Link, ADeadLinkIsReportedAgainAfterAReopen) {
    for (const auto op : {FakeSerialDevice::Op::Write, FakeSerialDevice::Op::Read}) {
        Gs232Rig rig;
        rig.OpenQuietly();
        rig.device.Fail(op, 1117);
        int az = 1, el = 2;
        rig.gs.GetPos(az, el);
        rig.gs.Close(false);
        // Drops the boxes from the query before the Close, so only the query after the reopen is
        // checked.
        rig.messages.shown.clear();
        ASSERT_TRUE(rig.gs.Open(rig.settings));
        rig.gs.GetPos(az, el);
        EXPECT_EQ(rig.messages.texts(),
                  (Trace{op == FakeSerialDevice::Op::Write ? "Send Error" : "Recv Error"}));
    }
}

struct CloseFailure {
    const char* name;
    FakeSerialDevice::Op op;
    int code;
    bool park;
    Trace shown;
};

// A failing clear never shows a box. A failing parking write always shows Send Error. The lone CR
// shows Send Error for an ordinary failure but nothing when the device is gone. In every case
// Close leaves the link closed and not lost.
TEST(Gs232Link, CloseEndsClosedWhateverFailsAndTheLinkOpensAgain) {
    const int gone = FakeSerialDevice::kDeviceGone;
    const CloseFailure cases[] = {
        {"clear and close fail", FakeSerialDevice::Op::Purge, 1117, true, {}},
        {"clear and close fail, no parking", FakeSerialDevice::Op::Purge, 1117, false, {}},
        {"clear and close find the device gone", FakeSerialDevice::Op::Purge, gone, true, {}},
        {"parking fails", FakeSerialDevice::Op::Write, 1117, true, {"Send Error"}},
        {"the lone CR fails", FakeSerialDevice::Op::Write, 1117, false, {"Send Error"}},
        {"parking finds the device gone", FakeSerialDevice::Op::Write, gone, true, {"Send Error"}},
        {"the lone CR finds the device gone", FakeSerialDevice::Op::Write, gone, false, {}},
    };
    for (const auto& c : cases) {
        Gs232Rig rig;
        rig.OpenQuietly();
        rig.device.Fail(c.op, c.code);
        EXPECT_NO_THROW(rig.gs.Close(c.park)) << c.name;
        EXPECT_FALSE(rig.gs.Opend()) << c.name;
        EXPECT_FALSE(rig.gs.LinkLost()) << c.name << ": closing ends an outage";
        EXPECT_FALSE(rig.device.IsOpen()) << c.name;
        EXPECT_EQ(rig.messages.texts(), c.shown) << c.name;
        // Options' OK: the device is back, and the port opens again.
        rig.device.Fail(c.op, 0);
        rig.device.TakeTrace();
        EXPECT_TRUE(rig.gs.Open(rig.settings)) << c.name;
        EXPECT_TRUE(rig.gs.Opend()) << c.name;
        // The reopen runs the full opening sequence, the same as on a first Open.
        EXPECT_EQ(rig.device.TakeTrace(),
                  (Trace{"open COM3", "clear", "\r", "clear", "S\r", "X2\r"}))
            << c.name;
        // Reopening adds no box to those that Close showed.
        EXPECT_EQ(rig.messages.texts(), c.shown) << c.name;
    }
}

TEST(Gs232Link, AFailingClearWhileOpeningIsThePortsError) {
    Gs232Rig rig;
    rig.device.Fail(FakeSerialDevice::Op::Purge, 1117);
    // A clear that fails during Open throws EComPort instead of returning false.
    EXPECT_THROW(rig.gs.Open(rig.settings), EComPort);
    EXPECT_FALSE(rig.gs.Opend());
    // The failure is removed before Close so that Close can release the port left open by the
    // failed Open.
    rig.device.Fail(FakeSerialDevice::Op::Purge, 0);
    rig.gs.Close(false);
    EXPECT_FALSE(rig.device.IsOpen()) << "the half-opened link goes at Close";
    EXPECT_TRUE(rig.gs.Open(rig.settings));
}

} // namespace
} // namespace zt
