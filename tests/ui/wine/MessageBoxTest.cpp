/*
 * These tests show a real Win32MessageBox and check where it appears and which window owns it.
 * Show blocks in the box's modal loop. A thread timer set just before Show fires inside that loop,
 * and LookForBox hands each of this thread's windows to CloseBox. CloseBox records the first
 * visible dialog-class window into the shared seen and posts IDOK to close it, so Show returns.
 * seen is reset before each case that reuses it.
 */
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32MessageBox.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace zt {
namespace {

// seen is global because the enumeration callback receives only an LPARAM, which is passed as 0.
struct SeenBox {
    std::string caption;
    RECT rect{};
    HWND owner = nullptr;
    bool topmost = false;
    bool found = false;
} seen;

// #32770 is the system dialog class, the class the box is matched by. Returning FALSE stops the
// enumeration after the first visible match.
BOOL CALLBACK CloseBox(HWND window, LPARAM) {
    wchar_t cls[16];
    GetClassNameW(window, cls, 16);
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    wchar_t caption[64];
    GetWindowTextW(window, caption, 64);
    seen.caption = ToUtf8(caption);
    GetWindowRect(window, &seen.rect);
    seen.owner = GetWindow(window, GW_OWNER);
    seen.topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    seen.found = true;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

TEST(Win32MessageBoxTest, TheCentredBoxIsInTheMiddleOfTheScreen) {
    Win32MessageBox box("Zenitrack");
    // A timer with no window is dispatched by whichever message loop this thread runs, here the
    // box's. It fires every 100 ms until the box is found and closed.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForBox);
    box.Show("Com PortのPort No.が誤っています", MessageKind::Error, true);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, "Zenitrack");
    const int centreX = (seen.rect.left + seen.rect.right) / 2;
    const int centreY = (seen.rect.top + seen.rect.bottom) / 2;
    // The centre is halved with integer division, so it may be off by one pixel.
    EXPECT_NEAR(centreX, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(centreY, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

// The strip's boxes: owned by a window of this program, and in sight above the other programs'
// windows when none of this program's is active (on Windows: another program is in front).
TEST(Win32MessageBoxTest, ABoxIsOwnedByThisProgramAndInSight) {
    // The strip never activates, which leaves the dialog as this program's active window for the
    // first case.
    const HWND strip =
        CreateWindowExW(WS_EX_NOACTIVATE, L"STATIC", L"Zenitrack on CALSAT32", WS_POPUP, 50, 50,
                        636, 90, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(strip, SW_SHOWNOACTIVATE);
    const HWND dialog = CreateWindowExW(0, L"STATIC", L"AboutBox", WS_POPUP | WS_VISIBLE, 80, 80,
                                        200, 100, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(dialog);
    Win32MessageBox box("Zenitrack");
    box.SetMainWindow([strip] { return reinterpret_cast<WindowHandle>(strip); });
    struct Case {
        const char* name;
        bool ourWindowActive;
        HWND owner;
        bool topmost;
    };
    const Case cases[] = {
        {"this program in front: its active window", true, dialog, false},
        {"another program in front: the strip, above all", false, strip, true},
    };
    for (const auto& c : cases) {
        // Only the second case removes the active window, so the box must fall back to the strip
        // and be topmost.
        if (!c.ourWindowActive) {
            DestroyWindow(dialog);
            SetActiveWindow(nullptr); // Wine activates the next window of the thread
            ASSERT_EQ(GetActiveWindow(), nullptr) << c.name;
        }
        seen = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForBox);
        box.Show("Send Error", MessageKind::Plain);
        KillTimer(nullptr, timer);
        ASSERT_TRUE(seen.found) << c.name;
        EXPECT_EQ(seen.owner, c.owner) << c.name;
        EXPECT_EQ(seen.topmost, c.topmost) << c.name;
    }
    DestroyWindow(strip);
}

} // namespace
} // namespace zt
