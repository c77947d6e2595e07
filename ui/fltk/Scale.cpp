/*
 * Reads the desktop's resolution from the X resources once and keeps the resulting Scaling for the
 * rest of the run.
 */
#include "ui/fltk/Scale.h"

#include <X11/Xresource.h>

#include <FL/x.H>
#include <cstdlib>

namespace ui::fltk {

namespace {

// The Xft.dpi resource, or 0 when it is not set.
double ResourceDpi() {
    const char* resources = XResourceManagerString(fl_display);
    if (resources == nullptr) {
        return 0.0;
    }
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    double dpi = 0.0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
        // Converted before the database that owns the text is destroyed. Text that is not a number
        // gives 0, and ScreenScaling then falls back to kLayoutDpi.
        dpi = std::strtod(value.addr, nullptr);
    }
    XrmDestroyDatabase(database);
    return dpi;
}

}  // namespace

const Scaling& ScreenScaling() {
    static const Scaling scaling = [] {
        const double dpi = ResourceDpi();
        return Scaling(dpi > 0.0 ? dpi : Scaling::kLayoutDpi);
    }();
    return scaling;
}

}  // namespace ui::fltk
