// How the Linux dialog looks: the colours of a current light desktop theme,
// all from one palette, and the box types FLTK draws the controls with.
#pragma once

#include <FL/Enumerations.H>

class Fl_Check_Button;
class Fl_Round_Button;

namespace ui::fltk {

// A push button; fl_down(kButtonBox) is its pressed look.
constexpr Fl_Boxtype kButtonBox = FL_FREE_BOXTYPE;
// A text field's frame, filled in the given colour, and the same with the focus.
constexpr auto kFieldBox = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 2);
constexpr auto kFocusedFieldBox = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 3);
// A dropped-down list.
constexpr auto kListBox = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 4);
// The frame around a group of controls.
constexpr auto kGroupFrame = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 5);

// Sets the palette and defines the theme's box types. Needs the display open.
void UseTheme();

// Gives a check box or a radio button the theme's indicator, 14 px at 96 dpi.
void UseThemeIndicator(Fl_Check_Button& box);
void UseThemeIndicator(Fl_Round_Button& button);

}  // namespace ui::fltk
