#pragma once

#include <windows.h>

#include "ui/Scaling.h"

namespace ui::win32 {

// The font of the form and every control: MS Sans Serif, 8 pt.
class DialogFont {
public:
    explicit DialogFont(const Scaling& scaling);
    ~DialogFont() { DeleteObject(font_); }
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;

    HFONT handle() const { return font_; }

private:
    HFONT font_;
};

}  // namespace ui::win32
