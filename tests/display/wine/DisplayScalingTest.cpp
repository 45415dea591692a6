// The three windows at the display's DPI. The prefix's LogPixels is set before each run
// (tests/display/run-at-dpi), which names it in ZT_DPI; the program's own manifest makes
// this executable per-monitor aware, as it makes zenitrack.exe.
#include "about/uABOUT.h"
#include "app/MainDialogs.h"
#include "app/uMain.h"
#include "platform/win32/ExecutablePath.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32VersionInfo.h"
#include "tests/display/wine/WindowShot.h"
#include "tests/fakes/FakeIniFile.h"
#include "tests/fakes/FakeTone.h"
#include "tests/fakes/FakeWindows.h"
#include "tests/options/OptionsRig.h"
#include "ui/win32/Win32Dpi.h"
#include "ui/win32/Win32Host.h"
#include "ui/win32/Win32Peer.h"

#include <windows.h>

#include <uxtheme.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zt {
namespace {

int DisplayDpi() {
    const char* dpi = std::getenv("ZT_DPI");
    return dpi ? std::atoi(dpi) : DpiScale::LayoutDpi;
}

HWND WindowOf(const Control& control) {
    return reinterpret_cast<HWND>(control.Handle());
}

// Where a window lies in its parent's client area.
RECT RectInParent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Describe(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top
        << ")";
    return out.str();
}

// What a window's text needs, in the font the window was given: the text, and for buttons
// the parts the system draws beside it.
SIZE Needed(HWND window, DpiScale dpi) {
    const std::wstring text = WindowTextW(window);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t cls[32] = {};
    GetClassNameW(window, cls, 32);
    const bool label = lstrcmpiW(cls, L"STATIC") == 0;
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | (label ? DT_NOPREFIX : 0));
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    SIZE need{r.right - r.left, metrics.tmHeight};
    if (label)
        return need;
    switch (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: // the box, and the gap before the text
        need.cx += dpi.ToDevice(13) + dpi.ToDevice(3);
        break;
    case BS_GROUPBOX: // the caption sits in the frame, clear of its corners
        need.cx += 2 * dpi.ToDevice(8);
        break;
    default: // push buttons, drawn or the system's: their outer edge
        need.cx += 2 * dpi.ToDevice(1);
        need.cy += 2 * dpi.ToDevice(1);
        break;
    }
    return need;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(window);
    return TRUE;
}

// Every check box, radio item and group frame (the buttons the program colours) that a visual
// style would draw.
std::vector<std::string> ThemedButtons(const Form& form) {
    std::vector<HWND> windows;
    EnumChildWindows(WindowOf(form), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<std::string> themed;
    for (HWND w : windows) {
        wchar_t cls[32] = {};
        GetClassNameW(w, cls, 32);
        const LONG_PTR type = GetWindowLongPtrW(w, GWL_STYLE) & BS_TYPEMASK;
        if (lstrcmpiW(cls, L"BUTTON") == 0 && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON &&
            type != BS_OWNERDRAW && GetWindowTheme(w))
            themed.push_back(WindowText(w));
    }
    return themed;
}

// Every label and button of the form (a radio group's items too) whose text does not fit.
std::vector<std::string> ClippedTexts(const Form& form, DpiScale dpi) {
    std::vector<HWND> windows;
    EnumChildWindows(WindowOf(form), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<std::string> clipped;
    int measured = 0;
    for (HWND w : windows) {
        wchar_t cls[32] = {};
        GetClassNameW(w, cls, 32);
        if ((lstrcmpiW(cls, L"STATIC") != 0 && lstrcmpiW(cls, L"BUTTON") != 0) ||
            WindowTextW(w).empty())
            continue;
        ++measured;
        RECT client;
        GetClientRect(w, &client);
        const SIZE need = Needed(w, dpi);
        if (need.cx > client.right || need.cy > client.bottom)
            clipped.push_back(WindowText(w) + " needs " + std::to_string(need.cx) + "x" +
                              std::to_string(need.cy) + " in " + Describe(client));
    }
    if (measured < 5)
        clipped.push_back("only " + std::to_string(measured) + " texts measured");
    return clipped;
}

// Every control whose window is not its layout scaled: position always; size where the
// layout fixes it. Above 96 DPI a label that takes its text's size and a check box may be
// larger, for text that grew more than the DPI; a combo box's window holds its list, a
// picture's only its shapes.
std::vector<std::string> MisplacedControls(const Form& form, DpiScale dpi) {
    std::vector<std::string> wrong;
    form.ForEachDescendant([&](Control& control) {
        const HWND window = WindowOf(control);
        if (!window || dynamic_cast<TabSheet*>(&control))
            return;
        const RECT have = RectInParent(window);
        const RECT want{dpi.ToDevice(control.Left()), dpi.ToDevice(control.Top()),
                        dpi.ToDevice(control.Left()) + dpi.ToDevice(control.Width()),
                        dpi.ToDevice(control.Top()) + dpi.ToDevice(control.Height())};
        const auto* label = dynamic_cast<Label*>(&control);
        const bool grows = dpi.Dpi() != DpiScale::LayoutDpi &&
                           ((label && label->AutoSize()) || dynamic_cast<CheckBox*>(&control));
        const bool sizeFree = dynamic_cast<ComboBox*>(&control) || dynamic_cast<Picture*>(&control);
        const bool fromLeft = !label || label->GetAlignment() == Alignment::Left;
        const bool placed = have.top == want.top &&
                            (grows && !fromLeft ? have.left <= want.left : have.left == want.left);
        const int haveWidth = have.right - have.left, wantWidth = want.right - want.left;
        const int haveHeight = have.bottom - have.top, wantHeight = want.bottom - want.top;
        const bool sized = sizeFree || (grows ? haveWidth >= wantWidth && haveHeight >= wantHeight
                                              : haveWidth == wantWidth && haveHeight == wantHeight);
        if (!placed || !sized)
            wrong.push_back(control.Caption() + " at " + Describe(have) + ", layout " +
                            Describe(want));
    });
    return wrong;
}

struct FirstVersionRect {
    const char* name;
    const Control& control;
    RECT at96; // left, top, right, bottom in the parent's client area
};

class DisplayScaling : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        exe = File("zenitrack.exe");
    }

    std::unique_ptr<TMain> MakeStrip() {
        return shown.CreateForm<TMain>(TMainServices{registry, desktop, files, ini, tone,
                                                     rig.device, rig.socket, rig.ui, dialogs,
                                                     LocaleFormats::Japanese(), exe});
    }
    std::unique_ptr<TAboutBox> MakeAbout() {
        return shown.CreateForm<TAboutBox>(versionInfo, ExecutablePath());
    }

    // The form shown, its windows checked, the form hidden again.
    void Check(Form& form, const std::vector<FirstVersionRect>& firstVersion,
               const std::string& shotName) {
        const DpiScale dpi(DisplayDpi());
        form.Show();
        ASSERT_NE(WindowOf(form), nullptr);
        EXPECT_EQ(DpiOfWindow(WindowOf(form)).Dpi(), dpi.Dpi()) << "the window's DPI";
        RECT client;
        GetClientRect(WindowOf(form), &client);
        EXPECT_EQ(client.right, dpi.ToDevice(form.ClientWidth())) << form.Caption();
        EXPECT_EQ(client.bottom, dpi.ToDevice(form.ClientHeight())) << form.Caption();
        for (const FirstVersionRect& expected : firstVersion) {
            const RECT& r = expected.at96;
            const int left = dpi.ToDevice(r.left), top = dpi.ToDevice(r.top);
            const RECT want{left, top, left + dpi.ToDevice(r.right - r.left),
                            top + dpi.ToDevice(r.bottom - r.top)};
            EXPECT_EQ(Describe(RectInParent(WindowOf(expected.control))), Describe(want))
                << expected.name;
        }
        EXPECT_EQ(MisplacedControls(form, dpi), std::vector<std::string>()) << form.Caption();
        EXPECT_EQ(ClippedTexts(form, dpi), std::vector<std::string>()) << form.Caption();
        EXPECT_EQ(ThemedButtons(form), std::vector<std::string>()) << form.Caption();
        if (const char* dir = std::getenv("ZT_SHOTS")) {
            EXPECT_TRUE(
                SaveWindowShot(WindowOf(form), std::string(dir) + "\\" + shotName + ".bmp"));
        }
        form.Hide();
    }

    Win32Host win32;
    Application shown{win32, messages};
    FakeWindows desktop;
    FakeIniFile ini;
    FakeTone tone;
    Win32VersionInfo versionInfo;
    TMainDialogs dialogs{TOptionsServices{registry, files, fileDialog, LocaleFormats::US()},
                         versionInfo, ExecutablePath()};
    std::string exe;
};

TEST_F(DisplayScaling, TheProgramAsksForPerMonitorAwareness) {
    using GetContext = void*(WINAPI*)();
    using AwarenessOf = int(WINAPI*)(void*);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto context = reinterpret_cast<GetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto awareness = reinterpret_cast<AwarenessOf>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    ASSERT_TRUE(context && awareness);
    EXPECT_EQ(awareness(context()), 2) << "DPI_AWARENESS_PER_MONITOR_AWARE";
}

TEST_F(DisplayScaling, TheStripAtTheDisplaysDpi) {
    auto strip = MakeStrip();
    const TMain& s = *strip;
    Check(*strip,
          {
              {"Panel1", s.Panel1, {0, 0, 636, 88}},
              {"Panel2", s.Panel2, {312, 23, 473, 61}},
              {"bbLeft", s.bbLeft, {7, 3, 40, 36}},
              {"bbUp", s.bbUp, {124, 3, 157, 36}},
              {"btnTracking", s.btnTracking, {503, 23, 616, 61}},
              {"lblYMD", s.lblYMD, {480, 5, 628, 20}},
          },
          "strip");
}

TEST_F(DisplayScaling, TheOptionsDialogAtTheDisplaysDpi) {
    auto dialog = Create(shown);
    const TOptions& d = *dialog;
    const std::vector<FirstVersionRect> firstVersion = {
        {"PageControl1", d.PageControl1, {0, 0, 351, 248}},
        {"edtInifile", d.edtInifile, {8, 56, 273, 79}},
        {"btnOk0", d.btnOk0, {8, 168, 65, 201}},
        {"grpParking", d.grpParking, {3, 149, 265, 217}},
        {"btnCancel1", d.btnCancel1, {256, 48, 321, 81}},
    };
    // With no stored place, the dialog opens in the middle of the screen, at its size there.
    dialog->Show();
    RECT r;
    GetWindowRect(WindowOf(*dialog), &r);
    EXPECT_NEAR(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2, 1);
    EXPECT_NEAR(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, 1);
    dialog->Hide();
    // Each page in turn, so the shots and the tab captions show each.
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        dialog->PageControl1.SelectPage(page);
        Check(*dialog, firstVersion, "options-" + std::to_string(page));
    }
}

TEST_F(DisplayScaling, TheAboutBoxAtTheDisplaysDpi) {
    auto box = MakeAbout();
    const TAboutBox& b = *box;
    Check(*box,
          {
              {"Panel1", b.Panel1, {8, 8, 316, 169}},
              {"ProgramIcon", b.ProgramIcon, {20, 16, 52, 48}},
              {"OKButton", b.OKButton, {127, 180, 202, 205}},
          },
          "about");
}

// What Windows sends when the user drags a window onto a monitor of another DPI: first the
// question of the size there, then the move with the rectangle it suggests. Wine sends
// neither and keeps the window's own DPI, so the frame stays the old DPI's: the strip, whose
// one-pixel border is the same at every DPI, shows the whole answer.
TEST_F(DisplayScaling, TheStripMovedToAMonitorOfAnotherDpiIsLaidOutAnew) {
    const DpiScale other(DisplayDpi() == 144 ? 96 : 144);
    auto strip = MakeStrip();
    strip->Show();
    const HWND window = WindowOf(*strip);
    const int clientWidth = strip->ClientWidth(), clientHeight = strip->ClientHeight();
    SIZE size{};
    EXPECT_TRUE(SendMessageW(window, GetDpiScaledSizeMessage, other.Dpi(),
                             reinterpret_cast<LPARAM>(&size)));
    const RECT suggested{200, 150, 200 + size.cx, 150 + size.cy};
    SendMessageW(window, DpiChangedMessage, MAKEWPARAM(other.Dpi(), other.Dpi()),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT have, client;
    GetWindowRect(window, &have);
    GetClientRect(window, &client);
    EXPECT_EQ(Describe(have), Describe(suggested));
    EXPECT_EQ(client.right, other.ToDevice(clientWidth));
    EXPECT_EQ(client.bottom, other.ToDevice(clientHeight));
    EXPECT_EQ(strip->Left(), 200);
    EXPECT_EQ(strip->Top(), 150);
    EXPECT_EQ(strip->ClientWidth(), clientWidth) << "the layout stays the first version's";
    EXPECT_EQ(MisplacedControls(*strip, other), std::vector<std::string>());
    EXPECT_EQ(ClippedTexts(*strip, other), std::vector<std::string>());
}

} // namespace
} // namespace zt
