/* The settings dialog as a program that draws anti-aliased text must at least
 * do: plain Xlib, the dialog's texts drawn with Xft in the dialog's font, found
 * through fontconfig's normal start-up; setup.ini read with stdio. */
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <string.h>

#include "FloorDialog.h"

static const char* const kFont = "DejaVu Sans:pixelsize=11";

struct Fonts {
    XftDraw* draw;
    XftFont* font;
    XftColor black;
};

static void Text(const struct Painter* p, int x, int y, const char* utf8) {
    const struct Fonts* f = p->fonts;
    XftDrawStringUtf8(f->draw, &f->black, f->font, x, y + f->font->ascent, (const FcChar8*)utf8,
                      (int)strlen(utf8));
}

int main(void) {
    const struct Settings settings = ReadSettings();
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window window = CreateDialogWindow(display);
    const GC gc = XCreateGC(display, window, 0, NULL);
    XSetForeground(display, gc, BlackPixel(display, screen));
    struct Fonts fonts = {NULL, XftFontOpenName(display, screen, kFont), {0}};
    if (!fonts.font) return 1;
    Visual* visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);
    fonts.draw = XftDrawCreate(display, window, visual, colormap);
    const XRenderColor black = {0, 0, 0, 0xFFFF};
    XftColorAllocValue(display, visual, colormap, &black, &fonts.black);
    const struct Painter painter = {display, window, gc, Text, &fonts};
    RunDialog(&painter, &settings);
}
