/* The least a Linux program can do to show the settings dialog: plain Xlib, a
 * core font, setup.ini read with stdio. What the real one is measured against. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

enum { kWidth = 179, kHeight = 311, kMaxText = 64, kFontAscent = 11 };

/* Loaded without asking for its metrics, which for all of Unicode take 800 KB. */
static const char* const kFont = "-misc-fixed-medium-r-semicondensed--13-*-iso10646-1";

struct Settings {
    char language[16];
    int flags[6]; /* BitDepth, DepthBuffer, HardwareTL, Antialiasing, Audio, Sound */
};

struct Painter {
    Display* display;
    Window window;
    GC gc;
};

static struct Settings ReadSettings(void) {
    struct Settings settings = {"cz", {0}};
    FILE* file = fopen("setup.ini", "r");
    if (!file) return settings;
    if (fscanf(file, "%15s", settings.language) == 1)
        for (int i = 0; i < 6 && fscanf(file, "%d", &settings.flags[i]) == 1; ++i) {
        }
    fclose(file);
    return settings;
}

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

static void Box(const struct Painter* p, int x, int y, int width, int height) {
    XDrawRectangle(p->display, p->window, p->gc, x, y, (unsigned)width, (unsigned)height);
}

static void CheckBox(const struct Painter* p, int y, const char* label, int checked) {
    Box(p, 8, y + 2, 12, 12);
    if (checked) XFillRectangle(p->display, p->window, p->gc, 11, y + 5, 7, 7);
    Text(p, 26, y + 1, label);
}

static void Paint(const struct Painter* p, const struct Settings* s) {
    Text(p, 8, 8, "Jazyk / Language");
    Box(p, 8, 24, 145, 21);
    Text(p, 12, 28, strcmp(s->language, "eng") == 0 ? "English" : "\xC4\x8C" "esky");
    Box(p, 8, 62, 145, 43);
    Text(p, 14, 56, "BitDepth");
    const char* depths[] = {"16-bit", "32-bit"};
    for (int i = 0; i < 2; ++i) {
        const int y = 70 + 16 * i;
        XDrawArc(p->display, p->window, p->gc, 16, y + 2, 11, 11, 0, 360 * 64);
        if (s->flags[0] == i) XFillArc(p->display, p->window, p->gc, 19, y + 5, 6, 6, 0, 360 * 64);
        Text(p, 32, y + 1, depths[i]);
    }
    CheckBox(p, 112, "DepthBuffer", s->flags[1] == 1);
    CheckBox(p, 136, "HardwareTL", s->flags[2] == 1);
    CheckBox(p, 160, "Antialiasing", s->flags[3] == 1);
    CheckBox(p, 200, "Audio", s->flags[4] == 1);
    Box(p, 32, 264, 121, 22);
    Text(p, 85, 268, "OK");
}

int main(void) {
    const struct Settings settings = ReadSettings();
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const int left = (DisplayWidth(display, screen) - kWidth) / 2;
    const int top = (DisplayHeight(display, screen) - kHeight) / 2;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), left, top, kWidth,
                                              kHeight, 0, 0, 0xF0F0F0);
    XStoreName(display, window, "QX Setup");
    XSelectInput(display, window, ExposureMask);
    const GC gc = XCreateGC(display, window, 0, NULL);
    XSetFont(display, gc, XLoadFont(display, kFont));
    XSetForeground(display, gc, BlackPixel(display, screen));
    XSetBackground(display, gc, 0xF0F0F0);
    XMapWindow(display, window);
    const struct Painter painter = {display, window, gc};
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) Paint(&painter, &settings);
    }
}
