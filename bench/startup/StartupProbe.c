/* Starts a program and times, from its exec, when its top-level window is
 * mapped and when its first frame is drawn: the last damage of the first burst
 * of drawing that leaves more than a plain fill, followed by QUIET ms without
 * any. Then reads the program's peak memory and ends it. The pointer waits in
 * the screen's corner.
 *
 * Usage: startup_probe [-t TITLE] [-q QUIET_MS] [-s TERM] [-m SMAPS_COPY] [-l] -- PROGRAM [ARG...]
 * -t: the window to watch, by its title; -s TERM: end the program with SIGTERM
 * rather than SIGKILL (so that valgrind writes its profile); -m: keep a copy of
 * its memory map; -l: after the first frame, give the window the keyboard, drop
 * its list down with F4, close it with Escape, and time the next frame after
 * the list's window is unmapped.
 * Prints: mapped_ms drawn_ms peak_rss_kb damage_events (those up to the first
 * frame), and with -l close_to_frame_ms */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kGiveUpMs = 60000, kMaxWindows = 256, kListGiveUpMs = 10000 };

struct Options {
    const char* title;
    int quiet_ms;
    int signal;
    const char* smaps_copy;
    int drop_list;
    char** command;
};

struct Watched {
    Window window;
    Damage damage;
};

static double NowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

static void Fail(const char* why) {
    fprintf(stderr, "startup_probe: %s\n", why);
    exit(2);
}

/* Windows come and go while we look at them. */
static int IgnoreErrors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

static struct Options ParseOptions(int argc, char** argv) {
    struct Options options = {NULL, 250, SIGKILL, NULL, 0, NULL};
    int opt;
    while ((opt = getopt(argc, argv, "t:q:s:m:l")) != -1) {
        switch (opt) {
        case 't': options.title = optarg; break;
        case 'q': options.quiet_ms = atoi(optarg); break;
        case 's': options.signal = strcmp(optarg, "TERM") == 0 ? SIGTERM : SIGKILL; break;
        case 'm': options.smaps_copy = optarg; break;
        case 'l': options.drop_list = 1; break;
        default: Fail("bad option");
        }
    }
    if (optind >= argc) Fail("no program given");
    options.command = argv + optind;
    return options;
}

static int HasTitle(Display* display, Window window, const char* title) {
    if (!title) return 1;
    const Atom utf8_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom names[] = {utf8_name, XA_WM_NAME};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* value = NULL;
        if (XGetWindowProperty(display, window, names[i], 0, 256, False, AnyPropertyType, &type,
                               &format, &count, &after, &value) == Success && value) {
            const int same = strcmp((const char*)value, title) == 0;
            XFree(value);
            if (same) return 1;
        }
    }
    return 0;
}

/* A plain fill is what the server paints by itself: one colour throughout. */
static int ShowsMoreThanAFill(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 0;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                              (unsigned)attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long first = XGetPixel(image, 0, 0);
    int varied = 0;
    for (int y = 0; y < image->height && !varied; ++y)
        for (int x = 0; x < image->width && !varied; ++x)
            varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

static void CopyFile(const char* from, const char* to) {
    FILE* in = fopen(from, "r");
    FILE* out = fopen(to, "w");
    if (!in || !out) Fail("cannot copy the memory map");
    char block[4096];
    size_t count;
    while ((count = fread(block, 1, sizeof block, in)) > 0) fwrite(block, 1, count, out);
    fclose(in);
    fclose(out);
}

static long PeakRssKb(pid_t pid, const char* smaps_copy) {
    char path[64];
    char line[256];
    long peak = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (!status) return -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
    fclose(status);
    if (smaps_copy) {
        snprintf(path, sizeof path, "/proc/%d/smaps", (int)pid);
        CopyFile(path, smaps_copy);
    }
    return peak;
}

static Damage DamageOf(const struct Watched* watched, int count, Window window) {
    for (int i = 0; i < count; ++i)
        if (watched[i].window == window) return watched[i].damage;
    return None;
}

struct Timings {
    double mapped_ms;
    double drawn_ms;
    int damage_events;
    Window target;
    Damage damage;
};

/* Waits for events up to the given moment; false when it passed with none. */
static int NextEventBy(Display* display, double started, double until_ms, XEvent* event) {
    while (!XPending(display)) {
        const double left = until_ms - (NowMs() - started);
        if (left <= 0) return 0;
        struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, (int)left + 1);
    }
    XNextEvent(display, event);
    return 1;
}

static void PressKey(Display* display, KeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

/* The list drops down in a window of its own; once it has been drawn it is
 * closed, and the frame that follows is the last damage to the dialog's
 * window of the burst after the list's window is unmapped. Returns the
 * milliseconds from that unmap to that frame, or -1 on giving up. */
static double TimeListClose(Display* display, int damage_event, const struct Options* options,
                            const struct Timings* timings, double started) {
    XSetInputFocus(display, timings->target, RevertToParent, CurrentTime);
    PressKey(display, XK_F4);
    Window list = None;
    double closed = -1, drawn = -1;
    const double give_up = NowMs() - started + kListGiveUpMs;
    for (;;) {
        const double quiet_until = drawn >= 0 ? drawn + options->quiet_ms
                                 : list != None && closed < 0 ? NowMs() - started + options->quiet_ms
                                                              : give_up;
        XEvent event;
        if (!NextEventBy(display, started, quiet_until < give_up ? quiet_until : give_up, &event)) {
            if (drawn >= 0) return drawn - closed;
            if (list != None && closed < 0 && NowMs() - started < give_up) {
                PressKey(display, XK_Escape); /* the list has been drawn */
                continue;
            }
            return -1;
        }
        const double at = NowMs() - started;
        if (event.type == MapNotify && list == None && event.xmap.window != timings->target) {
            list = event.xmap.window;
        } else if (event.type == UnmapNotify && event.xunmap.window == list && closed < 0) {
            closed = at;
        } else if (event.type == damage_event + XDamageNotify &&
                   ((const XDamageNotifyEvent*)&event)->drawable == timings->target) {
            XDamageSubtract(display, timings->damage, None, None);
            if (closed >= 0) drawn = at;
        }
    }
}

/* Follows the windows from their creation: a damage record made only at the
 * map could miss the first drawing. Returns with drawn_ms < 0 on giving up. */
static struct Timings WatchUntilDrawn(Display* display, int damage_event, const struct Options* options,
                                      double started) {
    struct Watched watched[kMaxWindows];
    int watched_count = 0;
    Window target = None;
    struct Timings timings = {-1, -1, 0, None, None};
    int drawn = 0;
    for (;;) {
        const double now = NowMs() - started;
        if (drawn && now - timings.drawn_ms >= options->quiet_ms) {
            timings.target = target;
            timings.damage = DamageOf(watched, watched_count, target);
            return timings;
        }
        if (now > kGiveUpMs) return (struct Timings){timings.mapped_ms, -1, timings.damage_events, None, None};
        if (!XPending(display)) {
            struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, drawn ? (int)(options->quiet_ms - (now - timings.drawn_ms)) + 1 : 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double at = NowMs() - started;
        if (event.type == CreateNotify && watched_count < kMaxWindows) {
            const Window window = event.xcreatewindow.window;
            watched[watched_count++] =
                (struct Watched){window, XDamageCreate(display, window, XDamageReportNonEmpty)};
        } else if (event.type == MapNotify && target == None &&
                   HasTitle(display, event.xmap.window, options->title)) {
            target = event.xmap.window;
            timings.mapped_ms = at;
        } else if (event.type == damage_event + XDamageNotify &&
                   ((const XDamageNotifyEvent*)&event)->drawable == target) {
            XDamageSubtract(display, DamageOf(watched, watched_count, target), None, None);
            if (!drawn) drawn = ShowsMoreThanAFill(display, target);
            timings.drawn_ms = at;
            ++timings.damage_events;
        }
    }
}

int main(int argc, char** argv) {
    const struct Options options = ParseOptions(argc, argv);
    Display* display = XOpenDisplay(NULL);
    if (!display) Fail("cannot open the display");
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) Fail("no DAMAGE extension");
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    /* Every program starts with the pointer in the screen's corner, off its
     * window. At the centre, where the server puts it, it lies on one of
     * Setup.exe's check boxes, which Wine redraws as hovered a hover-timer tick
     * after the map: a reply to the pointer, not start-up, and one that the
     * floors, with no control there, never make. */
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
    XSync(display, False);

    pid_t pid;
    const double started = NowMs();
    if (posix_spawnp(&pid, options.command[0], NULL, NULL, options.command, environ) != 0)
        Fail("cannot start the program");
    const struct Timings timings = WatchUntilDrawn(display, damage_event, &options, started);
    const long peak_kb = PeakRssKb(pid, options.smaps_copy);
    const double list_close_ms =
        options.drop_list && timings.drawn_ms >= 0 ? TimeListClose(display, damage_event, &options, &timings, started) : 0;
    kill(pid, options.signal);
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timings.drawn_ms < 0) Fail("no window drawn in time");
    if (list_close_ms < 0) Fail("the list did not drop down and close in time");
    printf("%.2f %.2f %ld %d", timings.mapped_ms, timings.drawn_ms, peak_kb, timings.damage_events);
    if (options.drop_list) printf(" %.2f", list_close_ms);
    printf("\n");
    return 0;
}
