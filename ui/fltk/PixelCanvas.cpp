#include "ui/fltk/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::fltk {

namespace {

double DistanceToSegment(double x, double y, std::pair<double, double> from, std::pair<double, double> to) {
    const double dx = to.first - from.first;
    const double dy = to.second - from.second;
    const double lengthSquared = dx * dx + dy * dy;
    const double along =
        lengthSquared == 0.0 ? 0.0
                             : std::clamp(((x - from.first) * dx + (y - from.second) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(x - from.first - along * dx, y - from.second - along * dy);
}

std::uint8_t Mix(std::uint8_t under, std::uint8_t over, double share) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * share));
}

void Blend(std::uint8_t* pixel, Rgb colour, double share) {
    if (share == 1.0) {
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
        return;
    }
    pixel[0] = Mix(pixel[0], colour.red, share);
    pixel[1] = Mix(pixel[1], colour.green, share);
    pixel[2] = Mix(pixel[2], colour.blue, share);
}

}  // namespace

Shape RoundedRectangle(double left, double top, double width, double height, double radius) {
    const double halfWidth = width / 2;
    const double halfHeight = height / 2;
    const double centreX = left + halfWidth;
    const double centreY = top + halfHeight;
    return [=](double x, double y) {
        const double outX = std::abs(x - centreX) - (halfWidth - radius);
        const double outY = std::abs(y - centreY) - (halfHeight - radius);
        const double beyond = std::hypot(std::max(outX, 0.0), std::max(outY, 0.0));
        return beyond + std::min(std::max(outX, outY), 0.0) - radius;
    };
}

Shape Circle(double centreX, double centreY, double radius) {
    return [=](double x, double y) { return std::hypot(x - centreX, y - centreY) - radius; };
}

Shape Stroke(std::vector<std::pair<double, double>> points, double width) {
    return [points = std::move(points), width](double x, double y) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(x, y, points[i], points[i + 1]));
        }
        return nearest - width / 2;
    };
}

PixelCanvas::PixelCanvas(int width, int height, Rgb background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    for (int i = 0; i < width_ * height_; ++i) {
        pixels_.insert(pixels_.end(), {background.red, background.green, background.blue});
    }
}

// The shape's distance at a pixel's centre stands for its coverage: an edge on
// a pixel boundary stays crisp, one through the centre covers half. As the
// distance changes no faster than the position, one far from the edge also
// vouches for the pixels after it in the row, which are then filled or
// skipped without asking the shape.
void PixelCanvas::Paint(const Shape& shape, Rgb top, Rgb bottom) {
    for (int row = 0; row < height_; ++row) {
        const double down = height_ > 1 ? static_cast<double>(row) / (height_ - 1) : 0.0;
        const Rgb colour{Mix(top.red, bottom.red, down), Mix(top.green, bottom.green, down),
                         Mix(top.blue, bottom.blue, down)};
        int column = 0;
        while (column < width_) {
            const double distance = shape(column + 0.5, row + 0.5);
            const double share = std::clamp(0.5 - distance, 0.0, 1.0);
            const double sure = std::min(std::abs(distance) - 0.5, static_cast<double>(width_ - column - 1));
            const int run = share == 0.0 || share == 1.0 ? static_cast<int>(sure) + 1 : 1;
            if (share != 0.0) {
                for (int i = column; i < column + run; ++i) {
                    Blend(&pixels_[Offset(i, row)], colour, share);
                }
            }
            column += run;
        }
    }
}

Rgb PixelCanvas::at(int column, int row) const {
    const std::uint8_t* pixel = &pixels_[Offset(column, row)];
    return {pixel[0], pixel[1], pixel[2]};
}

std::size_t PixelCanvas::Offset(int column, int row) const {
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)) * 3;
}

}  // namespace ui::fltk
