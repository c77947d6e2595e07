// Rests on FLTK 1.3.8's internals, as checked against its source at tag
// release-1.3.8 (src/Fl_x.cxx):
// - FLTK opens its input method with XOpenIM, when the display opens and
//   again after an EnterNotify or a DestroyNotify; the program is linked with
//   --wrap=XOpenIM, so those calls come here and fail, and FLTK warns once;
// - FLTK filters and decodes every key press with the input context in the
//   global fl_xim_ic, and sets it to null each time its own open fails.
// tests/e2e's compose_table_read_at_first_key fails when either stops holding.
#include "ui/fltk/DeferredInputMethod.h"

#include <FL/Fl.H>
#include <X11/Xresource.h>

#include <FL/x.H>

extern XIC fl_xim_ic;

extern "C" XIM __real_XOpenIM(Display* display, XrmDatabase database, char* name, char* className);

extern "C" char* __real_XSetLocaleModifiers(const char* modifiers);

extern "C" XIM __wrap_XOpenIM(Display*, XrmDatabase, char*, char*) { return nullptr; }

// FLTK sets the user's modifiers only for its own input method; setting them
// loads Xlib's locale database, which only an input method needs.
extern "C" char* __wrap_XSetLocaleModifiers(const char*) { return nullptr; }

namespace ui::fltk {

namespace {

// The open input method and a context for the window that last had a key.
struct InputMethod {
    XIM method = nullptr;
    XIC context = nullptr;
    Window window = 0;
};

InputMethod input;

// An input method server that exits takes its input method with it; the
// next key press looks for it again.
void Forget(XIM, XPointer, XPointer) {
    input = InputMethod{};
    fl_xim_ic = nullptr;
}

bool Open() {
    __real_XSetLocaleModifiers("");
    input.method = __real_XOpenIM(fl_display, nullptr, nullptr, nullptr);
    if (input.method == nullptr) {
        return false;
    }
    XIMCallback destroyed{nullptr, Forget};
    XSetIMValues(input.method, XNDestroyCallback, &destroyed, nullptr);
    return true;
}

// A context whose window is the one that has the keyboard; the input
// method's own window shows what is being composed.
void ContextFor(Window window) {
    if (input.context != nullptr && input.window == window) {
        return;
    }
    if (input.context != nullptr) {
        XDestroyIC(input.context);
    }
    input.context = XCreateIC(input.method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                              XNClientWindow, window, XNFocusWindow, window, nullptr);
    input.window = window;
    if (input.context != nullptr) {
        XSetICFocus(input.context);
    }
}

// Runs before FLTK sees each event.
int BeforeFltk(void* event, void*) {
    const XEvent& xevent = *static_cast<const XEvent*>(event);
    if (xevent.type == KeyPress && (input.method != nullptr || Open())) {
        ContextFor(xevent.xkey.window);
    }
    if (input.context != nullptr) {
        fl_xim_ic = input.context;
    }
    return 0;
}

void IgnoreWarning(const char*, ...) {}

}  // namespace

void OpenDisplayDeferringInputMethod() {
    const auto warning = Fl::warning;
    Fl::warning = IgnoreWarning;
    fl_open_display();
    Fl::warning = warning;
    Fl::add_system_handler(BeforeFltk, nullptr);
}

}  // namespace ui::fltk
