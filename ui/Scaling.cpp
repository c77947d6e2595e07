/*
 * Converts layout pixels to screen pixels, for single lengths and whole rectangles.
 */
#include "ui/Scaling.h"

#include <cmath>

namespace ui {

int Scaling::operator()(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }

Bounds Scaling::operator()(const Bounds& bounds) const {
    const int left = (*this)(bounds.left);
    const int top = (*this)(bounds.top);
    // At factor 1.5, left 5 and width 5 give 8 and 15 - 8 = 7; a neighbour at 10 starts at 15.
    return {left, top, (*this)(bounds.left + bounds.width) - left, (*this)(bounds.top + bounds.height) - top};
}

}  // namespace ui
