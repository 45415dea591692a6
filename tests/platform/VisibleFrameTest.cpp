// Docking needs the frame the user sees, not a rectangle with invisible borders around it.
#include "platform/VisibleFrame.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

bool operator==(const WindowRect& a, const WindowRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST(VisibleFrame, TheCompositorsBoundsWhereTheyAreInTheRectanglesUnits) {
    const WindowRect window{93, 100, 747, 507}; // 7 px invisible border left, right, bottom
    struct Case {
        const char* name;
        std::optional<WindowRect> bounds;
        WindowRect expected;
    };
    const Case cases[] = {
        {"Windows 10/11", WindowRect{100, 100, 740, 500}, {100, 100, 740, 500}},
        {"no compositor", std::nullopt, window},
        {"no invisible border", window, window},
        {"physical pixels on a 150 % display", WindowRect{147, 150, 1113, 753}, window},
        {"empty bounds", WindowRect{100, 100, 100, 500}, window},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(VisibleFrame(window, c.bounds) == c.expected) << c.name;
}

} // namespace
} // namespace zt
