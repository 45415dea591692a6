// A second start brings the running copy's strip into sight.
#include "app/RunningCopy.h"
#include "tests/fakes/FakeWindows.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(RunningCopy, ASecondStartBringsTheStripOrItsOpenDialogToTheFront) {
    struct Case {
        const char* name;
        bool strip, dialog;
        const char* front; // caption of the foreground window afterwards
        bool shown;
    };
    const Case cases[] = {
        {"strip behind other windows", true, false, "Zenitrack on CALSAT32", true},
        {"strip with the Options dialog open", true, true, "Options", true},
        {"no strip shown yet", false, false, "Editor", false},
    };
    for (const auto& c : cases) {
        FakeWindows windows;
        windows.AddTopLevel("CALSAT32(SGP)");
        if (c.strip) {
            const WindowHandle strip = windows.AddTopLevel("Zenitrack on CALSAT32");
            if (c.dialog)
                windows.AddTopLevel("Options", {}, strip);
        }
        windows.SetForeground(windows.AddTopLevel("Editor"));
        windows.startedByUser = true; // the foreground lock lets this copy through
        EXPECT_EQ(ShowRunningCopy(windows), c.shown) << c.name;
        EXPECT_EQ(windows.windows[windows.Foreground()].caption, c.front) << c.name;
        EXPECT_EQ(windows.zOrder.front(), windows.Foreground()) << c.name;
    }
}

} // namespace
} // namespace zt
