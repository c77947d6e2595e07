#pragma once

namespace ui::fltk {

// How many atoms were asked for one at a time on the display whose atoms were
// fetched together: each is a round trip the list missed.
int AtomsFetchedAlone();

}  // namespace ui::fltk
