// Docking under CALSAT32's window and the foreground pairing of the two windows.
#include "tests/app/MainRig.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(Docking, SitsOnCalsatsBottomEdgeAndFollowsIt) {
    MainRig rig;
    rig.Store(SectionMain, {{KeyLeft, "7"}, {KeyTop, "8"}});
    rig.Start();
    EXPECT_EQ(rig.main->Left(), 101) << "docked at creation, whatever was stored";
    EXPECT_EQ(rig.main->Top(), 497);

    struct Case {
        WindowRect rect;
        int left, top;
    };
    const Case cases[] = {
        {{300, 50, 940, 450}, 301, 447},
        // Minimised: far off the screen but not empty, so the strip goes along.
        {{-32000, -32000, -31840, -31972}, -31999, -31975},
        {{300, 50, 300, 450}, -31999, -31975}, // empty: stays
    };
    for (const auto& c : cases) {
        rig.windows.windows[rig.calsat].rect = c.rect;
        rig.Tick();
        EXPECT_EQ(rig.main->Left(), c.left) << c.rect.Left;
        EXPECT_EQ(rig.main->Top(), c.top) << c.rect.Left;
    }
    rig.windows.Remove(rig.calsat);
    rig.Tick();
    EXPECT_EQ(rig.main->Left(), -31999) << "without CALSAT32 the strip stays";
}

// Windows refuses the foreground to a program in the background, so every tick keeps the
// strip just above CALSAT32 by the z-order alone, whichever window the user is in.
TEST(Docking, TheStripStaysJustAboveCalsatWithoutTakingTheForeground) {
    MainRig rig;
    rig.Start();
    const WindowHandle strip = rig.main->Handle();
    const WindowHandle calsat = rig.calsat;
    const WindowHandle editor = rig.windows.AddTopLevel("Editor");
    const WindowHandle about = rig.windows.AddTopLevel("AboutBox", {}, strip);
    using Z = std::vector<WindowHandle>;
    struct Case {
        const char* name;
        WindowHandle foreground;
        Z before, after;
    };
    const Case cases[] = {
        {"back to CALSAT32", calsat, {calsat, editor, strip}, {strip, calsat, editor}},
        {"back to the strip", strip, {strip, editor, calsat}, {strip, calsat, editor}},
        {"a dialog of the strip",
         about,
         {about, strip, editor, calsat},
         {about, strip, calsat, editor}},
        {"another program over both", editor, {editor, strip, calsat}, {editor, strip, calsat}},
        {"another program between", editor, {strip, editor, calsat}, {editor, strip, calsat}},
    };
    for (const auto& c : cases) {
        rig.windows.foreground = c.foreground;
        rig.windows.zOrder = c.before;
        rig.Tick();
        rig.Tick();
        EXPECT_EQ(rig.windows.zOrder, c.after) << c.name;
        EXPECT_EQ(rig.windows.foreground, c.foreground) << c.name;
    }
    EXPECT_EQ(rig.windows.flashes, 0) << "no refused foreground request";
}

} // namespace
} // namespace zt
