/*
 * Takes the compositor's frame bounds over the window rectangle only when they are given, not
 * empty and wholly inside it; otherwise the rectangle stands.
 */
#include "platform/VisibleFrame.h"

namespace zt {

WindowRect VisibleFrame(const WindowRect& window, const std::optional<WindowRect>& frameBounds) {
    if (!frameBounds)
        return window;
    const WindowRect& f = *frameBounds;
    const bool inside = f.Left >= window.Left && f.Top >= window.Top && f.Right <= window.Right &&
                        f.Bottom <= window.Bottom;
    const bool empty = f.Right <= f.Left || f.Bottom <= f.Top;
    return inside && !empty ? f : window;
}

} // namespace zt
