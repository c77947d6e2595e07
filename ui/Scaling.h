// From the 96-dpi layout to the screen's pixels.
#pragma once

#include "ui/Controls.h"

namespace ui {

class Scaling {
public:
    explicit Scaling(double dpi) : factor_(dpi / kLayoutDpi) {}

    double factor() const { return factor_; }
    // A length or coordinate, rounded half away from zero.
    int operator()(int pixels) const;
    // Edges are scaled rather than sizes, so neighbours stay adjacent.
    Bounds operator()(const Bounds& bounds) const;

    static constexpr double kLayoutDpi = 96.0;

private:
    double factor_;
};

}  // namespace ui
