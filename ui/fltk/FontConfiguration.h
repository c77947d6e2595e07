#pragma once

namespace ui::fltk {

// Makes the user's font configuration the current one before the first font
// opens, loaded as fontconfig's own start-up loads it, less the scan of the
// configuration templates that no active file includes.
void LoadFontConfiguration();

}  // namespace ui::fltk
