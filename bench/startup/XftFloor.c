/* The settings dialog as a program that draws anti-aliased text must at least
 * do: plain Xlib, the dialog's texts drawn with Xft in the dialog's font, found
 * through fontconfig's normal start-up; setup.ini read with stdio. */
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

enum { kWidth = 179, kHeight = 311 };

static const char* const kFont = "DejaVu Sans:pixelsize=11";

struct Settings {
    char language[16];
    int flags[6]; /* BitDepth, DepthBuffer, HardwareTL, Antialiasing, Audio, Sound */
};

struct Painter {
    Display* display;
    Window window;
    GC gc;
    XftDraw* draw;
    XftFont* font;
    XftColor black;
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

static void Text(const struct Painter* p, int x, int y, const char* utf8) {
    XftDrawStringUtf8(p->draw, &p->black, p->font, x, y + p->font->ascent, (const FcChar8*)utf8,
                      (int)strlen(utf8));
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
    XSetForeground(display, gc, BlackPixel(display, screen));
    struct Painter painter = {display, window, gc, NULL, NULL, {0}};
    painter.font = XftFontOpenName(display, screen, kFont);
    if (!painter.font) return 1;
    Visual* visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);
    painter.draw = XftDrawCreate(display, window, visual, colormap);
    const XRenderColor black = {0, 0, 0, 0xFFFF};
    XftColorAllocValue(display, visual, colormap, &black, &painter.black);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) Paint(&painter, &settings);
    }
}
