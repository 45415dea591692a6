#include "platform/win32/Win32MessageBox.h"

#include "platform/win32/Utf16.h"

#include <windows.h>

namespace zt {

namespace {

// What becomes of the box being opened on this thread when it is activated, while it is being
// opened: moved to the middle of the screen, put above every other window.
struct Opening {
    HHOOK hook = nullptr;
    bool centre = false;
    bool topmost = false;
};
thread_local Opening opening;

LRESULT CALLBACK PlaceOnActivate(int code, WPARAM wParam, LPARAM lParam) {
    const Opening now = opening;
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        RECT r;
        if (now.centre && GetWindowRect(box, &r)) {
            const int w = r.right - r.left, h = r.bottom - r.top;
            SetWindowPos(box, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // Set here rather than by MB_TOPMOST, which Wine ignores.
        if (now.topmost)
            SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        UnhookWindowsHookEx(now.hook);
        opening = {};
        return 0;
    }
    return CallNextHookEx(now.hook, code, wParam, lParam);
}

UINT IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error:
        return MB_ICONERROR;
    case MessageKind::Warning:
        return MB_ICONWARNING;
    case MessageKind::Plain:
        return 0;
    default:
        return MB_ICONINFORMATION;
    }
}

} // namespace

void Win32MessageBox::Show(const std::string& text, MessageKind kind, bool centred) {
    HWND owner = GetActiveWindow();
    // No active window here: another program is in front.
    const bool behind = !owner && mainWindow_;
    if (behind)
        owner = reinterpret_cast<HWND>(mainWindow_());
    if ((centred || behind) && !opening.hook)
        opening = {SetWindowsHookExW(WH_CBT, PlaceOnActivate, nullptr, GetCurrentThreadId()),
                   centred, behind};
    MessageBoxW(owner, ToUtf16(text).c_str(), ToUtf16(caption_).c_str(),
                MB_OK | IconOf(kind) | (behind ? MB_SETFOREGROUND : 0) |
                    (owner ? 0 : MB_TASKMODAL));
    if (opening.hook) { // the box never opened
        UnhookWindowsHookEx(opening.hook);
        opening = {};
    }
}

} // namespace zt
