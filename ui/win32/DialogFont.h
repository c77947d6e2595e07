#pragma once

#include <utility>

#include <windows.h>

#include "ui/Scaling.h"

namespace ui::win32 {

// The font of the form and every control: Microsoft Sans Serif, the TrueType
// face made to MS Sans Serif's measures, 8 pt. MS Sans Serif itself is a
// bitmap font of a few sizes only, and its Western one has no Č.
class DialogFont {
public:
    explicit DialogFont(const Scaling& scaling);
    ~DialogFont();
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;
    // Moved into, it hands its old font to the one it came from, which deletes
    // it when it goes: once the windows have taken the new one.
    DialogFont(DialogFont&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}
    DialogFont& operator=(DialogFont&& other) noexcept {
        std::swap(font_, other.font_);
        return *this;
    }

    HFONT handle() const { return font_; }

private:
    HFONT font_;
};

}  // namespace ui::win32
