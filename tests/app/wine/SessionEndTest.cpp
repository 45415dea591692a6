// Shutdown, restart and log-off reach the strip as messages; the process may be ended as soon
// as the last one returns.
#include "tests/app/MainRig.h"
#include "ui/win32/Win32Host.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace zt {
namespace {

TEST(SessionEnd, TheExitRunsBeforeTheEndOfSessionMessageReturns) {
    struct Case {
        const char* name;
        WPARAM ending;
        const char* goParking;
        Trace commands;
        bool closed;
    };
    const Case cases[] = {
        {"log-off", TRUE, "-1", {"S", "W090 010", ""}, true},
        {"restart without parking", TRUE, "0", {"S", ""}, true},
        {"shutdown cancelled by another program", FALSE, "-1", {}, false},
    };
    for (const auto& c : cases) {
        Win32Host host;
        MainRig rig(&host);
        rig.Start({{KeyParkingAz, "90"}, {KeyParkingEl, "10"}, {KeyGoParking, c.goParking}});
        rig.main->Show();
        // Moves the strip to left 33 so the saved position shows whether the exit ran.
        rig.main->SetBounds(33, 44, rig.main->Width(), rig.main->Height());
        const HWND strip = reinterpret_cast<HWND>(rig.main->Handle());
        ASSERT_NE(strip, nullptr);
        // Answering the query must send nothing; only WM_ENDSESSION may run the exit.
        EXPECT_TRUE(SendMessageW(strip, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF)) << c.name;
        EXPECT_TRUE(rig.trace.empty()) << c.name << ": asking is not ending";
        // A wParam of TRUE means the session is ending, and FALSE means it was cancelled, so only
        // TRUE runs the exit.
        SendMessageW(strip, WM_ENDSESSION, c.ending, ENDSESSION_LOGOFF);

        EXPECT_EQ(rig.trace, c.commands) << c.name;
        EXPECT_EQ(!rig.main->Visible(), c.closed) << c.name;
        EXPECT_EQ(rig.Stored(SectionMain, KeyLeft) == "33", c.closed) << c.name << ": saved";
        // Only a real end with parking pumps messages for 500 ms or more while the parking move is
        // waited for.
        EXPECT_EQ(rig.ui.pumpedMs >= 500, c.closed && c.goParking[0] == '-') << c.name;
    }
}

} // namespace
} // namespace zt
