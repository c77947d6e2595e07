#pragma once

#include <windows.h>

#include "ui/win32/Scale.h"

namespace ui::win32 {

// The font of the form and every control: MS Sans Serif, 8 pt.
class DialogFont {
public:
    explicit DialogFont(const Scale& scale);
    ~DialogFont() { DeleteObject(font_); }
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;

    HFONT handle() const { return font_; }

private:
    HFONT font_;
};

}  // namespace ui::win32
