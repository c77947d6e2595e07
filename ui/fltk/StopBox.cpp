/*
 * Builds a fixed-size modal window around a measured text and runs its own event loop until the
 * window is hidden. The constructor does the whole layout, so the size is known before
 * ShowCentredOver places the window. OK, Enter and the window's close callback all end in hiding
 * it, which ends the loop in ShowStopBox.
 */
#include "ui/fltk/StopBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <algorithm>

#include "ui/fltk/Scale.h"
#include "ui/fltk/Theme.h"

namespace ui::fltk {

namespace {

// Layout at 96 dpi.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kTextGap = 12;
constexpr int kMaxTextWidth = 400;
constexpr int kButtonGap = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// A red disc with a white cross.
class StopIcon final : public Fl_Widget {
public:
    StopIcon(int x, int y, int size) : Fl_Widget(x, y, size, size) { clear_visible_focus(); }

protected:
    void draw() override {
        fl_color(fl_rgb_color(0x9C, 0x10, 0x10));
        fl_pie(x(), y(), w(), h(), 0.0, 360.0);
        const int rim = std::max(1, w() / 32);
        fl_color(fl_rgb_color(0xE0, 0x24, 0x1C));
        fl_pie(x() + rim, y() + rim, w() - 2 * rim, h() - 2 * rim, 0.0, 360.0);
        // The cross is centred: at size 32 it runs from 10 to 21, with 10 pixels free on either
        // side.
        const int near = w() * 5 / 16;
        const int far = w() - 1 - near;
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_SQUARE, std::max(2, w() / 8));
        fl_line(x() + near, y() + near, x() + far, y() + far);
        fl_line(x() + far, y() + near, x() + near, y() + far);
        // The line style is shared by all drawing, so it goes back to the default for the next
        // widget.
        fl_line_style(0);
    }
};

// Wrapped text without FLTK's label markup.
class MessageText final : public Fl_Widget {
public:
    MessageText(int x, int y, int w, int h, const std::string& text) : Fl_Widget(x, y, w, h), text_(text) {
        clear_visible_focus();
    }

protected:
    void draw() override {
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        // The final 0 turns symbols off, so an @ is drawn as it stands. The measuring in StopBox
        // does the same, or the height would not match.
        fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP, nullptr, 0);
    }

private:
    std::string text_;
};

class StopBox final : public Fl_Double_Window {
public:
    StopBox(const std::string& caption, const std::string& text) : Fl_Double_Window(0, 0) {
        copy_label(caption.c_str());
        fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
        int textWidth = Scaled(kMaxTextWidth);
        int textHeight = 0;
        // textWidth goes in as the wrapping limit and comes back as the width used, so a short
        // text makes a narrow box.
        fl_measure(text.c_str(), textWidth, textHeight, 0);

        const int margin = Scaled(kMargin);
        const int iconSize = Scaled(kIconSize);
        // The lower of icon and text is centred on the other: at 96 dpi a text 14 high starts at
        // 12 + 9 = 21 beside the icon at 12.
        const int contentHeight = std::max(iconSize, textHeight);
        // The window is the open group here, so it adopts the new widgets and deletes them with
        // itself.
        new StopIcon(margin, margin + (contentHeight - iconSize) / 2, iconSize);
        const int textLeft = margin + iconSize + Scaled(kTextGap);
        new MessageText(textLeft, margin + (contentHeight - textHeight) / 2, textWidth, textHeight, text);

        const int buttonWidth = Scaled(kButtonWidth);
        // A very short text leaves the button to set the width: for 20 pixels of text, 56 + 20 +
        // 12 = 88 is less than 75 + 24 = 99.
        const int width = std::max(textLeft + textWidth + margin, buttonWidth + 2 * margin);
        const int buttonTop = margin + contentHeight + Scaled(kButtonGap);
        ok_ = new Fl_Button((width - buttonWidth) / 2, buttonTop, buttonWidth, Scaled(kButtonHeight), "OK");
        ok_->box(kButtonBox);
        ok_->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
        end();

        resizable(nullptr);  // so that sizing the window leaves the children in place
        size(width, buttonTop + ok_->h() + margin);
        size_range(w(), h(), w(), h());
        set_modal();
    }

    // Enter closes the box like its default button; Esc closes it through the
    // window's default callback.
    int handle(int event) override {
        // FLTK offers a key that no widget took as FL_KEYBOARD again as FL_SHORTCUT.
        const bool key = event == FL_KEYBOARD || event == FL_SHORTCUT;
        if (key && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
            hide();
            return 1;
        }
        return Fl_Double_Window::handle(event);
    }

    void ShowCentredOver(const Fl_Window* owner) {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        if (owner != nullptr) {
            left = owner->x();
            top = owner->y();
            width = owner->w();
            height = owner->h();
        } else {
            Fl::screen_xywh(left, top, width, height, 0);
        }
        position(left + (width - w()) / 2, top + (height - h()) / 2);
        show();
        ok_->take_focus();
    }

private:
    Fl_Button* ok_;
};

}  // namespace

void ShowStopBox(const std::string& caption, const std::string& text) {
    // Callbacks run while the box is open and may delete the widget; the tracker notices. It also
    // reports no widget when nothing had the focus.
    Fl_Widget_Tracker previousFocus(Fl::focus());
    StopBox box(caption, text);
    fl_beep(FL_BEEP_ERROR);
    // Looked up before the box is shown, since afterwards the box itself could be the first
    // window.
    box.ShowCentredOver(Fl::first_window());
    while (box.shown()) {
        Fl::wait();
    }
    if (previousFocus.exists()) {
        previousFocus.widget()->take_focus();
    }
}

}  // namespace ui::fltk
