// Docking under CALSAT32's window and keeping the two windows together in the z-order.
#include "app/uMain.h"

#include "calsat/CalsatInterface.h"

namespace zt {

void TMain::FollowParentWindow() {
    IWindows& windows = Services.Windows;
    const WindowHandle parent = windows.FindTopLevel(CalsatCaption);
    if (!parent)
        return;
    const auto r = windows.ScreenRect(parent);
    if (r && r->Right > r->Left && r->Bottom > r->Top) {
        if (Left() != r->Left)
            SetLeft(r->Left + 1);
        if (Top() != r->Bottom - 3)
            SetTop(r->Bottom - 3);
    }
    // Windows refuses the foreground to a program in the background (it flashes the taskbar
    // button instead), so the two are kept together in the z-order without activating either:
    // the strip just above CALSAT32, or, when the user has come to the strip, CALSAT32 right
    // behind it.
    const WindowHandle self = Handle();
    if (!self || windows.JustAbove(self, parent))
        return;
    if (windows.RootOwner(windows.Foreground()) == self)
        windows.PlaceJustBelow(parent, self);
    else
        windows.PlaceJustAbove(self, parent);
}

} // namespace zt
