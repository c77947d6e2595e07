#include "ui/fltk/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::fltk {

namespace {

// The lengths here are a few pixels, far from where std::hypot's care pays.
double Length(double x, double y) { return std::sqrt(x * x + y * y); }

double DistanceToSegment(double x, double y, std::pair<double, double> from, std::pair<double, double> to) {
    const double dx = to.first - from.first;
    const double dy = to.second - from.second;
    const double lengthSquared = dx * dx + dy * dy;
    const double along =
        lengthSquared == 0.0 ? 0.0
                             : std::clamp(((x - from.first) * dx + (y - from.second) * dy) / lengthSquared, 0.0, 1.0);
    return Length(x - from.first - along * dx, y - from.second - along * dy);
}

// Rounded half up; the mix is never negative.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, double share) {
    return static_cast<std::uint8_t>(under + (over - under) * share + 0.5);
}

Rgb Between(Rgb from, Rgb to, double share) {
    return {Mix(from.red, to.red, share), Mix(from.green, to.green, share), Mix(from.blue, to.blue, share)};
}

void Blend(std::uint8_t* pixel, Rgb colour, double share) {
    pixel[0] = Mix(pixel[0], colour.red, share);
    pixel[1] = Mix(pixel[1], colour.green, share);
    pixel[2] = Mix(pixel[2], colour.blue, share);
}

// A layer wholly over a pixel hides those under it.
void PaintRun(std::uint8_t* pixel, int count, const std::vector<Rgb>& colours, const std::vector<double>& shares) {
    std::size_t lowest = 0;
    std::size_t highest = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        lowest = shares[i] == 1.0 ? i : lowest;
        highest = shares[i] > 0.0 ? i : highest;
    }
    std::uint8_t* const end = pixel + 3 * count;
    if (shares[lowest] == 1.0 && lowest == highest) {
        for (; pixel < end; pixel += 3) {
            pixel[0] = colours[lowest].red;
            pixel[1] = colours[lowest].green;
            pixel[2] = colours[lowest].blue;
        }
        return;
    }
    for (; pixel < end; pixel += 3) {
        for (std::size_t i = lowest; i <= highest; ++i) {
            Blend(pixel, colours[i], shares[i]);
        }
    }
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
        const double beyond = Length(std::max(outX, 0.0), std::max(outY, 0.0));
        // Where the top or the bottom edge is the nearest, only the row counts.
        const double edgeY = std::min(outY, 0.0);
        const double steady = outX <= edgeY ? centreX + halfWidth - radius + edgeY - x : 0.0;
        return Sample{beyond + std::min(std::max(outX, outY), 0.0) - radius, steady};
    };
}

Shape Circle(double centreX, double centreY, double radius) {
    return [=](double x, double y) { return Sample{Length(x - centreX, y - centreY) - radius, 0.0}; };
}

Shape Stroke(std::vector<std::pair<double, double>> points, double width) {
    return [points = std::move(points), width](double x, double y) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(x, y, points[i], points[i + 1]));
        }
        return Sample{nearest - width / 2, 0.0};
    };
}

PixelCanvas::PixelCanvas(int width, int height, Rgb background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = background.red;
        pixels_[i + 1] = background.green;
        pixels_[i + 2] = background.blue;
    }
}

// A shape's distance at a pixel's centre stands for its coverage: an edge on
// a pixel boundary stays crisp, one through the centre covers half. What the
// shapes say of a pixel also holds for the next ones in the row while the
// distance stays steady, and for a pixel far from the edge for as many as
// its distance allows, as it changes no faster than the position: those
// pixels take the same colours without asking the shapes again.
void PixelCanvas::Paint(const std::vector<Layer>& layers) {
    if (layers.empty()) {
        return;
    }
    std::vector<Rgb> colours(layers.size());
    std::vector<double> shares(layers.size());
    for (int row = 0; row < height_; ++row) {
        const double down = height_ > 1 ? static_cast<double>(row) / (height_ - 1) : 0.0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            colours[i] = Between(layers[i].top, layers[i].bottom, down);
        }
        int column = 0;
        while (column < width_) {
            double sure = width_ - column - 1;
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const Sample sample = layers[i].shape(column + 0.5, row + 0.5);
                shares[i] = std::clamp(0.5 - sample.distance, 0.0, 1.0);
                const bool settled = shares[i] == 0.0 || shares[i] == 1.0;
                sure = std::min(sure, std::max(sample.steady, settled ? std::abs(sample.distance) - 0.5 : 0.0));
            }
            const int run = static_cast<int>(sure) + 1;
            PaintRun(&pixels_[Offset(column, row)], run, colours, shares);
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
