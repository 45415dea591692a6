// The dialog in real windows: where it opens, which page, and what its controls say.
#include "platform/win32/Win32Windows.h"
#include "tests/options/OptionsRig.h"
#include "ui/Timer.h"
#include "ui/win32/Win32Host.h"

#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace zt {
namespace {

using ::testing::IsSupersetOf;

// Each test shows a real dialog through Win32Host and inspects its windows from inside the modal
// loop.
class OptionsWindow : public OptionsTest {
protected:
    // Shows the dialog and runs act once its window is up, from inside its modal loop.
    ModalResult ShowAndThen(TOptions& dialog, const std::function<void()>& act) {
        // The timer belongs to the dialog, so its tick, 200 ms on, arrives while ShowModal is
        // running the message loop.
        Timer probe(dialog);
        probe.SetInterval(200);
        probe.OnTimer = [&] {
            // Disabled before act runs, so act runs once even if it pumps messages itself. Each
            // act here ends by clicking OK so that ShowModal can return.
            probe.SetEnabled(false);
            act();
        };
        return dialog.ShowModal();
    }

    // Collects the text of every descendant window, up to 255 characters each; returning true
    // keeps the enumeration going.
    std::vector<std::string> DescendantTexts(WindowHandle window) {
        std::vector<std::string> texts;
        windows.EnumDescendants(window, [&](WindowHandle child) {
            texts.push_back(windows.Text(child, 255));
            return true;
        });
        return texts;
    }

    Win32Host win32;
    // Declared after win32 because it is built from it, and members are built in declaration
    // order.
    Application shown{win32, messages};
    Win32Windows windows;
};

TEST_F(OptionsWindow, OpensCentredOnTheLastPageWithItsControls) {
    // Stored at 10,10 on page 2, the dialog must still open centred on the screen, with the COM
    // page showing and the Application page hidden.
    Store({{"/Options", {{"Left", "10"}, {"Top", "10"}, {"TabIndex", "2"}}},
           {"/Options/Com", {{"ComPort", "COM3"}}}});
    auto dialog = Create(shown);
    std::optional<WindowRect> rect;
    WindowHandle found = 0;
    std::vector<std::string> texts;
    bool comShowing = false;
    const ModalResult result = ShowAndThen(*dialog, [&] {
        found = windows.FindTopLevel("Options");
        rect = windows.ScreenRect(dialog->Handle());
        texts = DescendantTexts(dialog->Handle());
        comShowing = dialog->cmbComPort.Showing() && !dialog->edtInifile.Showing();
        dialog->btnOk1.Click();
    });
    EXPECT_EQ(result, ModalResult::Ok);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(found, dialog->Handle());
    EXPECT_TRUE(comShowing) << "the page last used";
    ASSERT_TRUE(rect);
    const Size screen = win32.ScreenSize();
    const int width = rect->Right - rect->Left, height = rect->Bottom - rect->Top;
    // A tolerance of 1 pixel allows for halving an odd difference, such as a 1280 screen and a
    // 401-pixel window.
    EXPECT_LE(std::abs(rect->Left - (screen.width - width) / 2), 1);
    EXPECT_LE(std::abs(rect->Top - (screen.height - height) / 2), 1);
    // The captions are matched exactly as the controls carry them, and COM3 comes from the stored
    // port.
    EXPECT_THAT(texts,
                IsSupersetOf({"Application", "GS232", "COM port", "Port No.", "Flow Cotorol",
                              "Refer・・", "Get Position", "Go to Parking", "GS-232B replies",
                              "Tolerance", "Lead", "Elevation rotator", "Ok", "Cancel", "COM3"}));
}

HWND WindowOf(const Control& control) {
    // Reinterprets the handle of the control's peer as its Win32 window.
    return reinterpret_cast<HWND>(control.Peer()->Handle());
}

TEST_F(OptionsWindow, TheOpenPageSitsBelowTheTabsFromTheFirstPaint) {
    // Checks page 0 and page 2 so that both the first page and a later one are covered.
    for (int page : {0, 2}) {
        Store({{"/Options", {{"TabIndex", std::to_string(page)}}},
               {"/Options/Com", {{"ComPort", "COM3"}}}});
        auto dialog = Create(shown);
        RECT sheet{}, area{};
        ShowAndThen(*dialog, [&] {
            const HWND pages = WindowOf(dialog->PageControl1);
            const HWND tabs = FindWindowExW(pages, nullptr, WC_TABCONTROLW, nullptr);
            GetClientRect(tabs, &area);
            // With FALSE, TabCtrl_AdjustRect shrinks the tab control's client rectangle to its
            // display area, the part left after the row of tabs.
            TabCtrl_AdjustRect(tabs, FALSE, &area);
            GetWindowRect(WindowOf(*dialog->PageControl1.Pages()[size_t(page)]), &sheet);
            // Turns both corners of the page's screen rectangle into the page control's client
            // coordinates, so they can be compared with the display area.
            MapWindowPoints(nullptr, pages, reinterpret_cast<POINT*>(&sheet), 2);
            dialog->btnOk0.Click();
        });
        EXPECT_EQ(std::vector<LONG>({sheet.left, sheet.top, sheet.right, sheet.bottom}),
                  std::vector<LONG>({area.left, area.top, area.right, area.bottom}))
            << "page " << page << ": the tab control's display area";
        EXPECT_GE(area.top, 15) << "a row of tabs high enough for their captions";
    }
}

TEST_F(OptionsWindow, TheParentAppBoxShowsCalsat32Whole) {
    Store({{"/Options/Com", {{"ComPort", "COM3"}}}});
    auto dialog = Create(shown);
    LONG room = 0;
    SIZE text{};
    ShowAndThen(*dialog, [&] {
        const HWND box = WindowOf(dialog->cmbApp);
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // rcItem is the area the combo box gives its text, which must hold CALSAT32 in the box's
        // own font.
        ASSERT_TRUE(GetComboBoxInfo(box, &info));
        room = info.rcItem.right - info.rcItem.left;
        const HDC dc = GetDC(box);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, L"CALSAT32", 8, &text);
        SelectObject(dc, old);
        ReleaseDC(box, dc);
        dialog->btnOk0.Click();
    });
    // The edit box inside keeps a margin of a few pixels on each side.
    EXPECT_GE(room, text.cx + 6) << "text " << text.cx << " px";
}

TEST_F(OptionsWindow, ThePortListDropsWideEnoughForWindowsNamesOfThePorts) {
    SetPorts({"COM3", "COM5"});
    registry.friendlyNames = {{"COM5", "Prolific USB-to-Serial Comm Port (COM5)"}};
    Store({{"/Options/Com", {{"ComPort", "COM5"}}}});
    auto dialog = Create(shown);
    LONG dropped = 0, box = 0;
    SIZE text{};
    ShowAndThen(*dialog, [&] {
        const HWND combo = WindowOf(dialog->cmbComPort);
        // CB_GETDROPPEDWIDTH gives the width of the list that drops down, which may be wider than
        // the box.
        dropped = static_cast<LONG>(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0));
        RECT r{};
        GetWindowRect(combo, &r);
        box = r.right - r.left;
        const std::wstring caption = L"COM5 (Prolific USB-to-Serial Comm Port)";
        const HDC dc = GetDC(combo);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
        SelectObject(dc, old);
        ReleaseDC(combo, dc);
        dialog->btnOk0.Click();
    });
    // The caption is wider than the box itself, so only a wider dropped list can show it whole.
    EXPECT_GT(text.cx, box) << "the caption does not fit the box itself";
    EXPECT_GE(dropped, text.cx + 6) << "box " << box << " px";
}

} // namespace
} // namespace zt
