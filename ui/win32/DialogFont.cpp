/*
 * Creates the dialog's GDI font at a given scaling, or throws, and deletes it with the object.
 */
#include "ui/win32/DialogFont.h"

#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

namespace {

// A negative height is the character height, without internal leading.
constexpr int kCharacterHeight = -11;

}  // namespace

DialogFont::DialogFont(const Scaling& scaling)
    : font_(CreateFontW(scaling(kCharacterHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"Microsoft Sans Serif")) {
    if (font_ == nullptr) {
        ThrowWindowSystemError("CreateFontW");
    }
}

DialogFont::~DialogFont() {
    // Null once another DialogFont has been constructed by moving from this one, which then owns
    // the font.
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

}  // namespace ui::win32
