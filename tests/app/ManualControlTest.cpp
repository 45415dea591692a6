// The direction buttons, their release at a mechanical limit, and the Ctrl keys.
#include "tests/app/MainRig.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

struct ManualRig {
    // Ticks once at 09:50 so a reading is taken, then forgets the trace so each test sees only its
    // own commands.
    void Start(const std::string& azRotator = "0", const std::string& elRotator = "0") {
        rig.Start({{KeyAzRotator, azRotator}, {KeyElRotator, elRotator}});
        rig.TickAt(9, 50);
        rig.trace.clear();
    }
    // Order left, right, down, up matches the tag used in LimitReleaseTable.
    std::vector<bool> Enabled() const {
        const TMain& m = *rig.main;
        return {m.bbLeft.Enabled(), m.bbRight.Enabled(), m.bbDown.Enabled(), m.bbUp.Enabled()};
    }
    MainRig rig;
};

struct ManualControl : ManualRig, ::testing::Test {};

// The first click holds Down, sends D, enters manual mode and disables the other three buttons;
// the second click releases it, sends E to stop elevation and enables all four again.
TEST_F(ManualControl, PressAndReleaseAButton) {
    Start();
    TMain& m = *rig.main;
    m.bbDown.Click();
    EXPECT_TRUE(m.bbDown.Down());
    EXPECT_EQ(m.ControlMode, ctManual);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, false}));
    m.bbDown.Click();
    EXPECT_FALSE(m.bbDown.Down());
    EXPECT_EQ(m.ControlMode, ctNone);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(rig.Commands(), (Trace{"D", "E"}));
}

// Each case presses one button, ticks with a reading short of the limit, then ticks at it.
// azRotator "1" puts the right limit at 360 instead of 450; elRotator "1" puts the up limit at 90
// instead of 180.
TEST_F(ManualControl, LimitReleaseTable) {
    struct Case {
        const char* name;
        const char* azRotator;
        const char* elRotator;
        int tag;
        int az1, el1; // reading before the limit
        int az2, el2; // reading at the limit (or where an elevation-less rotator stops)
        Trace commands;
        bool downAtEnd;
    };
    const Case cases[] = {
        // Short of the limit a tick sends the movement again, in case the controller dropped it.
        {"right, 450", "0", "0", 1, 440, 0, 450, 0, {"R", "R", "A"}, false},
        {"right, 360", "1", "0", 1, 359, 0, 360, 0, {"R", "R", "A"}, false},
        {"left", "0", "0", 0, 5, 0, 0, 0, {"L", "L", "A"}, false},
        {"down", "0", "0", 2, 0, 5, 0, 0, {"D", "D", "E"}, false},
        {"up, 180", "0", "0", 3, 0, 179, 0, 180, {"U", "U", "E"}, false},
        {"up, 90", "0", "1", 3, 0, 89, 0, 90, {"U", "U", "E"}, false},
        {"up, none", "0", "2", 3, 0, 89, 0, 180, {"U", "U", "U"}, true},
    };
    for (const auto& c : cases) {
        ManualRig t;
        t.Start(c.azRotator, c.elRotator);
        TMain& m = *t.rig.main;
        // Indexed by the case's tag: 0 left, 1 right, 2 down, 3 up.
        SpeedButton* buttons[] = {&m.bbLeft, &m.bbRight, &m.bbDown, &m.bbUp};
        SpeedButton& button = *buttons[c.tag];
        button.SetEnabled(true); // up is disabled without an elevation rotator
        button.Click();
        t.rig.controller.az = c.az1;
        t.rig.controller.el = c.el1;
        t.rig.Tick();
        t.rig.controller.az = c.az2;
        t.rig.controller.el = c.el2;
        t.rig.Tick();
        EXPECT_EQ(t.rig.Commands(), c.commands) << c.name;
        EXPECT_EQ(button.Down(), c.downAtEnd) << c.name;
        EXPECT_EQ(m.ControlMode, c.downAtEnd ? ctManual : ctNone) << c.name;
    }
}

// A press of a window that is disabled meanwhile is cancelled (so Wine drops the click that
// should release the held button): a tick must leave the held button's state alone.
TEST_F(ManualControl, ATickDuringAPressOfTheHeldButtonLeavesItToTheClick) {
    Start();
    TMain& m = *rig.main;
    struct Held {
        SpeedButton TMain::*button;
        const char* move;
        const char* stop;
    };
    const Held rows[] = {{&TMain::bbLeft, "L", "A"},
                         {&TMain::bbRight, "R", "A"},
                         {&TMain::bbDown, "D", "E"},
                         {&TMain::bbUp, "U", "E"}};
    for (const Held& row : rows) {
        SCOPED_TRACE(row.move);
        SpeedButton* held = &(m.*row.button);
        held->Click();
        // A reading of 45/45 is inside every limit, so the tick has nothing to release.
        rig.controller.az = rig.controller.el = 45;
        rig.trace.clear();
        int heldDisabled = 0;
        // Counts each sync that shows the held button disabled; there must be none, since
        // disabling it mid-press cancels the click that releases it.
        rig.host.onSync = [&](Control& c) {
            if (&c == held && !c.Enabled())
                ++heldDisabled;
        };
        rig.Tick();
        held->Click(); // the press that began before the tick ends
        rig.host.onSync = nullptr;
        EXPECT_EQ(heldDisabled, 0);
        EXPECT_FALSE(held->Down());
        EXPECT_EQ(m.ControlMode, ctNone);
        EXPECT_EQ(rig.Commands(), (Trace{row.move, row.stop}))
            << "the tick only sent the movement again, the click stopped it";
    }
}

// With tracking on, Ctrl+U on a button not held sends its stop command, E, once, and the tracking
// cycle resumes on the next tick; with Right held, Ctrl+R repeats its movement instead.
TEST_F(ManualControl, CtrlKeysClickWithoutChangingThePressedState) {
    Start();
    TMain& m = *rig.main;
    m.SetAutoTracking(true);
    rig.trace.clear();
    EXPECT_TRUE(m.KeyDown('U', ssCtrl));
    EXPECT_EQ(rig.Commands(), Trace{"E"});
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(m.ControlMode, ctNone);
    EXPECT_TRUE(m.AutoTracking) << "tracking stays on";
    rig.SetDirection("210", "5");
    rig.TickAt(10, 1);
    EXPECT_EQ(rig.Commands(), (Trace{"E", "W210 005"})) << "and the next cycle moves again";

    rig.trace.clear();
    m.KeyDown('L', ssCtrl);
    m.KeyDown('R', ssCtrl);
    EXPECT_EQ(rig.Commands(), (Trace{"A", "A"}));
    m.SetAutoTracking(false);

    m.bbRight.Click();
    rig.trace.clear();
    m.KeyDown('R', ssCtrl);
    EXPECT_EQ(rig.Commands(), Trace{"R"}) << "a held button repeats its movement";
}

// Ctrl together with Shift or Alt, Alt alone and a plain L must send nothing and change no mode.
TEST_F(ManualControl, OnlyExactlyCtrlCounts) {
    Start();
    TMain& m = *rig.main;
    const ShiftState others[] = {{.shift = true, .ctrl = true}, {.ctrl = true, .alt = true}, ssAlt};
    for (const ShiftState& s : others)
        for (Key k : {'L', 'R', 'U'})
            m.KeyDown(k, s);
    m.KeyDown('L', ssNone);
    EXPECT_TRUE(rig.trace.empty());
    EXPECT_EQ(m.ControlMode, ctNone);
    EXPECT_FALSE(m.AutoTracking);
}

// Ctrl+T, the plain T access key, Alt+T and the button each toggle tracking. Switching on disables
// all four direction buttons but leaves the held one drawn down.
TEST_F(ManualControl, TrackingSwitchByButtonCtrlTAndAccessKey) {
    Start();
    TMain& m = *rig.main;
    m.bbLeft.Click();
    m.KeyDown('T', ssCtrl);
    EXPECT_TRUE(m.AutoTracking);
    EXPECT_EQ(m.ControlMode, ctTracking);
    EXPECT_EQ(m.btnTracking.Caption(), "&Tracking Off");
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(m.bbLeft.Down()) << "a held button stays shown pressed";

    m.KeyDown('T', ssNone); // the access key
    EXPECT_FALSE(m.AutoTracking);
    EXPECT_EQ(m.btnTracking.Caption(), "&Tracking On");
    m.KeyDown('T', ssAlt);
    EXPECT_TRUE(m.AutoTracking);
    m.btnTracking.Click();
    EXPECT_FALSE(m.AutoTracking);
    EXPECT_TRUE(m.btnTracking.Down()) << "always shown pressed";
    // L comes from the click; each of the two switch-offs sends one S.
    EXPECT_EQ(rig.Commands(), (Trace{"L", "S", "S"})) << "each switch-off stops the rotator";
}

// Elevation rotator "2" means none; switching tracking on and off must not re-enable up and down.
TEST_F(ManualControl, WithoutElevationRotatorUpAndDownStayDisabled) {
    Start("0", "2");
    rig.main->SetAutoTracking(true);
    rig.main->SetAutoTracking(false);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
}

// Ctrl+D is taken before the direction keys: it restarts the stopped timer and sends no D to the
// controller.
TEST_F(ManualControl, DebugKeyTakesPrecedenceAndRestartsTheTimer) {
    Start();
    rig.main->Timer1.SetEnabled(false);
    rig.main->KeyDown('D', ssCtrl);
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    EXPECT_TRUE(rig.trace.empty()) << "Ctrl+D is not a direction key";
}

} // namespace
} // namespace zt
