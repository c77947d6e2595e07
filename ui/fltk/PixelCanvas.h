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

// Pixel (column, row) spans column..column+1 and row..row+1; a pixel's share
// of a shape is 0.5 minus the shape's distance at the pixel's centre, within
// 0 and 1, so that an edge on a pixel boundary stays crisp.
struct Span {
    double from;
    double to;
};

// Where a row of pixel centres meets a shape: the centres within `inside` lie
// wholly inside, and none outside `touched` gets any share. Either may say
// less than it could, never more.
struct RowCover {
    Span inside;
    Span touched;
};

struct Shape {
    // How far a point lies outside the shape, in pixels; negative inside.
    std::function<double(double x, double y)> distance;
    // For the row of pixel centres at `y`.
    std::function<RowCover(double y)> row;
};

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
    // The canvas's first column lies at `left` in the shapes' coordinates.
    PixelCanvas(int width, int height, Rgb background, int left = 0);

    // Paints the layers in order, each pixel blended with its share.
    void Paint(const std::vector<Layer>& layers);

    int width() const { return width_; }
    int height() const { return height_; }
    // Row by row, three bytes a pixel, as fl_draw_image takes them.
    const std::uint8_t* data() const { return pixels_.data(); }
    Rgb at(int column, int row) const;

private:
    void PaintRow(const Layer& layer, int row);
    std::size_t Offset(int column, int row) const;

    int width_;
    int height_;
    int left_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace ui::fltk
