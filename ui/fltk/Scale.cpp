#include "ui/fltk/Scale.h"

#include <X11/Xresource.h>

#include <FL/x.H>
#include <cmath>
#include <cstdlib>

namespace ui::fltk {

namespace {

constexpr double kLayoutDpi = 96.0;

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
        dpi = std::strtod(value.addr, nullptr);
    }
    XrmDestroyDatabase(database);
    return dpi;
}

}  // namespace

double DpiScale() {
    static const double scale = [] {
        const double dpi = ResourceDpi();
        return dpi > 0.0 ? dpi / kLayoutDpi : 1.0;
    }();
    return scale;
}

int Scaled(int pixels) { return static_cast<int>(std::lround(pixels * DpiScale())); }

Bounds Scaled(const Bounds& bounds) {
    const int left = Scaled(bounds.left);
    const int top = Scaled(bounds.top);
    return {left, top, Scaled(bounds.left + bounds.width) - left,
            Scaled(bounds.top + bounds.height) - top};
}

}  // namespace ui::fltk
