/*
 * Loads the settings, makes the dialog's window and redraws the whole dialog from those settings
 * when the server asks. Shapes are drawn here with the painter's GC, while texts go through its
 * callback, so callers can differ in how they draw text. A caller needs the window before it can
 * fill a Painter, and RunDialog then does not return.
 */
#include "FloorDialog.h"

#include <stdio.h>
#include <string.h>

enum { kWidth = 179, kHeight = 311 };

struct Settings ReadSettings(void) {
    struct Settings settings = {"cz", {0}};
    FILE* file = fopen("setup.ini", "r");
    if (!file) return settings;
    /* The width 15 leaves room for the terminating null in language[16]. Flags are read in order
       until six are in or one fails to parse; the rest stay 0. */
    if (fscanf(file, "%15s", settings.language) == 1)
        for (int i = 0; i < 6 && fscanf(file, "%d", &settings.flags[i]) == 1; ++i) {
        }
    fclose(file);
    return settings;
}

Window CreateDialogWindow(Display* display) {
    const int screen = DefaultScreen(display);
    const int left = (DisplayWidth(display, screen) - kWidth) / 2;
    const int top = (DisplayHeight(display, screen) - kHeight) / 2;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), left, top, kWidth,
                                              kHeight, 0, 0, 0xF0F0F0);
    XStoreName(display, window, "QX Setup");
    XSelectInput(display, window, ExposureMask);
    return window;
}

static void Box(const struct Painter* p, int x, int y, int width, int height) {
    XDrawRectangle(p->display, p->window, p->gc, x, y, (unsigned)width, (unsigned)height);
}

static void CheckBox(const struct Painter* p, int y, const char* label, int checked) {
    Box(p, 8, y + 2, 12, 12);
    /* The outline spans x 8 to 20 and the mark 11 to 17, leaving two clear pixels on each side. */
    if (checked) XFillRectangle(p->display, p->window, p->gc, 11, y + 5, 7, 7);
    p->text(p, 26, y + 1, label);
}

static void Paint(const struct Painter* p, const struct Settings* s) {
    p->text(p, 8, 8, "Jazyk / Language");
    Box(p, 8, 24, 145, 21);
    /* The literal is split because \x takes in every hex digit that follows, so the "e" would join
       \x8C. Any language but "eng" shows the Czech name. */
    p->text(p, 12, 28, strcmp(s->language, "eng") == 0 ? "English" : "\xC4\x8C" "esky");
    Box(p, 8, 62, 145, 43);
    p->text(p, 14, 56, "BitDepth");
    const char* depths[] = {"16-bit", "32-bit"};
    for (int i = 0; i < 2; ++i) {
        const int y = 70 + 16 * i;
        XDrawArc(p->display, p->window, p->gc, 16, y + 2, 11, 11, 0, 360 * 64);
        /* The flag is the row's index: 0 marks the row at y 70, 1 the one at 86, and other values
           mark neither. */
        if (s->flags[0] == i) XFillArc(p->display, p->window, p->gc, 19, y + 5, 6, 6, 0, 360 * 64);
        p->text(p, 32, y + 1, depths[i]);
    }
    CheckBox(p, 112, "DepthBuffer", s->flags[1] == 1);
    CheckBox(p, 136, "HardwareTL", s->flags[2] == 1);
    CheckBox(p, 160, "Antialiasing", s->flags[3] == 1);
    CheckBox(p, 200, "Audio", s->flags[4] == 1);
    Box(p, 32, 264, 121, 22);
    p->text(p, 85, 268, "OK");
}

void RunDialog(const struct Painter* painter, const struct Settings* settings) {
    XMapWindow(painter->display, painter->window);
    for (;;) {
        XEvent event;
        XNextEvent(painter->display, &event);
        /* The count tells how many Expose events still follow, so a run of them costs one full
           repaint. */
        if (event.type == Expose && event.xexpose.count == 0) Paint(painter, settings);
    }
}
