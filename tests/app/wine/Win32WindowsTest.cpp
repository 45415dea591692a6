// What the main window asks of the desktop: whether a place is on a screen, and a window's
// text told apart from no answer.
#include "platform/win32/Win32Windows.h"
#include "platform/win32/Utf16.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include <windows.h>

namespace zt {
namespace {

TEST(Win32Windows, APlaceOffEveryScreenIsToldFromOneOnAScreen) {
    Win32Windows windows;
    // The rectangles are left, top, right, bottom: the minimised place spans -32000 to -32000 +
    // 636 = -31364, the width of the first one.
    EXPECT_TRUE(windows.OnSomeScreen({0, 0, 636, 90}));
    EXPECT_TRUE(windows.OnSomeScreen({-600, 10, 36, 100})) << "partly on the screen";
    EXPECT_FALSE(windows.OnSomeScreen({-32000, -32000, -31364, -31910})) << "a minimised place";
}

// A window whose thread stops handling messages, as a busy CALSAT32's does.
TEST(Win32Windows, ABusyWindowGivesNoAnswerNotAnEmptyText) {
    std::atomic<HWND> window{nullptr};
    std::atomic<bool> busy{false};
    // The owner thread pumps messages until told to be busy or for 10 s, and then stops pumping
    // for 4 s, so text reads sent to its window get no answer.
    std::thread owner([&] {
        const HWND w = CreateWindowExW(0, L"STATIC", L"pass table", WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, nullptr, nullptr);
        window = w;
        MSG msg;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!busy && std::chrono::steady_clock::now() < until) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            Sleep(5);
        }
        Sleep(4000); // longer than the read's 2 s limit, without handling messages
        // A window can be destroyed only by the thread that created it, so this runs here and not
        // on the test thread.
        DestroyWindow(w);
    });
    const auto start = std::chrono::steady_clock::now();
    // Waits up to 5 s for the owner thread to publish the handle.
    while (!window && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        Sleep(5);
    ASSERT_NE(window.load(), nullptr) << "waited 5 s for the window to be made";
    Win32Windows windows;
    const auto handle = reinterpret_cast<WindowHandle>(window.load());
    // While its thread pumps messages, the window answers with its caption.
    EXPECT_EQ(windows.AnsweredText(handle, 100), std::optional<std::string>("pass table"));
    busy = true;
    // Gives the owner thread time to leave its pumping loop before the read that must fail.
    Sleep(100);
    const auto asked = std::chrono::steady_clock::now();
    // No answer gives nullopt, which tells it apart from a window whose text is empty.
    EXPECT_EQ(windows.AnsweredText(handle, 100), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(3500))
        << "no longer than the read's limit";
    // Waits out the owner's 4 s pause and its DestroyWindow.
    owner.join();
}

HWND Popup(const wchar_t* caption, DWORD exStyle = 0, bool visible = true) {
    // A STATIC-class popup at 10,10 of 100 by 50, visible unless asked otherwise; exStyle lets a
    // caller make it topmost.
    return CreateWindowExW(exStyle, L"STATIC", caption, WS_POPUP | (visible ? WS_VISIBLE : 0), 10,
                           10, 100, 50, nullptr, nullptr, nullptr, nullptr);
}

WindowHandle H(HWND window) {
    return reinterpret_cast<WindowHandle>(window);
}

// The order in which the windows lie, topmost first.
std::vector<HWND> ZOrder(std::initializer_list<HWND> windows) {
    // Walks every top-level window from the top of the z-order and keeps only the listed ones, so
    // other desktop windows do not affect the result.
    std::vector<HWND> order;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
        for (HWND known : windows)
            if (w == known)
                order.push_back(w);
    return order;
}

TEST(Win32Windows, TheZOrderChangesWithoutActivatingAnything) {
    Win32Windows windows;
    const HWND calsat = Popup(L"CALSAT32(SGP)");
    const HWND strip = Popup(L"Zenitrack on CALSAT32");
    const HWND hidden = Popup(L"hidden", 0, false);
    const HWND onTop = Popup(L"always on top", WS_EX_TOPMOST);
    const HWND editor = Popup(L"Editor");
    // The editor stays in the foreground; each case checks that no step activated another window.
    SetForegroundWindow(editor);
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<HWND> order;
    };
    const Case cases[] = {
        {"strip just above CALSAT32",
         [&] {
             // CALSAT32 goes to the top without activation, then the strip is placed over it; the
             // topmost window stays above both.
             SetWindowPos(calsat, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
             windows.PlaceJustAbove(H(strip), H(calsat));
         },
         {onTop, strip, calsat, editor}},
        {"CALSAT32 just below the strip",
         [&] {
             // The strip is first moved below the editor, and CALSAT32 is placed under it, so the
             // pair keeps its order below the editor.
             SetWindowPos(strip, editor, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
             windows.PlaceJustBelow(H(calsat), H(strip));
         },
         {onTop, editor, strip, calsat}},
        {"a hidden window between them does not count",
         [&] { SetWindowPos(hidden, strip, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); },
         {onTop, editor, strip, calsat}},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(ZOrder({calsat, strip, onTop, editor}), c.order) << c.name;
        EXPECT_TRUE(windows.JustAbove(H(strip), H(calsat))) << c.name;
        EXPECT_FALSE(windows.JustAbove(H(calsat), H(strip))) << c.name;
        EXPECT_EQ(GetForegroundWindow(), editor) << c.name;
        // Placing the strip must not make it topmost to get above CALSAT32.
        EXPECT_FALSE(GetWindowLongPtrW(strip, GWL_EXSTYLE) & WS_EX_TOPMOST) << c.name;
    }
    for (HWND w : {calsat, strip, hidden, onTop, editor})
        DestroyWindow(w);
}

} // namespace
} // namespace zt
