/*
 * Finds the running copy's strip by its caption and brings it forward.
 */
#include "app/RunningCopy.h"

#include "app/MainTexts.h"

namespace zt {

bool ShowRunningCopy(IWindows& windows) {
    const WindowHandle strip = windows.FindTopLevel(MainCaption);
    return strip && windows.SetForeground(strip);
}

} // namespace zt
