/* What both Linux floors share: reading setup.ini with stdio, the dialog's
 * window, and its layout drawn with plain Xlib; each floor draws the texts in
 * its own way. */
#pragma once

#include <X11/Xlib.h>

struct Settings {
    char language[16];
    int flags[6]; /* BitDepth, DepthBuffer, HardwareTL, Antialiasing, Audio, Sound */
};

struct Settings ReadSettings(void);

struct Painter {
    Display* display;
    Window window;
    GC gc;
    /* Draws a UTF-8 text with its top at y, with what `fonts` holds. */
    void (*text)(const struct Painter* painter, int x, int y, const char* utf8);
    const void* fonts;
};

/* The dialog's window, centred, named and listening for Expose, not yet mapped. */
Window CreateDialogWindow(Display* display);

/* Maps the window and paints the dialog at every last Expose, for ever. */
void RunDialog(const struct Painter* painter, const struct Settings* settings);
