/*
 * Checks how layout lengths and rectangles at 96 dpi become screen pixels at other resolutions. A
 * rectangle is scaled by its edges, and its size is the distance between the rounded edges, so
 * that rectangles which touch in the layout still touch on the screen.
 */
#include <gtest/gtest.h>

#include "ui/Scaling.h"

namespace ui {

// In namespace ui, like the comparison below, so that GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const Bounds& b, std::ostream* out) {
    *out << '{' << b.left << ", " << b.top << ", " << b.width << ", " << b.height << '}';
}

bool operator==(const Bounds& a, const Bounds& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace ui

namespace {

struct ScalingCase {
    double dpi;
    ui::Bounds layout;
    ui::Bounds screen;
};

void PrintTo(const ScalingCase& c, std::ostream* out) {
    *out << c.dpi << " dpi ";
    ui::PrintTo(c.layout, out);
}

const ScalingCase kCases[] = {
    {96, {8, 112, 97, 17}, {8, 112, 97, 17}},
    {192, {8, 112, 97, 17}, {16, 224, 194, 34}},
    // Edges at 1.5x: 12, 168, then 157.5 and 193.5 rounded up.
    {144, {8, 112, 97, 17}, {12, 168, 146, 26}},
    {120, {8, 24, 145, 21}, {10, 30, 181, 26}},
};

class ScalingTest : public testing::TestWithParam<ScalingCase> {};

TEST_P(ScalingTest, ScalesEdges) {
    const ScalingCase& c = GetParam();
    EXPECT_EQ(ui::Scaling(c.dpi)(c.layout), c.screen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalingTest, testing::ValuesIn(kCases));

TEST(ScalingTest, NeighboursStayAdjacent) {
    for (const double dpi : {110.0, 120.0, 125.0, 144.0, 168.0}) {
        const ui::Scaling scaling(dpi);
        const ui::Bounds above = scaling({8, 105, 97, 7});
        const ui::Bounds below = scaling({8, 112, 97, 17});
        // At 144 dpi the edges 105 and 112 become 158 and 168, a height of 10. Scaling the height
        // 7 by itself would give 11 and an overlap of one pixel.
        EXPECT_EQ(above.top + above.height, below.top) << dpi << " dpi";
    }
}

TEST(ScalingTest, LengthsRoundHalfAwayFromZero) {
    const ui::Scaling scaling(144);
    // -11 at 1.5x is -16.5; rounding halves upward would give -16.
    EXPECT_EQ(scaling(-11), -17) << "a font's character height";
    EXPECT_EQ(scaling(11), 17);
    EXPECT_EQ(scaling(2), 3);
}

}  // namespace
