#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <cstdint>
#include <vector>
#include <utility>

#include "ui/fltk/PixelCanvas.h"

namespace ui::fltk {

bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
bool operator!=(Rgb a, Rgb b) { return !(a == b); }

void PrintTo(Rgb c, std::ostream* out) {
    *out << '{' << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << '}';
}

}  // namespace ui::fltk

namespace {

using ui::fltk::Circle;
using ui::fltk::Layer;
using ui::fltk::PixelCanvas;
using ui::fltk::Rgb;
using ui::fltk::RoundedRectangle;
using ui::fltk::Stroke;

constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{0, 0, 0};

void PaintIn(PixelCanvas& canvas, const ui::fltk::Shape& shape, Rgb colour) {
    canvas.Paint({{shape, colour, colour}});
}

// Row by row: '#' for ink, '.' for paper, '+' for anything between.
std::string Picture(const PixelCanvas& canvas) {
    std::string picture;
    for (int row = 0; row < canvas.height(); ++row) {
        for (int column = 0; column < canvas.width(); ++column) {
            const Rgb pixel = canvas.at(column, row);
            picture += pixel == kInk ? '#' : pixel == kPaper ? '.' : '+';
        }
        picture += '\n';
    }
    return picture;
}

TEST(PixelCanvasTest, EdgesOnPixelBoundariesStayCrisp) {
    PixelCanvas canvas(5, 4, kPaper);
    PaintIn(canvas, RoundedRectangle(1, 1, 3, 2, 0), kInk);
    EXPECT_EQ(Picture(canvas),
              ".....\n"
              ".###.\n"
              ".###.\n"
              ".....\n");
}

TEST(PixelCanvasTest, AnEdgeThroughPixelCentresCoversThemHalf) {
    PixelCanvas canvas(3, 1, kPaper);
    PaintIn(canvas, RoundedRectangle(0.5, 0, 2, 1, 0), kInk);
    EXPECT_EQ(canvas.at(0, 0), (Rgb{128, 128, 128}));
    EXPECT_EQ(canvas.at(1, 0), kInk);
    EXPECT_EQ(canvas.at(2, 0), (Rgb{128, 128, 128}));
}

TEST(PixelCanvasTest, PaintBlendsWithWhatIsAlreadyThere) {
    PixelCanvas canvas(1, 1, kPaper);
    PaintIn(canvas, RoundedRectangle(0, 0, 1, 1, 0), Rgb{200, 0, 0});
    PaintIn(canvas, RoundedRectangle(0.5, 0, 1, 1, 0), Rgb{0, 0, 200});
    EXPECT_EQ(canvas.at(0, 0), (Rgb{100, 0, 100}));
}

TEST(PixelCanvasTest, GradientRunsFromTheFirstRowToTheLast) {
    PixelCanvas canvas(2, 3, kPaper);
    canvas.Paint({{RoundedRectangle(0, 0, 2, 3, 0), Rgb{0, 40, 250}, Rgb{200, 40, 50}}});
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(canvas.at(column, 0), (Rgb{0, 40, 250}));
        EXPECT_EQ(canvas.at(column, 1), (Rgb{100, 40, 150}));
        EXPECT_EQ(canvas.at(column, 2), (Rgb{200, 40, 50}));
    }
}

TEST(PixelCanvasTest, RoundedCornersAreSoftAndAlike) {
    PixelCanvas canvas(9, 7, kPaper);
    PaintIn(canvas, RoundedRectangle(0, 0, 9, 7, 3), kInk);
    EXPECT_EQ(Picture(canvas),
              ".++###++.\n"
              "+#######+\n"
              "+#######+\n"
              "#########\n"
              "+#######+\n"
              "+#######+\n"
              ".++###++.\n");
    for (const auto& [column, row] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{0, 2}}) {
        EXPECT_EQ(canvas.at(column, row), canvas.at(8 - column, row));
        EXPECT_EQ(canvas.at(column, row), canvas.at(column, 6 - row));
    }
}

TEST(PixelCanvasTest, CircleIsRoundAboutItsCentre) {
    PixelCanvas canvas(8, 8, kPaper);
    PaintIn(canvas, Circle(4, 4, 4), kInk);
    EXPECT_EQ(canvas.at(0, 0), kPaper);
    EXPECT_EQ(canvas.at(3, 3), kInk);
    EXPECT_NE(canvas.at(0, 3), kInk);
    EXPECT_NE(canvas.at(0, 3), kPaper);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(canvas.at(0, i), canvas.at(7, 7 - i));
        EXPECT_EQ(canvas.at(i, 0), canvas.at(0, i));
    }
}

TEST(PixelCanvasTest, StrokeCoversItsWidthAlongEverySegment) {
    PixelCanvas canvas(7, 5, kPaper);
    PaintIn(canvas, Stroke({{0.5, 4.5}, {4.5, 4.5}, {4.5, 0.5}}, 1), kInk);
    EXPECT_EQ(Picture(canvas),
              "....#..\n"
              "....#..\n"
              "....#..\n"
              "....#..\n"
              "#####..\n");
}

TEST(PixelCanvasTest, ACanvasFurtherAlongTheRowHoldsThosePixelsOfTheShape) {
    const std::vector<Layer> layers{{RoundedRectangle(0.5, 0, 11, 5, 2.5), kInk, Rgb{90, 60, 30}},
                                    {Stroke({{1, 4}, {11, 1}}, 1.2), Rgb{200, 0, 0}, Rgb{200, 0, 0}}};
    PixelCanvas whole(12, 5, kPaper);
    whole.Paint(layers);
    PixelCanvas part(4, 5, kPaper, 7);
    part.Paint(layers);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(part.at(column, row), whole.at(7 + column, row)) << "at " << column << ", " << row;
        }
    }
}

// One channel of a pixel as painting each layer over it in turn gives,
// asking every shape at the pixel.
std::uint8_t ChannelByEveryLayer(const std::vector<Layer>& layers, int column, int row, int height,
                                 std::uint8_t Rgb::*channel) {
    double value = kPaper.*channel;
    for (const Layer& layer : layers) {
        const double share = std::clamp(0.5 - layer.shape.distance(column + 0.5, row + 0.5), 0.0, 1.0);
        const double top = layer.top.*channel;
        const double colour = std::round(top + (layer.bottom.*channel - top) * row / (height - 1));
        value = std::round(value + (colour - value) * share);
    }
    return static_cast<std::uint8_t>(value);
}

// Long runs inside and outside the shapes are taken as a whole; the result
// must be what asking every shape at every pixel gives.
TEST(PixelCanvasTest, LayersComeOutAsIfEveryPixelWereAsked) {
    const std::vector<Layer> layers{
        {RoundedRectangle(0, 0, 40, 12, 4), Rgb{120, 110, 100}, Rgb{120, 110, 100}},
        {RoundedRectangle(1.5, 1, 37, 10.5, 3), Rgb{250, 240, 230}, Rgb{200, 190, 180}},
        {Circle(20, 6, 3.3), Rgb{10, 90, 200}, Rgb{10, 90, 200}},
        {Stroke({{3, 9}, {30.2, 2.7}}, 1.6), kInk, kInk},
    };
    PixelCanvas canvas(40, 12, kPaper);
    canvas.Paint(layers);
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 40; ++column) {
            const Rgb expected{ChannelByEveryLayer(layers, column, row, 12, &Rgb::red),
                               ChannelByEveryLayer(layers, column, row, 12, &Rgb::green),
                               ChannelByEveryLayer(layers, column, row, 12, &Rgb::blue)};
            EXPECT_EQ(canvas.at(column, row), expected) << "at " << column << ", " << row;
        }
    }
}

}  // namespace
