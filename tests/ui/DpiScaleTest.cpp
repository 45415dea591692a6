#include "ui/DpiScale.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(DpiScale, RoundsHalfAwayFromZeroAndKeepsTheLayoutAt96) {
    struct Case {
        int dpi, layout, device;
    };
    const Case cases[] = {
        {96, 636, 636}, {96, -3, -3},  {120, 33, 41}, {120, 90, 113}, {144, 33, 50},
        {144, 15, 23},  {144, -3, -5}, {192, 17, 34}, {168, 1, 2},    {0, 57, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " DPI, " << c.layout);
        EXPECT_EQ(DpiScale(c.dpi).ToDevice(c.layout), c.device);
    }
}

// A window the system moved or sized reports device pixels; read back, the layout must be
// what it was, or each round trip would let the form creep.
TEST(DpiScale, ReadingBackGivesTheLayoutAtEveryCommonScaling) {
    for (int dpi : {96, 120, 144, 168, 192, 240, 288})
        for (int layout = -2000; layout <= 4000; ++layout) {
            const DpiScale scale(dpi);
            ASSERT_EQ(scale.ToLayout(scale.ToDevice(layout)), layout) << dpi << " DPI";
        }
}

} // namespace
} // namespace zt
