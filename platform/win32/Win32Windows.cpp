#include "platform/win32/Win32Windows.h"

#include "platform/VisibleFrame.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <dwmapi.h>

#include <vector>

namespace zt {

namespace {

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

// A window of a hung program must not hang the caller.
constexpr UINT TextTimeoutMs = 2000;

// Only the z-order changes: a program in the background may not activate a window.
constexpr UINT ZOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// The nearest visible window above this one; nullptr when there is none.
HWND VisibleAbove(HWND window) {
    HWND w = window;
    while ((w = GetWindow(w, GW_HWNDPREV)) && !IsWindowVisible(w)) {
    }
    return w;
}

bool Topmost(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

BOOL CALLBACK VisitChild(HWND hwnd, LPARAM context) {
    const auto& visit = *reinterpret_cast<const std::function<bool(WindowHandle)>*>(context);
    return visit(reinterpret_cast<WindowHandle>(hwnd)) ? TRUE : FALSE;
}

} // namespace

WindowHandle Win32Windows::FindTopLevel(const std::string& caption) {
    return reinterpret_cast<WindowHandle>(FindWindowW(nullptr, ToUtf16(caption).c_str()));
}

void Win32Windows::EnumDescendants(WindowHandle parent,
                                   const std::function<bool(WindowHandle)>& visit) {
    EnumChildWindows(ToHwnd(parent), VisitChild, reinterpret_cast<LPARAM>(&visit));
}

std::string Win32Windows::ClassName(WindowHandle window) {
    wchar_t name[256];
    const int n = GetClassNameW(ToHwnd(window), name, 256);
    return ToUtf8(std::wstring_view(name, n > 0 ? static_cast<size_t>(n) : 0));
}

int Win32Windows::ControlId(WindowHandle window) {
    return GetDlgCtrlID(ToHwnd(window));
}

std::string Win32Windows::Text(WindowHandle window, int maxChars) {
    return AnsweredText(window, maxChars).value_or(std::string());
}

std::optional<std::string> Win32Windows::AnsweredText(WindowHandle window, int maxChars) {
    if (maxChars <= 0)
        return std::string();
    std::vector<wchar_t> buffer(static_cast<size_t>(maxChars) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(ToHwnd(window), WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                             TextTimeoutMs, &copied))
        return std::nullopt;
    const size_t n = copied < buffer.size() ? static_cast<size_t>(copied) : buffer.size() - 1;
    return ToUtf8(std::wstring_view(buffer.data(), n));
}

std::optional<WindowRect> Win32Windows::ScreenRect(WindowHandle window) {
    RECT r;
    if (!GetWindowRect(ToHwnd(window), &r))
        return std::nullopt;
    // Fails where there is no compositor (Windows 7 without Aero, Wine).
    RECT f;
    std::optional<WindowRect> frameBounds;
    if (SUCCEEDED(DwmGetWindowAttribute(ToHwnd(window), DWMWA_EXTENDED_FRAME_BOUNDS, &f, sizeof f)))
        frameBounds = WindowRect{f.left, f.top, f.right, f.bottom};
    return VisibleFrame({r.left, r.top, r.right, r.bottom}, frameBounds);
}

bool Win32Windows::OnSomeScreen(const WindowRect& rect) {
    const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    return MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
}

WindowHandle Win32Windows::Foreground() {
    return reinterpret_cast<WindowHandle>(GetForegroundWindow());
}

bool Win32Windows::SetForeground(WindowHandle window) {
    // A window with a modal dialog open is disabled: the dialog is what the user needs.
    const HWND popup = GetLastActivePopup(ToHwnd(window));
    return SetForegroundWindow(popup ? popup : ToHwnd(window)) != FALSE;
}

WindowHandle Win32Windows::RootOwner(WindowHandle window) {
    return reinterpret_cast<WindowHandle>(GetAncestor(ToHwnd(window), GA_ROOTOWNER));
}

bool Win32Windows::JustAbove(WindowHandle upper, WindowHandle lower) {
    return VisibleAbove(ToHwnd(lower)) == ToHwnd(upper);
}

void Win32Windows::PlaceJustAbove(WindowHandle window, WindowHandle lower) {
    // SetWindowPos places a window below the one it names. A plain window cannot go between
    // topmost ones: at the top of the plain windows it is just above the highest of them.
    const HWND above = VisibleAbove(ToHwnd(lower));
    const HWND after = !above || Topmost(above) ? HWND_TOP : above;
    SetWindowPos(ToHwnd(window), after, 0, 0, 0, 0, ZOrderOnly);
}

void Win32Windows::PlaceJustBelow(WindowHandle window, WindowHandle upper) {
    SetWindowPos(ToHwnd(window), ToHwnd(upper), 0, 0, 0, 0, ZOrderOnly);
}

} // namespace zt
