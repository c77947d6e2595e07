#include "ui/fltk/DialogFont.h"

#include <FL/Fl.H>

#include "ui/fltk/Scale.h"

namespace ui::fltk {

namespace {
constexpr int kPixelsAt96Dpi = 11;
}  // namespace

// Widgets take FL_HELVETICA at FL_NORMAL_SIZE unless told otherwise.
void UseDialogFont() {
    Fl::set_font(FL_HELVETICA, "DejaVu Sans");
    FL_NORMAL_SIZE = Scaled(kPixelsAt96Dpi);
}

}  // namespace ui::fltk
