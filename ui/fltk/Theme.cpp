#include "ui/fltk/Theme.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/fltk/PixelCanvas.h"
#include "ui/fltk/Scale.h"

namespace ui::fltk {

namespace {

// The palette, after GTK's default light theme.
constexpr Rgb kWindow{0xF6, 0xF5, 0xF4};
constexpr Rgb kText{0x2E, 0x34, 0x36};
constexpr Rgb kBase{0xFF, 0xFF, 0xFF};
constexpr Rgb kBorder{0xCD, 0xC7, 0xC2};
constexpr Rgb kStrongBorder{0xBF, 0xB8, 0xB1};
constexpr Rgb kButtonShade{0xED, 0xEB, 0xE9};
constexpr Rgb kPressed{0xD6, 0xD1, 0xCD};
constexpr Rgb kAccent{0x35, 0x84, 0xE4};

// Sizes at 96 dpi.
constexpr int kLine = 1;
constexpr int kButtonRadius = 4;
constexpr int kFieldRadius = 3;
constexpr int kCheckRadius = 3;
constexpr int kIndicatorSize = 14;
constexpr int kIndicatorGap = 4;
// Fl_Light_Button leaves this many pixels between its indicator and its label.
constexpr int kLightButtonGap = 2;

// The theme's own box types, after those Theme.h names.
constexpr auto kCheckIndicator = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 6);
constexpr auto kRadioIndicator = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 7);
constexpr auto kIndicatorLabel = FL_FREE_LABELTYPE;
static_assert(kButtonBox % 2 == 0, "fl_down pairs a box type with the odd one after it");

Fl_Color ToFltk(Rgb colour) { return fl_rgb_color(colour.red, colour.green, colour.blue); }

Rgb FromFltk(Fl_Color colour) {
    Rgb rgb{};
    Fl::get_color(colour, rgb.red, rgb.green, rgb.blue);
    return rgb;
}

void Put(const PixelCanvas& canvas, int x, int y) {
    if (canvas.width() == 0 || canvas.height() == 0) {
        return;
    }
    fl_draw_image(canvas.data(), x, y, canvas.width(), canvas.height(), 3);
}

// What lies inside the borders of a rounded box w by h.
Shape Inside(double w, double h, double radius, double top, double sides, double bottom) {
    return RoundedRectangle(sides, top, w - 2 * sides, h - top - bottom, std::max(radius - sides, 0.0));
}

Shape Outline(double w, double h, double radius) { return RoundedRectangle(0, 0, w, h, radius); }

// A rounded box w by h with a border `line` wide.
std::vector<Layer> Framed(double w, double h, double radius, double line, Rgb border, Rgb fill) {
    return {{Outline(w, h, radius), border, border}, {Inside(w, h, radius, line, line, line), fill, fill}};
}

// A box of layers whose edges all leave the sides `radius` from the corners:
// between its rounded ends each row has one colour, so only the ends are
// painted pixel by pixel and the rows between them are drawn as lines.
void PutRoundedBox(int x, int y, int w, int h, double radius, const std::vector<Layer>& layers) {
    const int end = static_cast<int>(std::ceil(radius));
    if (w <= 2 * end) {
        PixelCanvas canvas(w, h, kWindow);
        canvas.Paint(layers);
        Put(canvas, x, y);
        return;
    }
    PixelCanvas left(end, h, kWindow);
    PixelCanvas middle(1, h, kWindow, end);
    PixelCanvas right(end, h, kWindow, w - end);
    for (PixelCanvas* canvas : {&left, &middle, &right}) {
        canvas->Paint(layers);
    }
    Put(left, x, y);
    Put(right, x + w - end, y);
    for (int row = 0; row < h; ++row) {
        fl_color(ToFltk(middle.at(0, row)));
        fl_xyline(x + end, y + row, x + w - end - 1);
    }
}

void DrawFramed(int x, int y, int w, int h, double radius, double line, Rgb border, Rgb fill) {
    PutRoundedBox(x, y, w, h, radius, Framed(w, h, radius, line, border, fill));
}

// Raised a little: a lighter top edge and a darker bottom one.
void DrawButton(int x, int y, int w, int h, Fl_Color) {
    const double radius = Scaled(kButtonRadius);
    const double line = Scaled(kLine);
    PutRoundedBox(x, y, w, h, radius,
                  {{Outline(w, h, radius), kStrongBorder, kStrongBorder},
                   {Inside(w, h, radius, 0, 0, line), kBorder, kBorder},
                   {Inside(w, h, radius, line, line, line), kBase, kBase},
                   {Inside(w, h, radius, 2 * line, line, line), kWindow, kButtonShade}});
}

void DrawPressedButton(int x, int y, int w, int h, Fl_Color) {
    DrawFramed(x, y, w, h, Scaled(kButtonRadius), Scaled(kLine), kStrongBorder, kPressed);
}

void DrawField(int x, int y, int w, int h, Fl_Color colour) {
    DrawFramed(x, y, w, h, Scaled(kFieldRadius), Scaled(kLine), kBorder, FromFltk(colour));
}

// The focus shows as a border twice as wide in the accent colour.
void DrawFocusedField(int x, int y, int w, int h, Fl_Color colour) {
    DrawFramed(x, y, w, h, Scaled(kFieldRadius), 2 * Scaled(kLine), kAccent, FromFltk(colour));
}

// Plain, as the list's pop-up window redraws items through it.
void DrawList(int x, int y, int w, int h, Fl_Color colour) {
    fl_color(ToFltk(kBorder));
    fl_rect(x, y, w, h);
    fl_color(colour);
    fl_rectf(x + 1, y + 1, w - 2, h - 2);
}

void DrawGroupFrame(int x, int y, int w, int h, Fl_Color) {
    const int line = Scaled(kLine);
    fl_color(ToFltk(kBorder));
    fl_rectf(x, y, w, line);
    fl_rectf(x, y + h - line, w, line);
    fl_rectf(x, y, line, h);
    fl_rectf(x + w - line, y, line, h);
}

// Fl_Light_Button hands its indicator the selection colour when it is on and
// its own colour when it is off.
bool IsOn(Fl_Color colour) { return colour == FL_SELECTION_COLOR; }

// The tick and the dot in fractions of the indicator's size.
constexpr double kTickWidth = 0.15;
constexpr std::pair<double, double> kTick[] = {{0.24, 0.52}, {0.42, 0.70}, {0.76, 0.32}};
constexpr double kDotRadius = 0.18;

void DrawCheckIndicator(int x, int y, int w, int h, Fl_Color colour) {
    PixelCanvas canvas(w, h, kWindow);
    if (IsOn(colour)) {
        std::vector<std::pair<double, double>> tick;
        for (const auto& [across, down] : kTick) {
            tick.emplace_back(across * w, down * h);
        }
        canvas.Paint({{Outline(w, h, Scaled(kCheckRadius)), kAccent, kAccent},
                      {Stroke(std::move(tick), kTickWidth * w), kBase, kBase}});
    } else {
        canvas.Paint(Framed(w, h, Scaled(kCheckRadius), Scaled(kLine), kStrongBorder, kBase));
    }
    Put(canvas, x, y);
}

void DrawRadioIndicator(int x, int y, int w, int h, Fl_Color colour) {
    const double centre = w / 2.0;
    const Shape outline = Circle(centre, centre, centre);
    const Shape inside = Circle(centre, centre, centre - Scaled(kLine));
    PixelCanvas canvas(w, h, kWindow);
    if (IsOn(colour)) {
        canvas.Paint({{outline, kAccent, kAccent}, {Circle(centre, centre, kDotRadius * w), kBase, kBase}});
    } else {
        canvas.Paint({{outline, kStrongBorder, kStrongBorder}, {inside, kBase, kBase}});
    }
    Put(canvas, x, y);
}

// Fl_Light_Button makes its indicator as large as its label size, so the
// label size holds the indicator's and the text keeps the dialog font's.
int IndicatorLabelShift() { return Scaled(kIndicatorGap) - kLightButtonGap; }

void DrawIndicatorLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    const int shift = IndicatorLabelShift();
    fl_font(label->font, FL_NORMAL_SIZE);
    fl_color(label->color);
    fl_draw(label->value, x + shift, y, w - shift, h, align, label->image);
}

void MeasureIndicatorLabel(const Fl_Label* label, int& w, int& h) {
    fl_font(label->font, FL_NORMAL_SIZE);
    fl_measure(label->value, w, h);
    w += IndicatorLabelShift();
}

// With the insets of the FLTK box type it stands in for, so that what lies
// inside stays where it was.
void Define(Fl_Boxtype type, Fl_Box_Draw_F* draw, Fl_Boxtype insetsOf) {
    Fl::set_boxtype(type, draw, static_cast<uchar>(Fl::box_dx(insetsOf)), static_cast<uchar>(Fl::box_dy(insetsOf)),
                    static_cast<uchar>(Fl::box_dw(insetsOf)), static_cast<uchar>(Fl::box_dh(insetsOf)));
}

void UseIndicator(Fl_Light_Button& button, Fl_Boxtype indicator) {
    button.down_box(indicator);
    button.selection_color(FL_SELECTION_COLOR);
    button.labeltype(kIndicatorLabel);
    button.labelsize(Scaled(kIndicatorSize));
}

}  // namespace

void UseTheme() {
    Fl::background(kWindow.red, kWindow.green, kWindow.blue);
    Fl::background2(kBase.red, kBase.green, kBase.blue);
    Fl::foreground(kText.red, kText.green, kText.blue);
    Fl::set_color(FL_SELECTION_COLOR, kAccent.red, kAccent.green, kAccent.blue);
    Define(kButtonBox, DrawButton, FL_UP_BOX);
    Define(fl_down(kButtonBox), DrawPressedButton, FL_DOWN_BOX);
    Define(kFieldBox, DrawField, FL_DOWN_BOX);
    Define(kFocusedFieldBox, DrawFocusedField, FL_DOWN_BOX);
    Define(kListBox, DrawList, FL_BORDER_BOX);
    Define(kGroupFrame, DrawGroupFrame, FL_ENGRAVED_FRAME);
    Define(kCheckIndicator, DrawCheckIndicator, FL_NO_BOX);
    Define(kRadioIndicator, DrawRadioIndicator, FL_NO_BOX);
    Fl::set_labeltype(kIndicatorLabel, DrawIndicatorLabel, MeasureIndicatorLabel);
}

void UseThemeIndicator(Fl_Check_Button& box) { UseIndicator(box, kCheckIndicator); }

void UseThemeIndicator(Fl_Round_Button& button) { UseIndicator(button, kRadioIndicator); }

}  // namespace ui::fltk
