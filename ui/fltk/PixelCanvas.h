// Small shapes painted with smooth edges into pixels of their own: FLTK 1.3
// draws on X11 without antialiasing, so the theme paints its rounded boxes,
// ticks and dots here and puts the pixels on the window in one piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ui::fltk {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// What a shape says of a point. `distance`: how far the point lies outside
// the shape, in pixels, negative inside; it may understate the distance but
// never changes faster than the point moves. `steady`: how far to the right
// of the point the distance stays exactly the same, zero when unknown.
struct Sample {
    double distance;
    double steady;
};

// Pixel (column, row) spans column..column+1 and row..row+1.
using Shape = std::function<Sample(double x, double y)>;

Shape RoundedRectangle(double left, double top, double width, double height, double radius);
Shape Circle(double centreX, double centreY, double radius);
// A stroke `width` wide along the points, with round ends and joints.
Shape Stroke(std::vector<std::pair<double, double>> points, double width);

// A shape covered with a colour running from `top` on the canvas's first row
// to `bottom` on its last.
struct Layer {
    Shape shape;
    Rgb top;
    Rgb bottom;
};

class PixelCanvas {
public:
    PixelCanvas(int width, int height, Rgb background);

    // Paints the layers in order; a pixel an edge crosses gets the share of
    // the colour that the shape covers.
    void Paint(const std::vector<Layer>& layers);

    int width() const { return width_; }
    int height() const { return height_; }
    // Row by row, three bytes a pixel, as fl_draw_image takes them.
    const std::uint8_t* data() const { return pixels_.data(); }
    Rgb at(int column, int row) const;

private:
    std::size_t Offset(int column, int row) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace ui::fltk
