// The rotator link as the main window lives with it: commands on a dead link, a link that was
// lost (or never opened) coming back by itself, and the link at exit.
#include "tests/app/MainRig.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using Op = FakeSerialDevice::Op;

// A pulled adapter fails every call on its handle, and opening it; plugged back in, none.
void SetAdapterPulled(FakeSerialDevice& device, bool pulled) {
    // Open is in the list, so while pulled even a reconnection attempt fails. Passing 0 clears
    // each failure, so plugging back in restores every operation at once.
    for (Op op : {Op::Write, Op::Read, Op::Purge, Op::ClearErrors, Op::ModemStatus, Op::Open})
        device.Fail(op, pulled ? FakeSerialDevice::kDeviceGone : 0);
}

// Ticks a second apart by both clocks (CALSAT32's from 10:06 on) until the mode line shows
// want or ten seconds have passed; returns the seconds it took.
int TickUntilModeLine(MainRig& rig, const std::string& want) {
    int seconds = 0;
    // Each round moves rig.now one second and passes the count as CALSAT32's second, so both
    // clocks stay in step. The result is 0 if the line already shows want, and 10 if it never
    // does.
    for (; seconds < 10 && rig.main->lblRotateModeName.Caption() != want; ++seconds) {
        rig.now += std::chrono::milliseconds(1000);
        rig.TickAt(10, 6, seconds);
    }
    return seconds;
}

// A running strip whose adapter has just been pulled: the tick found the link lost.
void LoseTheAdapter(MainRig& rig) {
    // A fatal assertion in a helper returns only from the helper, so callers see the failure
    // recorded but go on running.
    SetAdapterPulled(rig.device, true);
    rig.now += std::chrono::milliseconds(1000);
    rig.TickAt(10, 5, 30);
    ASSERT_TRUE(rig.main->Gs232->LinkLost());
}

TEST(RotatorLink, UserCommandsOnADeadLinkReportEachFailureTheTicksOnlyOnce) {
    MainRig rig;
    rig.Start();
    rig.TickAt(9, 50);
    // Error 5 is not kDeviceGone, so writes are refused while the link is not treated as lost.
    rig.device.Fail(Op::Write, 5); // refused, but the device is still there
    rig.main->SetAutoTracking(true);
    // Each of these ticks queries the position and moves, so several writes fail, yet only one box
    // is expected from all of them.
    for (int second : {0, 2, 4})
        rig.TickAt(10, 5, second);
    const size_t byTicks = rig.messages.texts().size();
    EXPECT_EQ(byTicks, 1u) << "the tick's repeated queries and moves: once";
    EXPECT_EQ(rig.messages.texts()[0], "Send Error");
    // Two Ctrl+P and two Left clicks, each expected to add its own box: byTicks + 4.
    rig.main->KeyDown('P', ssCtrl);
    rig.main->KeyDown('P', ssCtrl);
    rig.main->bbLeft.Click();
    rig.main->bbLeft.Click();
    EXPECT_EQ(rig.messages.texts().size(), byTicks + 4) << "every command the user gave";
}

TEST(RotatorLink, ALostLinkIsTriedAgainQuietlyAndTrackingGoesOn) {
    MainRig rig;
    rig.Start();
    rig.TickAt(9, 50);
    TMain& m = *rig.main;
    m.SetAutoTracking(true);
    rig.SetDirection("210", "20");
    rig.TickAt(10, 5);
    // Establishes a connected, tracking state before the adapter is pulled.
    ASSERT_EQ(m.lblRotateModeName.Caption(), "Mode : Normal");

    SetAdapterPulled(rig.device, true);
    rig.TickAt(10, 5, 2);
    EXPECT_EQ(m.lblRotateModeName.Caption(), "Rotator not connected");
    const size_t boxes = rig.messages.texts().size();
    // Losing the link may show at most one box; this count is the baseline that every retry below
    // must leave unchanged.
    EXPECT_LE(boxes, 1u);
    const int opensBefore = rig.device.openAttempts;

    // One try per period by the tick clock, each quiet.
    for (int i = 0; i < 12; ++i) {
        rig.now += std::chrono::milliseconds(1000);
        rig.TickAt(10, 5, 4 + 2 * i);
    }
    const int tries = rig.device.openAttempts - opensBefore;
    EXPECT_GE(tries, 2);
    // How many periods fit into the 12 s depends on where the first try falls, hence a range
    // rather than one count.
    EXPECT_LE(tries, 3) << "12 s at one try per " << ReconnectPeriodMs << " ms";
    EXPECT_EQ(rig.messages.texts().size(), boxes) << "no box per try";
    EXPECT_EQ(m.lblRotateModeName.Caption(), "Rotator not connected");

    SetAdapterPulled(rig.device, false);
    // Cleared so that the comparison below sees only the reopening and the first tracking commands
    // after it.
    rig.trace.clear();
    rig.SetDirection("215", "22");
    // Stops at the first tick showing Normal, so the trace holds one query and one move, not
    // several.
    for (int i = 0; i < 6 && m.lblRotateModeName.Caption() != "Mode : Normal"; ++i) {
        rig.now += std::chrono::milliseconds(1000);
        rig.TickAt(10, 6, 2 * i);
    }
    EXPECT_EQ(m.lblRotateModeName.Caption(), "Mode : Normal") << "shown connected again";
    EXPECT_TRUE(m.AutoTracking) << "the pass is still up";
    EXPECT_EQ(rig.trace, (Trace{"", "S", "X2", "C2", "W215 022"}))
        << "the opening sequence, then the position query and the move";
    EXPECT_EQ(rig.messages.texts().size(), boxes);
}

TEST(RotatorLink, WithTheAdapterPulledExitEndsTheProgramWithOneBoxAtMost) {
    // lostFirst true means a tick has already marked the link lost before Exit; false means Exit
    // is the first to meet the pulled adapter.
    for (bool lostFirst : {true, false}) {
        MainRig rig;
        rig.Start();
        rig.main->Show();
        rig.main->SetAutoTracking(true);
        rig.TickAt(10, 5);
        SetAdapterPulled(rig.device, true);
        if (lostFirst)
            rig.TickAt(10, 5, 2);
        rig.main->KeyDown('X', ssCtrl);
        EXPECT_FALSE(rig.main->Visible()) << "lost first: " << lostFirst;
        EXPECT_LE(rig.messages.texts().size(), 1u) << "lost first: " << lostFirst;
        EXPECT_FALSE(rig.main->Gs232->Opend());
        // Exit still saves settings with the link dead; the alert value is checked as a whole
        // stored string.
        EXPECT_EQ(rig.Stored(SectionAlert, KeyAlert), "1000,2000,750,500,500,500");
    }
}

TEST(RotatorLink, PluggedBackInOptionsOkReopensThePort) {
    MainRig rig;
    rig.Start();
    rig.TickAt(10, 5);
    SetAdapterPulled(rig.device, true);
    rig.TickAt(10, 5, 2);
    SetAdapterPulled(rig.device, false);
    rig.trace.clear();
    // Ctrl+Z opens Options; the answer true is OK, and the callback stores the options as the
    // dialog would.
    rig.dialogs.optionsAnswers = {true};
    rig.dialogs.onOptionsOk = [&](const std::string&) { rig.StoreOptions(); };
    rig.main->KeyDown('Z', ssCtrl);
    EXPECT_TRUE(rig.main->Gs232->Opend());
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    // OK reopens the port, and the trailing "S" is the stop sent when tracking is turned off.
    EXPECT_EQ(rig.Commands(), (Trace{"", "S", "X2", "S"})) << "opened, then tracking off";
}

TEST(RotatorLink, APortThatDidNotOpenIsReportedOnceThenTriedAgainQuietly) {
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "first start" : "Options, OK");
        MainRig rig;
        // Two routes to a port that will not open: at the first start, or by Options OK after the
        // link was lost.
        if (atStart) {
            SetAdapterPulled(rig.device, true);
            rig.Start();
        } else {
            rig.Start();
            LoseTheAdapter(rig);
            rig.dialogs.optionsAnswers = {true};
            rig.dialogs.onOptionsOk = [&](const std::string&) { rig.StoreOptions(); };
            rig.main->KeyDown('Z', ssCtrl);
            // OK arms the start-up block again, and only the next activation runs it and tries the
            // port.
            rig.main->Activate(); // the start-up block, armed again by OK
        }
        // Exactly one Information box, whichever route led here; the retries below must not add to
        // it.
        ASSERT_EQ(rig.messages.texts(), Trace{"COM3をOpenできません"});
        EXPECT_EQ(rig.messages.shown[0].kind, MessageKind::Information);
        EXPECT_TRUE(rig.main->Timer1.Enabled());
        const int opens = rig.device.openAttempts;
        for (int i = 0; i < 12; ++i) {
            rig.now += std::chrono::milliseconds(1000);
            rig.TickAt(10, 5, 2 * i);
        }
        EXPECT_GE(rig.device.openAttempts - opens, 2) << "tried again";
        EXPECT_EQ(rig.messages.texts().size(), 1u) << "quietly";
        EXPECT_EQ(rig.main->lblRotateModeName.Caption(), "Rotator not connected");

        SetAdapterPulled(rig.device, false);
        rig.trace.clear();
        // Once plugged back in, the link must be restored within one retry period, counted in
        // one-second ticks.
        EXPECT_LE(TickUntilModeLine(rig, "Mode : Normal"), ReconnectPeriodMs / 1000);
        EXPECT_EQ(rig.main->lblRotateModeName.Caption(), "Mode : Normal");
        EXPECT_EQ(rig.Commands(), (Trace{"", "S", "X2"})) << "the opening sequence";
        EXPECT_EQ(rig.messages.texts().size(), 1u);
    }
}

TEST(RotatorLink, TheModeLineSaysWhyThePortDoesNotOpen) {
    struct Case {
        const char* name;
        int openError;
        const char* modeLine;
    };
    // kInUse is expected to name the port on the mode line, while the other error gives the
    // generic not-connected text.
    const Case cases[] = {
        {"held by another program", FakeSerialDevice::kInUse, "COM3 in use"},
        {"not there", 2, "Rotator not connected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        rig.Start();
        rig.TickAt(10, 5);
        LoseTheAdapter(rig);
        // Only Open still fails, with the case's error, so the retry does run and the reason comes
        // from that one call.
        SetAdapterPulled(rig.device, false);
        rig.device.Fail(Op::Open, c.openError);
        const int opens = rig.device.openAttempts;
        // Moving the clock on by a whole period makes exactly one retry due, which is why
        // openAttempts rises by one.
        rig.now += std::chrono::milliseconds(ReconnectPeriodMs);
        rig.TickAt(10, 5, 40);
        EXPECT_EQ(rig.device.openAttempts, opens + 1);
        EXPECT_EQ(rig.main->lblRotateModeName.Caption(), c.modeLine);
        // The reason is shown only on the mode line, never in a box.
        EXPECT_TRUE(rig.messages.texts().empty());
        rig.device.Fail(Op::Open, 0);
        TickUntilModeLine(rig, "Mode : Normal");
        EXPECT_EQ(rig.main->lblRotateModeName.Caption(), "Mode : Normal");
    }
}

TEST(RotatorLink, TheModeLineIsClearedWhenTheLinkIsBackBeforeAnyPassWasRead) {
    MainRig rig;
    // With the pass table busy no pass is read, so after reconnecting there is no mode to show and
    // the line must be cleared, not left saying not connected.
    rig.windows.busy.insert(rig.passTable); // CALSAT32 too busy to show its table
    rig.Start();
    rig.TickAt(10, 5);
    LoseTheAdapter(rig);
    EXPECT_EQ(rig.main->lblRotateModeName.Caption(), "Rotator not connected");
    SetAdapterPulled(rig.device, false);
    TickUntilModeLine(rig, "");
    EXPECT_TRUE(rig.main->Gs232->Opend());
    EXPECT_EQ(rig.main->lblRotateModeName.Caption(), "");
}

TEST(RotatorLink, TheRetryPeriodCountsFromTheEndOfASlowOpen) {
    MainRig rig;
    rig.Start();
    rig.TickAt(10, 5);
    LoseTheAdapter(rig);
    using Clock = std::chrono::steady_clock;
    std::vector<std::pair<Clock::time_point, Clock::time_point>> attempts;
    // Each open takes 6 s of rig time and records when it began and ended, so the gaps between
    // tries can be measured.
    rig.device.onOpen = [&] {
        const auto start = rig.now;
        rig.now += std::chrono::seconds(6); // a Bluetooth port paging its remote end
        attempts.emplace_back(start, rig.now);
    };
    for (int i = 0; i < 20; ++i) {
        rig.now += std::chrono::milliseconds(1000);
        rig.TickAt(10, 6, i);
    }
    ASSERT_GE(attempts.size(), 2u);
    // Each try must start at least one period after the previous one ended; counting from its
    // start would allow a try almost at once after a 6 s open.
    for (size_t i = 1; i < attempts.size(); ++i)
        EXPECT_GE(attempts[i].first - attempts[i - 1].second,
                  std::chrono::milliseconds(ReconnectPeriodMs))
            << "attempt " << i;
}

TEST(RotatorLink, AHeldButtonTurnsOnOnceTheLinkIsBack) {
    MainRig rig;
    rig.Start();
    rig.TickAt(9, 50);
    TMain& m = *rig.main;
    // A Right click leaves the button held, a manual turn that must outlive the outage.
    m.bbRight.Click();
    LoseTheAdapter(rig);
    SetAdapterPulled(rig.device, false);
    rig.trace.clear();
    TickUntilModeLine(rig, "Mode : Normal");
    // After the opening sequence and the position query, R is sent again so the held turn carries
    // on.
    EXPECT_EQ(rig.trace, (Trace{"", "S", "X2", "C2", "R"})) << "the opening stop, then R again";
    EXPECT_TRUE(m.bbRight.Down());
    EXPECT_EQ(m.ControlMode, ctManual);
}

TEST(RotatorLink, ExitOrGoToParkingOnADeadLinkShowsOneBox) {
    struct Case {
        const char* name;
        bool tracking;
        bool optionsCancelled;
        Key command;
    };
    const Case cases[] = {
        {"Exit while tracking", true, false, 'X'},
        {"Exit after Options was cancelled", false, true, 'X'},
        {"Go to Parking while tracking", true, false, 'P'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        rig.Start();
        rig.main->Show();
        rig.TickAt(9, 50);
        rig.main->SetAutoTracking(c.tracking);
        // Cancelling Options first shows that Exit after a cancel also meets the refused write
        // with one box.
        if (c.optionsCancelled) {
            rig.dialogs.optionsAnswers = {false};
            rig.main->KeyDown('Z', ssCtrl);
        }
        // No tick runs after this, so the command itself is the first write to meet the refusal.
        rig.device.Fail(Op::Write, 5); // refused, the device still there; no tick has met it
        rig.main->KeyDown(c.command, ssCtrl);
        EXPECT_EQ(rig.messages.texts(), Trace{"Send Error"});
    }
}

TEST(RotatorLink, OnceClosingHasBegunParkingIsTheLastCommand) {
    for (bool closedInOptions : {false, true}) {
        SCOPED_TRACE(closedInOptions ? "closed from the taskbar while Options is open"
                                     : "activated during the parking wait");
        MainRig rig;
        const std::map<std::string, std::string> parking{{KeyParkingAz, "90"}, {KeyParkingEl, "5"}};
        rig.Start(parking);
        rig.main->Show();
        rig.dialogs.optionsAnswers = {true};
        // In the taskbar case Close() runs inside the OK callback, while the Options dialog is
        // still open.
        rig.dialogs.onOptionsOk = [&](const std::string&) {
            rig.StoreOptions(parking);
            if (closedInOptions)
                rig.main->Close();
        };
        // OK arms the start-up block again for the next activation.
        rig.ui.onPump = [&](int ms) {
            rig.now += std::chrono::milliseconds(ms);
            rig.main->Activate();
        };
        if (!closedInOptions) {
            rig.main->KeyDown('Z', ssCtrl);
            rig.trace.clear();
            rig.main->Close();
            // Stop, then the parking move; the start-up block run by the pumps sends nothing more.
            EXPECT_EQ(rig.trace, (Trace{"S", "W090 005", ""}));
        } else {
            rig.trace.clear();
            const int opens = rig.device.openAttempts;
            rig.main->KeyDown('Z', ssCtrl);
            // The extra "S" comes from OK; nothing after the parking move reached the wire.
            EXPECT_EQ(rig.trace, (Trace{"S", "S", "W090 005", ""}));
            // Unchanged open count shows the start-up block did not reopen a port that closing had
            // released.
            EXPECT_EQ(rig.device.openAttempts, opens) << "nothing reopened the port";
        }
        EXPECT_FALSE(rig.device.IsOpen());
        EXPECT_FALSE(rig.main->Visible());
    }
}

TEST(RotatorLink, ExitDuringAnOutageParksIfTheAdapterIsBack) {
    struct Case {
        const char* goParking;
        Trace wire;
    };
    const Case cases[] = {
        {"-1", {"", "S", "X2", "W090 005", ""}}, {"0", {}}, // nothing to send: no reopen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("GoParking ") + c.goParking);
        MainRig rig;
        rig.Start({{KeyGoParking, c.goParking}, {KeyParkingAz, "90"}, {KeyParkingEl, "5"}});
        rig.main->Show();
        rig.TickAt(10, 5);
        LoseTheAdapter(rig);
        // Plugged back in before the next retry, so only Exit itself can find the adapter back.
        SetAdapterPulled(rig.device, false); // back before the next try is due
        rig.trace.clear();
        rig.main->KeyDown('X', ssCtrl);
        EXPECT_EQ(rig.trace, c.wire);
        EXPECT_TRUE(rig.messages.texts().empty());
        EXPECT_FALSE(rig.device.IsOpen());
        EXPECT_FALSE(rig.main->Visible());
    }
}

} // namespace
} // namespace zt
