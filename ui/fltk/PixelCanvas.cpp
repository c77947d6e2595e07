/*
 * Paints shapes with smooth edges into a buffer of RGB bytes. A shape is a pair of functions: row
 * tells which columns of a pixel row lie wholly inside and which may be touched, and distance
 * measures a single point. PaintRow fills the inside columns directly and asks for distances only
 * at the rest, so the two functions must describe the same outline. The shapes hold copies of
 * their parameters and can outlive the call that made them.
 */
#include "ui/fltk/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::fltk {

namespace {

// The lengths here are a few pixels, far from where std::hypot's care pays.
double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// Projects the point onto the segment and keeps the foot between the ends, which is what makes
// stroke ends round. From (0,0) to (10,0), the point (13,4) projects to 1.3, held to 1, and lies 5
// from the end. A segment of no length counts as a point.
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
    // The cast truncates, so the added 0.5 does the rounding: 0 to 255 at a share of 0.5 gives
    // 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(under + (over - under) * share + 0.5);
}

Rgb Between(Rgb from, Rgb to, double share) {
    return {Mix(from.red, to.red, share), Mix(from.green, to.green, share), Mix(from.blue, to.blue, share)};
}

// An empty span: clamped to a canvas, its first column is the width and its last is -1, so loops
// over it do not run.
constexpr Span kNowhere{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
// Keeps the spans on the safe side of rounding: a pixel at their ends is asked.
constexpr double kSlack = 1e-6;

Span Around(double centre, double half) { return half < 0 ? kNowhere : Span{centre - half, centre + half}; }

// Half the width, `dy` from the centre, of a rounded rectangle with these
// half sizes; negative where the row misses it.
double HalfWidthAt(double halfWidth, double halfHeight, double radius, double dy) {
    if (halfWidth < 0 || dy > halfHeight) {
        return -1;
    }
    // How far the row reaches into the rounded corner. With half sizes 10 and 6, radius 5 and dy
    // 5, it is 5 - 1 = 4, and the half width is 10 - 5 + 3 = 8.
    const double intoCorner = dy - (halfHeight - radius);
    return intoCorner <= 0 ? halfWidth
                           : halfWidth - radius + std::sqrt(std::max(radius * radius - intoCorner * intoCorner, 0.0));
}

double HalfChordAt(double radius, double dy) { return dy > radius ? -1 : std::sqrt(radius * radius - dy * dy); }

// The first and the last column whose centre lies within the span; from -1
// up, truncating rounds towards zero.
int FirstColumn(Span span, int width) {
    // Column c has its centre at c + 0.5, hence the shift. Clamping comes before the cast because
    // an infinite end does not fit an int. A span from 2.7 gives 2.2 and so column 3, whose centre
    // is 3.5.
    const double column = std::clamp(span.from - 0.5, -1.0, static_cast<double>(width));
    const int truncated = static_cast<int>(column);
    return truncated < column ? truncated + 1 : truncated;
}

int LastColumn(Span span, int width) {
    const double column = std::clamp(span.to - 0.5, -1.0, static_cast<double>(width));
    const int truncated = static_cast<int>(column);
    return truncated > column ? truncated - 1 : truncated;
}

}  // namespace

Shape RoundedRectangle(double left, double top, double width, double height, double radius) {
    const double halfWidth = width / 2;
    const double halfHeight = height / 2;
    const double centreX = left + halfWidth;
    const double centreY = top + halfHeight;
    // A radius beyond half the shorter side would make the corners overlap. Width and height must
    // not be negative, as std::clamp needs its bounds in order.
    radius = std::clamp(radius, 0.0, std::min(halfWidth, halfHeight));
    auto distance = [=](double x, double y) {
        const double outX = std::abs(x - centreX) - (halfWidth - radius);
        const double outY = std::abs(y - centreY) - (halfHeight - radius);
        // Measured from the rectangle shrunk by the radius: past its corner the first term counts,
        // within it the second. For 20 by 12 with radius 5, the centre gives -1 - 5 = -6, its
        // distance to the nearest edge.
        return Length(std::max(outX, 0.0), std::max(outY, 0.0)) + std::min(std::max(outX, outY), 0.0) - radius;
    };
    // Half a pixel in, the edge is that of a rectangle rounded by half a pixel
    // less; half a pixel out, by half a pixel more.
    auto row = [=](double y) {
        const double dy = std::abs(y - centreY);
        const double inner = HalfWidthAt(halfWidth - 0.5, halfHeight - 0.5, std::max(radius - 0.5, 0.0), dy);
        const double outer = HalfWidthAt(halfWidth + 0.5, halfHeight + 0.5, radius + 0.5, dy);
        // The slack narrows the inside and widens the touched span. A missed row comes as -1,
        // which the slack cannot lift to zero.
        return RowCover{Around(centreX, inner - kSlack), Around(centreX, outer + kSlack)};
    };
    return {distance, row};
}

Shape Circle(double centreX, double centreY, double radius) {
    auto distance = [=](double x, double y) { return Length(x - centreX, y - centreY) - radius; };
    auto row = [=](double y) {
        const double dy = std::abs(y - centreY);
        return RowCover{Around(centreX, HalfChordAt(radius - 0.5, dy) - kSlack),
                        Around(centreX, HalfChordAt(radius + 0.5, dy) + kSlack)};
    };
    return {distance, row};
}

Shape Stroke(std::vector<std::pair<double, double>> points, double width) {
    // Half the width, plus the half pixel beyond the edge that still gets a share.
    const double reach = width / 2 + 0.5 + kSlack;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double top = left;
    double bottom = -left;
    for (const auto& [x, y] : points) {
        left = std::min(left, x - reach);
        right = std::max(right, x + reach);
        top = std::min(top, y - reach);
        bottom = std::max(bottom, y + reach);
    }
    // The points are moved away here, so the bounds had to be taken from them first. With fewer
    // than two points the distance stays infinite and nothing is painted.
    auto distance = [points = std::move(points), width](double x, double y) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(x, y, points[i], points[i + 1]));
        }
        return nearest - width / 2;
    };
    // Only the bounding box is known, so no pixel is claimed as inside and each one in the box is
    // asked for its distance.
    auto row = [=](double y) { return RowCover{kNowhere, y < top || y > bottom ? kNowhere : Span{left, right}}; };
    return {distance, row};
}

// Negative sizes become an empty canvas. The size of pixels_ is computed from width_ and height_,
// which must stay declared before it.
PixelCanvas::PixelCanvas(int width, int height, Rgb background, int left)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), left_(left),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = background.red;
        pixels_[i + 1] = background.green;
        pixels_[i + 2] = background.blue;
    }
}

void PixelCanvas::Paint(const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        for (int row = 0; row < height_; ++row) {
            PaintRow(layer, row);
        }
    }
}

// Only the pixels at the edge ask the shape for their share.
void PixelCanvas::PaintRow(const Layer& layer, int row) {
    const double y = row + 0.5;
    const RowCover cover = layer.shape.row(y);
    // The shape answers in its own coordinates; subtracting left_ turns them into canvas columns.
    const Span touched{cover.touched.from - left_, cover.touched.to - left_};
    const Span inside{cover.inside.from - left_, cover.inside.to - left_};
    const int first = std::max(FirstColumn(touched, width_), 0);
    const int last = std::min(LastColumn(touched, width_), width_ - 1);
    int insideFirst = std::max(FirstColumn(inside, width_), first);
    int insideLast = std::min(LastColumn(inside, width_), last);
    // With no inside, the first blend takes the whole touched range and the other two loops stay
    // empty: columns 4 to 7 give insideFirst 8 and insideLast 7.
    if (insideFirst > insideLast) {
        insideFirst = last + 1;
        insideLast = last;
    }
    // Dividing by height_ - 1 makes the last row exactly the bottom colour; a single row takes the
    // top one.
    const Rgb colour = Between(layer.top, layer.bottom, height_ > 1 ? static_cast<double>(row) / (height_ - 1) : 0.0);
    std::uint8_t* const rowStart = pixels_.data() + Offset(0, row);
    const auto blendEdge = [&](int from, int to) {
        for (int column = from; column <= to; ++column) {
            const double share = std::clamp(0.5 - layer.shape.distance(left_ + column + 0.5, y), 0.0, 1.0);
            std::uint8_t* pixel = rowStart + 3 * column;
            pixel[0] = Mix(pixel[0], colour.red, share);
            pixel[1] = Mix(pixel[1], colour.green, share);
            pixel[2] = Mix(pixel[2], colour.blue, share);
        }
    };
    blendEdge(first, insideFirst - 1);
    for (std::uint8_t* pixel = rowStart + 3 * insideFirst; pixel <= rowStart + 3 * insideLast; pixel += 3) {
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
    }
    blendEdge(insideLast + 1, last);
}

// The position is not checked and must lie on the canvas.
Rgb PixelCanvas::at(int column, int row) const {
    const std::uint8_t* pixel = &pixels_[Offset(column, row)];
    return {pixel[0], pixel[1], pixel[2]};
}

// Widened before multiplying, so that large canvases do not overflow int. At width 10, column 3 of
// row 2 starts at byte (20 + 3) * 3 = 69.
std::size_t PixelCanvas::Offset(int column, int row) const {
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)) * 3;
}

}  // namespace ui::fltk
