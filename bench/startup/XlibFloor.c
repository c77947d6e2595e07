/* The least a Linux program can do to show the settings dialog: plain Xlib, a
 * core font, setup.ini read with stdio. What the real one is measured against. */
#include <X11/Xlib.h>

#include "FloorDialog.h"

enum { kMaxText = 64, kFontAscent = 11 };

/* Loaded without asking for its metrics, which for all of Unicode take 800 KB. */
static const char* const kFont = "-misc-fixed-medium-r-semicondensed--13-*-iso10646-1";

/* The core font is addressed in UCS-2; the texts are UTF-8. */
static int ToUcs2(const char* utf8, XChar2b* out) {
    int count = 0;
    for (const unsigned char* p = (const unsigned char*)utf8; *p && count < kMaxText; ++count) {
        unsigned code = *p++;
        if (code >= 0xE0) {
            code = (code & 0x0F) << 12 | (p[0] & 0x3Fu) << 6 | (p[1] & 0x3Fu);
            p += 2;
        } else if (code >= 0xC0) {
            code = (code & 0x1F) << 6 | (*p++ & 0x3Fu);
        }
        out[count].byte1 = (unsigned char)(code >> 8);
        out[count].byte2 = (unsigned char)code;
    }
    return count;
}

static void Text(const struct Painter* p, int x, int y, const char* utf8) {
    XChar2b text[kMaxText];
    XDrawImageString16(p->display, p->window, p->gc, x, y + kFontAscent, text, ToUcs2(utf8, text));
}

int main(void) {
    const struct Settings settings = ReadSettings();
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window window = CreateDialogWindow(display);
    const GC gc = XCreateGC(display, window, 0, NULL);
    XSetFont(display, gc, XLoadFont(display, kFont));
    XSetForeground(display, gc, BlackPixel(display, screen));
    XSetBackground(display, gc, 0xF0F0F0);
    const struct Painter painter = {display, window, gc, Text, NULL};
    RunDialog(&painter, &settings);
}
