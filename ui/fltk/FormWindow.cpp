#include "ui/fltk/FormWindow.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <algorithm>

#include "ui/fltk/PeerFactory.h"
#include "ui/fltk/Scale.h"

namespace ui::fltk {

FormWindow::FormWindow(Form& form, const Dispatcher& dispatch)
    : Fl_Double_Window(Scaled(form.clientWidth()), Scaled(form.clientHeight())), form_(form) {
    copy_label(form.caption().c_str());
    PeerFactory factory(dispatch);
    for (Control* control : form.controls()) {
        controls_.push_back(&factory.Create(*control));
    }
    end();
    size_range(w(), h(), w(), h());
    // The close box and the window manager's close command run no handler.
    callback([](Fl_Widget* window, void*) { static_cast<FormWindow*>(window)->form_.Close(); });
    form_.AttachPeer(this);
}

FormWindow::~FormWindow() { form_.AttachPeer(nullptr); }

void FormWindow::ShowCentred() {
    int screenLeft = 0;
    int screenTop = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    Fl::screen_xywh(screenLeft, screenTop, screenWidth, screenHeight, 0);
    position(screenLeft + (screenWidth - w()) / 2, screenTop + (screenHeight - h()) / 2);
    show();
    OfferOnlyMoveAndClose();
    MoveFocus(1);
}

// Keys that no control used end here: Tab and Shift+Tab move the focus, and
// Alt+F4 closes when no window manager took it. The dialog has no default or
// cancel button, no shortcuts and no arrow-key navigation.
int FormWindow::handle(int event) {
    if (event != FL_KEYBOARD && event != FL_SHORTCUT) {
        return Fl_Double_Window::handle(event);
    }
    const int key = Fl::event_key();
    if (key == FL_Tab && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
        MoveFocus(Fl::event_state(FL_SHIFT) ? -1 : 1);
    } else if (key == FL_F + 4 && Fl::event_state(FL_ALT)) {
        form_.Close();
    }
    return 1;
}

void FormWindow::Close() { hide(); }

// FLTK's Motif hints for a fixed-size window still offer minimising, and as
// "all but" they are lost on window managers that read only a plain list.
// Some window managers go by the decorations alone.
void FormWindow::OfferOnlyMoveAndClose() {
    constexpr long kFunctionsField = 1;
    constexpr long kDecorationsField = 2;
    constexpr long kMove = 4;
    constexpr long kClose = 32;
    constexpr long kBorder = 2;
    constexpr long kTitle = 8;
    constexpr long kMenu = 16;
    long hints[5] = {kFunctionsField | kDecorationsField, kMove | kClose, kBorder | kTitle | kMenu, 0, 0};
    const Atom property = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(fl_display, fl_xid(this), property, property, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
}

void FormWindow::MoveFocus(int step) {
    const std::vector<Control*> stops = form_.TabStops();
    if (stops.empty()) {
        return;
    }
    const int count = static_cast<int>(stops.size());
    const auto focused = std::find_if(stops.begin(), stops.end(),
                                      [this](const Control* stop) { return NativeOf(*stop).HasFocus(); });
    const int next = focused == stops.end() ? (step > 0 ? 0 : count - 1)
                                            : (static_cast<int>(focused - stops.begin()) + step + count) % count;
    NativeOf(*stops[static_cast<size_t>(next)]).Focus();
}

NativeControl& FormWindow::NativeOf(const Control& control) const {
    return **std::find_if(controls_.begin(), controls_.end(),
                          [&control](const NativeControl* native) { return &native->control() == &control; });
}

}  // namespace ui::fltk
