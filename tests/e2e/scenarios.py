#!/usr/bin/python3
"""End-to-end scenarios of the dialog, the same for the Linux Setup and for
Setup.exe under Wine: real clicks and keys on a virtual display.

With --root, PROGRAM lies inside a Debian root and runs there as the
unprivileged user, through in-root; the display stays this machine's.

Usage: scenarios.py PROGRAM SCENARIO [--wine | --root ROOT] [--dpi DPI]
       scenarios.py --list [--wine]   (each scenario with its dpi, one a line)"""

import argparse
import errno
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

from desktop import Display, Picture, Program, wait_until, wine_environment

IN_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "in-root")

CAPTION = "QX Setup"
BOX_CAPTION = "Setup"
CLIENT = (179, 311)
NOBODY = 65534

DEFAULT = b"cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"

# Points inside the controls, in client pixels at 96 dpi.
OK_BUTTON = (92, 275)
ANTIALIASING = (24, 168)
# Bounds of controls at 96 dpi, as the window's layout places them.
CHECK_BOXES = {"DepthBuffer": (8, 112, 97, 17), "HardwareTL": (8, 136, 97, 17),
               "Antialiasing": (8, 160, 97, 17), "Audio": (8, 200, 97, 17)}
RADIO_GROUP = (8, 56, 145, 49)
COMBO_BOX = (8, 24, 145, 21)
SMALLEST_INDICATOR = 13


def lines(*values):
    return b"".join(str(v).encode() + b"\r\n" for v in values)


class Session:
    def __init__(self, args, dpi=96):
        self.args = args
        self.scale = dpi / 96
        self.display = Display(dpi=dpi)
        self.programs = []
        self.cleanups = []
        # Whom permission bits bind: as root, the unprivileged uid. In a root,
        # in-root runs every program as that uid itself.
        self.user = NOBODY if os.geteuid() == 0 else None

    def close(self):
        for program in self.programs:
            program.kill()
            program.remove_dir()
        for cleanup in reversed(self.cleanups):
            cleanup()
        if self.args.wine:
            # Wine's desktop process stays bound to the display it started on.
            wine = wine_environment(os.environ["WINEPREFIX"])
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, **wine))
        self.display.close()

    def fresh_dir(self):
        """A new directory that the program may write, inside the root if any."""
        inside = os.path.join(self.args.root, "tmp") if self.args.root else None
        path = tempfile.mkdtemp(prefix="qx-e2e-", dir=inside)
        if self.args.root:
            os.chmod(path, 0o755)
            self.give(path)
        return path

    def give(self, path):
        if self.user is not None:
            os.chown(path, self.user, self.user)

    def start(self, contents=None, workdir=None, user=None, program=None, env=None):
        """Starts the dialog in a fresh directory holding `contents` as setup.ini."""
        runner = ["wine"] if self.args.wine else [IN_ROOT, self.args.root] if self.args.root else []
        env = dict(env or {})
        if self.args.wine and "WINEPREFIX" not in env:
            env.update(wine_environment(os.environ["WINEPREFIX"]))
        workdir = workdir or self.fresh_dir()
        if contents is not None:
            with open(os.path.join(workdir, "setup.ini"), "wb") as f:
                f.write(contents)
            if self.args.root:
                self.give(os.path.join(workdir, "setup.ini"))
        started = Program(self.display, program or self.args.program, runner, env=env,
                          user=None if self.args.root else user, workdir=workdir)
        self.programs.append(started)
        return started

    def start_unprivileged(self, contents, mode):
        """Starts a copy of the program as a user whom setup.ini's `mode`
        binds (as root, the unprivileged uid), in a directory that user may
        write; under Wine in a prefix of that user's own."""
        as_user = ["setpriv", f"--reuid={self.user}", f"--regid={self.user}", "--clear-groups"] \
            if self.user else []
        area = self.fresh_dir()
        self.cleanups.append(lambda: shutil.rmtree(area, ignore_errors=True))
        os.chmod(area, 0o755)
        program = shutil.copy(self.args.program, area)
        os.chmod(program, 0o755)
        workdir = os.path.join(area, "work")
        os.mkdir(workdir)
        with open(os.path.join(workdir, "setup.ini"), "wb") as f:
            f.write(contents)
        os.chmod(os.path.join(workdir, "setup.ini"), mode)
        for path in (workdir, os.path.join(workdir, "setup.ini")):
            self.give(path)
        env = {}
        if self.args.wine:
            home = os.path.join(area, "home")
            os.mkdir(home)
            self.give(home)
            env = dict(wine_environment(os.path.join(home, "wine")), HOME=home)
            self.cleanups.append(
                lambda: subprocess.run([*as_user, "wineserver", "-k"], env=dict(os.environ, **env)))
            subprocess.run([*as_user, "wineboot", "-i"], env=dict(self.display.env(), **env), check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.start(workdir=workdir, user=self.user, program=program, env=env)

    def window(self):
        return self.display.wait_viewable(CAPTION)

    def client_origin(self, window):
        """The client area within the X window: all of it under a window
        manager's frame, inside the frame Wine draws itself without one."""
        _, _, width, height = self.display.geometry(window)
        border = (width - round(CLIENT[0] * self.scale)) // 2
        return border, height - round(CLIENT[1] * self.scale) - border

    def click(self, window, point):
        ox, oy = self.client_origin(window)
        self.display.click(window, ox + round(point[0] * self.scale), oy + round(point[1] * self.scale))

    def focus(self, window):
        """Puts the pointer on the window: with no window manager the keyboard
        follows it."""
        ox, oy = self.client_origin(window)
        x, y, _, _ = self.display.geometry(window)
        self.display.xdotool("mousemove", str(x + ox + 170 * self.scale), str(y + oy + 300 * self.scale))
        time.sleep(0.1)

    def dismiss_box(self):
        box = self.display.wait_viewable(BOX_CAPTION)
        x, y, w, h = self.display.geometry(box)
        self.display.xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        time.sleep(0.1)
        self.display.keys("Return")
        wait_until(lambda: self.display.viewable(BOX_CAPTION) is None, "the error box to close")


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def expect_bytes(program, expected):
    actual = program.settings_bytes()
    expect(actual == expected, f"setup.ini holds {actual!r}, expected {expected!r}")


def expect_exit_zero(program):
    code = program.wait_exit()
    expect(code == 0, f"exit code {code}")


def first_run(s):
    """No setup.ini: the default file is written; OK writes it back unchanged."""
    p = s.start()
    w = s.window()
    expect_bytes(p, DEFAULT)
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, DEFAULT)


def typical_run(s):
    """English picked with the arrow key, Antialiasing unchecked with the mouse."""
    p = s.start()
    w = s.window()
    s.focus(w)
    s.display.keys("Down")
    s.click(w, ANTIALIASING)
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, lines("eng", 1, 1, 1, 0, 1, 1))


def close_box_keeps_file(s):
    before = lines("eng", 0, 1, 0, 1, 0, 1) + b"trailing bytes"
    p = s.start(before)
    w = s.window()
    s.focus(w)
    s.display.keys("Up")
    s.click(w, ANTIALIASING)
    s.display.close_box(w)
    expect_exit_zero(p)
    expect_bytes(p, before)


def alt_f4_keeps_file(s):
    before = lines("cz", 0, 0, 0, 0, 0, 0)
    p = s.start(before)
    w = s.window()
    s.focus(w)
    s.display.keys("Down", "space")
    s.click(w, ANTIALIASING)
    s.focus(w)
    s.display.keys("alt+F4")
    expect_exit_zero(p)
    expect_bytes(p, before)


def tab_order(s):
    """Tab visits HardwareTL, Antialiasing, DepthBuffer, Audio after the combo
    box and the radio group (one stop, entered at 32-bit), then wraps."""
    p = s.start()
    w = s.window()
    s.focus(w)
    s.display.keys("Tab", "Tab", "space")   # HardwareTL
    s.display.keys("Tab", "space")          # Antialiasing
    s.display.keys("Tab", "space")          # DepthBuffer
    s.display.keys("Tab", "space")          # Audio
    s.display.keys("Tab", "Tab", "Up")      # around to the radio group: 16-bit
    s.display.keys("shift+Tab", "Down")     # back to the combo box: English
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, lines("eng", 0, 0, 0, 0, 0, 1))


def shift_tab_wraps(s):
    p = s.start()
    w = s.window()
    s.focus(w)
    s.display.keys("shift+Tab", "space")    # from the combo box back to Audio
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, lines("cz", 1, 1, 1, 1, 0, 1))


def tab_selects_no_colour_depth(s):
    """With no colour depth in the file, Tab and Shift+Tab through the radio
    group leave it unselected; an arrow key in it selects, wrapping round."""
    none = lines("cz", -1, 1, 1, 1, 1, 1)
    for keys, expected in (([*["Tab"] * 7, *["shift+Tab"] * 7], none),
                           (["Tab", "Down", "Down"], lines("cz", 0, 1, 1, 1, 1, 1))):  # 16-bit, 32-bit, 16-bit
        p = s.start(none)
        w = s.window()
        s.focus(w)
        s.display.keys(*keys)
        s.click(w, OK_BUTTON)
        expect_exit_zero(p)
        expect_bytes(p, expected)


def enter_and_escape_do_nothing(s):
    p = s.start()
    w = s.window()
    s.focus(w)
    s.display.keys("Return", "Escape", "Tab", "Return", "Escape", "Tab", "Return", "Escape")
    time.sleep(0.5)
    expect(p.running(), "Enter or Esc closed the window")
    expect(s.display.viewable(CAPTION) is not None, "the window is no longer shown")
    expect_bytes(p, DEFAULT)
    s.display.close_box(w)
    expect_exit_zero(p)
    expect_bytes(p, DEFAULT)


def load_error(s):
    """The box comes before the window; the window then shows its creation
    state, which OK writes."""
    p = s.start(b"cz\r\n1\r\nword\r\n")
    s.display.wait_viewable(BOX_CAPTION)
    expect(s.display.viewable(CAPTION) is None, "the window was shown before the error box")
    s.dismiss_box()
    w = s.window()
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, lines("cz", -1, 0, 0, 0, 0, 0))


def save_error(s):
    """OK on a read-only setup.ini."""
    before = lines("eng", 0, 1, 1, 1, 1, 1)
    p = s.start_unprivileged(before, 0o444)
    w = s.window()
    for _ in range(2):
        s.click(w, OK_BUTTON)
        s.dismiss_box()
        expect(p.running() and s.display.viewable(CAPTION) is not None, "the window closed")
    s.display.close_box(w)
    expect_exit_zero(p)
    expect_bytes(p, before)


def focus_back_after_error_box(s):
    """The focus on Audio, a save error, OK on the box: Audio has the focus
    again, so the space bar unchecks it, and the next OK saves that."""
    before = lines("eng", 0, 1, 1, 1, 1, 1)
    p = s.start_unprivileged(before, 0o444)
    w = s.window()
    s.focus(w)
    s.display.keys(*["Tab"] * 5)
    s.click(w, OK_BUTTON)
    s.dismiss_box()
    s.focus(w)
    s.display.keys("space")
    os.chmod(p.path(), 0o644)
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, lines("eng", 0, 1, 1, 1, 0, 1))


def expect_box_at_load_and_at_ok(s, p):
    """The error box comes before the window, and again on OK with the window
    kept open; the close box then ends the program."""
    s.display.wait_viewable(BOX_CAPTION)
    expect(s.display.viewable(CAPTION) is None, "the window was shown before the error box")
    s.dismiss_box()
    w = s.window()
    s.click(w, OK_BUTTON)
    s.dismiss_box()
    expect(p.running() and s.display.viewable(CAPTION) is not None, "the window closed")
    s.display.close_box(w)
    expect_exit_zero(p)


def unreadable_file(s):
    """A setup.ini its user may not read: the box comes before the window, and
    again on OK; the file is neither read nor replaced."""
    before = lines("eng", 0, 1, 1, 1, 1, 1)
    p = s.start_unprivileged(before, 0o000)
    expect_box_at_load_and_at_ok(s, p)
    mode = stat.S_IMODE(os.stat(p.path()).st_mode)
    expect(mode == 0, f"setup.ini's mode became {mode:o}")
    os.chmod(p.path(), 0o600)
    expect_bytes(p, before)


def fifo_settings_file(s):
    """A FIFO named setup.ini is reported as a directory would be, before the
    window and again on OK, and is never waited on or replaced."""
    workdir = s.fresh_dir()
    fifo = os.path.join(workdir, "setup.ini")
    os.mkfifo(fifo)
    p = s.start(workdir=workdir)
    expect_box_at_load_and_at_ok(s, p)
    expect(stat.S_ISFIFO(os.lstat(fifo).st_mode), "setup.ini is no longer a FIFO")
    expect(os.listdir(workdir) == ["setup.ini"], f"the directory holds {sorted(os.listdir(workdir))}")


def dead_keys_and_compose(s):
    """Dead keys and compose sequences type into the combo box's field; Česky,
    typed so, picks Czech."""
    s.display.bind_keysyms("dead_acute", "dead_caron", "Multi_key")
    p = s.start(lines("eng", 1, 1, 1, 1, 1, 1))
    w = s.window()
    s.focus(w)
    s.display.give_focus(w)
    s.display.keys("dead_acute", "e", "dead_caron", "shift+c", "Multi_key", "o", "slash")
    s.display.keys("Home", "shift+End", "ctrl+c")
    typed = s.display.clipboard_text()
    expect(typed == "éČø", f"the field holds {typed!r}, expected 'éČø'")
    s.display.keys("Home", "shift+End", "dead_caron", "shift+c", "e", "s", "k", "y")
    s.click(w, OK_BUTTON)
    expect_exit_zero(p)
    expect_bytes(p, lines("cz", 1, 1, 1, 1, 1, 1))


def is_being_read(fifo):
    """Whether a program has the named pipe open for reading. Only asked when
    none should: a reader found here reads an empty file."""
    try:
        os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
        return True
    except OSError as error:
        if error.errno != errno.ENXIO:
            raise
        return False


def serve_once(fifo, contents):
    """Waits for a reader of the named pipe and gives it the contents."""
    def opened():
        try:
            return os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
        except OSError as error:
            if error.errno != errno.ENXIO:
                raise
            return None
    fd = wait_until(opened, "the compose table to be opened")
    os.set_blocking(fd, True)
    with os.fdopen(fd, "wb") as writer:
        writer.write(contents.encode())


def compose_table_read_at_first_key(s):
    """The user's compose table (XCOMPOSEFILE, here a named pipe) is read at
    the first key press, not while the dialog starts, and not again when the
    drop-down list closes; its own sequences type beside the system's."""
    area = tempfile.mkdtemp(prefix="qx-e2e-compose-")
    table = os.path.join(area, "Compose")
    os.mkfifo(table)
    try:
        s.display.bind_keysyms("dead_acute", "Multi_key")
        p = s.start(lines("eng", 1, 1, 1, 1, 1, 1), env={"XCOMPOSEFILE": table})
        w = s.window()
        s.focus(w)
        s.display.give_focus(w)
        time.sleep(0.5)
        expect(not is_being_read(table), "the compose table was read while the dialog started")
        s.display.keys("Multi_key")
        serve_once(table, 'include "%L"\n<Multi_key> <q> <x> : "\u2713"\n')
        s.display.keys("q", "x", "dead_acute", "e")
        s.display.keys("F4")
        time.sleep(0.3)
        s.display.keys("Escape")
        time.sleep(0.5)
        expect(not is_being_read(table), "the compose table was read again when the list closed")
        s.display.keys("Home", "shift+End", "ctrl+c")
        typed = s.display.clipboard_text()
        expect(typed == "\u2713é", f"the field holds {typed!r}, expected '\u2713é'")
        s.display.close_box(w)
        expect_exit_zero(p)
    finally:
        shutil.rmtree(area, ignore_errors=True)


def settled_picture(window):
    """The map comes before the controls have all painted."""
    previous = Picture(window)
    for _ in range(40):
        time.sleep(0.25)
        current = Picture(window)
        if current == previous and not current.blank():
            return current
        previous = current
    raise AssertionError("the window kept changing")


def bluish(pixel):
    red, _, blue = pixel
    return blue - red > 80


def whitish(pixel):
    return min(pixel) > 225


def lit_indicator(picture, bounds, what):
    """The bounds of the accent-coloured indicator within a control's bounds."""
    lit = [point for point in picture.points(bounds) if bluish(picture.at(*point))]
    expect(lit, f"{what} shows no lit indicator")
    xs, ys = [x for x, _ in lit], [y for _, y in lit]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def expect_indicator_size(s, indicator, what):
    _, _, width, height = indicator
    smallest = round(SMALLEST_INDICATOR * s.scale)
    expect(width >= smallest and height >= smallest, f"{what}'s indicator is {width}x{height}, under {smallest}")
    expect(abs(width - height) <= 1, f"{what}'s indicator is {width}x{height}, not square")


def scaled(s, bounds):
    left, top, width, height = (round(v * s.scale) for v in (bounds[0], bounds[1],
                                                             bounds[0] + bounds[2], bounds[1] + bounds[3]))
    return left, top, width - left, height - top


def indicators(s):
    """Every box of a default setup.ini is checked and 32-bit selected: each
    lit indicator is large enough, square, and shows its tick or its dot."""
    s.start()
    picture = settled_picture(s.window())
    for name, bounds in CHECK_BOXES.items():
        indicator = lit_indicator(picture, scaled(s, bounds), name)
        expect_indicator_size(s, indicator, name)
        tick = [p for p in picture.points(indicator) if whitish(picture.at(*p))]
        expect(len(tick) >= 6 * s.scale * s.scale, f"{name}'s tick has only {len(tick)} pixels")
    dot = lit_indicator(picture, scaled(s, RADIO_GROUP), "32-bit")
    expect_indicator_size(s, dot, "32-bit")
    left, top, width, height = dot
    expect(whitish(picture.at(left + width // 2, top + height // 2)), "32-bit's indicator has no dot")


def focus_shows(s):
    """Moving the focus from the combo box to HardwareTL redraws the edges of
    both and of nothing else."""
    s.start()
    w = s.window()
    s.focus(w)
    before = settled_picture(w)
    s.display.keys("Tab", "Tab")
    after = settled_picture(w)
    for name, bounds in [("the combo box", COMBO_BOX), *CHECK_BOXES.items()]:
        ring = before.ring(scaled(s, bounds))
        changed = sum(before.at(*p) != after.at(*p) for p in ring)
        if name in ("the combo box", "HardwareTL"):
            expect(changed >= len(ring) // 5, f"the focus changed only {changed} edge pixels of {name}")
        else:
            expect(changed == 0, f"{name} changed with the focus elsewhere")


def size_and_centre(s):
    p = s.start()
    w = s.window()
    x, y, width, height = s.display.geometry(w)
    client = (round(CLIENT[0] * s.scale), round(CLIENT[1] * s.scale))
    ox, oy = s.client_origin(w)
    expect((width - 2 * ox, height - oy - ox) == client,
           f"client area {(width - 2 * ox, height - oy - ox)}, expected {client}")
    # Windows centres the whole window; when Wine leaves the frame to a window
    # manager, the X window is the client area, below the caption's height.
    caption = (0, 30 * s.scale) if s.args.wine and oy == 0 else (0, 0)
    expect(abs(2 * x + width - s.display.width) <= 2, f"window at x {x}, {width} wide, is not centred")
    off_centre = 2 * y + height - s.display.height
    expect(caption[0] - 2 <= off_centre <= caption[1] + 2, f"window at y {y}, {height} high, is not centred")
    s.display.close_box(w)
    expect_exit_zero(p)


SCENARIOS = {f.__name__: f for f in (first_run, typical_run, close_box_keeps_file, alt_f4_keeps_file, tab_order,
                                     shift_tab_wraps, tab_selects_no_colour_depth, enter_and_escape_do_nothing,
                                     load_error, save_error, focus_back_after_error_box, unreadable_file,
                                     fifo_settings_file, dead_keys_and_compose, compose_table_read_at_first_key,
                                     size_and_centre, indicators, focus_shows)}
# No FIFO can stand in a Windows folder; only the Linux program reads a compose
# table; Windows draws its controls itself.
LINUX_ONLY = {fifo_settings_file, compose_table_read_at_first_key, indicators, focus_shows}
# Each scenario runs at 96 dpi, these also at others.
MORE_DPIS = {size_and_centre: (192,), indicators: (192,), focus_shows: (192,)}


def listed(wine):
    """Each scenario for the system with each dpi it runs at."""
    for name, scenario in SCENARIOS.items():
        if not (wine and scenario in LINUX_ONLY):
            for dpi in (96, *MORE_DPIS.get(scenario, ())):
                yield name, dpi


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?")
    parser.add_argument("scenario", nargs="?", choices=sorted(SCENARIOS))
    parser.add_argument("--wine", action="store_true")
    parser.add_argument("--root", help="a Debian root that holds PROGRAM, to run it in")
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    if args.list:
        for name, dpi in listed(args.wine):
            print(name, dpi)
        return 0
    if args.program is None or args.scenario is None:
        parser.error("PROGRAM and SCENARIO are needed")
    if args.wine and SCENARIOS[args.scenario] in LINUX_ONLY:
        parser.error(f"{args.scenario} is not a scenario under Wine")
    if args.root and (args.wine or os.geteuid() != 0):
        parser.error("--root needs root, and a Linux program")
    args.program = os.path.abspath(args.program)
    args.root = args.root and os.path.abspath(args.root)
    session = Session(args, dpi=args.dpi)
    try:
        SCENARIOS[args.scenario](session)
    except AssertionError as error:
        shot = os.path.join(tempfile.gettempdir(), f"qx-e2e-{args.scenario}-failed.png")
        session.display.screenshot(shot)
        print(f"FAILED {args.scenario}: {error} (screen: {shot})")
        return 1
    finally:
        session.close()
    print(f"passed {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
