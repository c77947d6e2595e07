// The atoms FLTK 1.3.8 asks for one at a time as it opens the display and
// creates its windows (src/Fl_x.cxx at tag release-1.3.8), fetched in one
// round trip instead: the program is linked with --wrap=XInternAtom, so its
// calls come here. A name not listed still gets its atom, at a round trip.
#include "ui/fltk/AtomPrefetch.h"

#include <X11/Xlib.h>

#include <cstring>
#include <iterator>

extern "C" Atom __real_XInternAtom(Display* display, const char* name, Bool onlyIfExists);

namespace {

const char* const kNames[] = {"WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD",
    "TIMESTAMP", "PRIMARY_TIMESTAMP", "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter",
    "XdndTypeList", "XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus", "XdndActionCopy", "XdndFinished",
    "text/uri-list", "text/plain;charset=UTF-8", "text/plain;charset=utf-8", "text/plain", "TEXT",
    "COMPOUND_TEXT", "UTF8_STRING", "image/bmp", "image/png", "INCR", "_NET_WM_PID", "_NET_WM_NAME",
    "_NET_WM_ICON_NAME", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_FULLSCREEN_MONITORS", "_NET_WORKAREA", "_NET_WM_ICON", "_NET_ACTIVE_WINDOW",
    "_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_MENU"};

constexpr int kCount = static_cast<int>(std::size(kNames));
Display* fetchedFor = nullptr;
Atom atoms[kCount];
int fetchedAlone = 0;

}  // namespace

int ui::fltk::AtomsFetchedAlone() { return fetchedAlone; }

extern "C" Atom __wrap_XInternAtom(Display* display, const char* name, Bool onlyIfExists) {
    if (fetchedFor != display) {
        XInternAtoms(display, const_cast<char**>(kNames), kCount, False, atoms);
        fetchedFor = display;
    }
    for (int i = 0; i < kCount; ++i) {
        if (std::strcmp(kNames[i], name) == 0) {
            return atoms[i];
        }
    }
    ++fetchedAlone;
    return __real_XInternAtom(display, name, onlyIfExists);
}
