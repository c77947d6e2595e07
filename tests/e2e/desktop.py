"""A virtual X display with no window manager, the program under test on it,
and the real input a user would give: pointer clicks, keys and the close box."""

import os
import shutil
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display as xdisplay, protocol

TIMEOUT = 20.0
WINE_ENV = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "wine.env")


def wine_environment(prefix):
    """What every Wine run is given, in the prefix named."""
    with open(WINE_ENV) as f:
        pairs = [line.strip().split("=", 1) for line in f if line[:1].isupper()]
    return dict(pairs, WINEPREFIX=prefix)


def wait_until(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class Display:
    """Xvfb on a free display number, at the given dpi for the X resources."""

    def __init__(self, dpi=96, width=1024, height=768):
        self.width, self.height = width, height
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-ac", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            self.name = ":" + numbers.readline().strip()
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root
        if dpi != 96:
            subprocess.run(["xrdb", "-nocpp", "-display", self.name, "-merge"],
                           input=f"Xft.dpi: {dpi}\n", text=True, check=True)

    def close(self):
        self.x.close()
        self.server.terminate()
        self.server.wait()

    def env(self):
        return dict(os.environ, DISPLAY=self.name)

    # Windows, found by their title among the root's children (no window manager).
    def title_of(self, window):
        for atom in (self.x.intern_atom("_NET_WM_NAME"), Xatom.WM_NAME):
            try:
                prop = window.get_full_property(atom, X.AnyPropertyType)
            except Exception:  # the window went away meanwhile
                return None
            if prop and prop.value:
                value = prop.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
        return None

    def windows_titled(self, title):
        found = []
        for window in self.root.query_tree().children:
            if self.title_of(window) == title:
                found.append(window)
        return found

    def viewable(self, title):
        for window in self.windows_titled(title):
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    return window
            except Exception:
                continue
        return None

    def wait_viewable(self, title):
        return wait_until(lambda: self.viewable(title), f"window {title!r}")

    def geometry(self, window):
        g = window.get_geometry()
        return g.x, g.y, g.width, g.height

    # Input through the XTEST extension, as a user's.
    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env(), check=True)

    def click(self, window, x, y):
        wx, wy, _, _ = self.geometry(window)
        self.xdotool("mousemove", str(wx + x), str(wy + y), "click", "1")
        time.sleep(0.15)

    def keys(self, *names):
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.08)

    def bind_keysyms(self, *names):
        """Puts keysyms that the virtual keyboard lacks on unused keys, before
        the program starts: xdotool would otherwise remap a key for each press,
        which a program reading the map meanwhile can miss."""
        first = self.x.display.info.min_keycode
        count = self.x.display.info.max_keycode - first + 1
        mapping = self.x.get_keyboard_mapping(first, count)
        unused = [first + i for i, syms in enumerate(mapping) if not any(syms)]
        for name, keycode in zip(names, unused):
            subprocess.run(["xmodmap", "-e", f"keycode {keycode} = {name} {name}"], env=self.env(), check=True)

    def give_focus(self, window):
        """The keyboard focus set on the window, as a window manager sets it."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()
        time.sleep(0.1)

    def clipboard_text(self):
        """What the clipboard's owner gives as UTF-8 text."""
        window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        clipboard = self.x.intern_atom("CLIPBOARD")
        utf8 = self.x.intern_atom("UTF8_STRING")
        target = self.x.intern_atom("QX_CLIPBOARD")
        window.convert_selection(clipboard, utf8, target, X.CurrentTime)
        self.x.flush()
        deadline = time.monotonic() + TIMEOUT
        try:
            while time.monotonic() < deadline:
                if not self.x.pending_events():
                    time.sleep(0.02)
                    continue
                event = self.x.next_event()
                if event.type == X.SelectionNotify and event.requestor == window:
                    if event.property == X.NONE:
                        return None
                    value = window.get_full_property(target, X.AnyPropertyType).value
                    return value.decode("utf-8") if isinstance(value, bytes) else str(value)
            raise AssertionError("timed out waiting for the clipboard")
        finally:
            window.destroy()
            self.x.flush()

    def close_box(self, window):
        """What a window manager sends when the user clicks the close box."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()

    def screenshot(self, path, window=None):
        args = ["import", "-display", self.name, "-window", "root"]
        if window is not None:
            x, y, w, h = self.geometry(window)
            args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        subprocess.run(args + [path], check=True)


class Picture:
    """A window's pixels, each as (red, green, blue)."""

    def __init__(self, window):
        g = window.get_geometry()
        self.width, self.height = g.width, g.height
        self.data = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data

    def __eq__(self, other):
        return self.data == other.data

    def blank(self):
        return self.data.count(self.data[:4]) * 4 == len(self.data)

    def at(self, x, y):
        i = (y * self.width + x) * 4  # 24-bit colour in 32 bits, blue first
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def points(self, bounds):
        left, top, width, height = bounds
        return [(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def ring(self, bounds):
        """The outermost pixels of the bounds."""
        left, top, width, height = bounds
        return [(x, y) for (x, y) in self.points(bounds)
                if x in (left, left + width - 1) or y in (top, top + height - 1)]


class Program:
    """The dialog started in a directory of its own; `runner` is the command
    that starts it (Wine for Setup.exe), as another user when `user` is set."""

    def __init__(self, display, program, runner=(), env=None, user=None, workdir=None):
        self.workdir = workdir or tempfile.mkdtemp(prefix="qx-e2e-")
        command = [*runner, program]
        if user is not None:
            command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
        self.process = subprocess.Popen(command, cwd=self.workdir, env=dict(display.env(), **(env or {})),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def path(self, name="setup.ini"):
        return os.path.join(self.workdir, name)

    def settings_bytes(self):
        with open(self.path(), "rb") as f:
            return f.read()

    def running(self):
        return self.process.poll() is None

    def wait_exit(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not exit")

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait()

    def remove_dir(self):
        shutil.rmtree(self.workdir, ignore_errors=True)
