/*
 * Win32 implementation of IWindows. Each WindowHandle is passed straight through as an HWND.
 */
#pragma once

#include "platform/IWindows.h"

namespace zt {

class Win32Windows : public IWindows {
public:
    WindowHandle FindTopLevel(const std::string& caption) override;
    void EnumDescendants(WindowHandle parent,
                         const std::function<bool(WindowHandle)>& visit) override;
    std::string ClassName(WindowHandle window) override;
    int ControlId(WindowHandle window) override;
    std::string Text(WindowHandle window, int maxChars) override;
    // Returns nullopt when the window is hung or does not answer WM_GETTEXT within 2 seconds. Text
    // turns that into an empty string.
    std::optional<std::string> AnsweredText(WindowHandle window, int maxChars) override;
    bool OnSomeScreen(const WindowRect& rect) override;
    std::optional<WindowRect> ScreenRect(WindowHandle window) override;
    WindowHandle Foreground() override;
    // If the window has a last active popup, such as a modal dialog, that popup is brought forward
    // instead.
    bool SetForeground(WindowHandle window) override;
    WindowHandle RootOwner(WindowHandle window) override;
    bool JustAbove(WindowHandle upper, WindowHandle lower) override;
    // If the nearest visible window above lower is topmost, or there is none, window goes to the
    // top of the plain windows.
    void PlaceJustAbove(WindowHandle window, WindowHandle lower) override;
    void PlaceJustBelow(WindowHandle window, WindowHandle upper) override;
};

} // namespace zt
