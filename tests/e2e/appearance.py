#!/usr/bin/python3
"""How the Linux dialog draws its controls, measured on a virtual display:
indicators large enough at every dpi, with their mark, and a focus that shows.

Usage: appearance.py PROGRAM CHECK [--dpi DPI]"""

import argparse
import os
import sys
import tempfile
import time

from Xlib import X

from scenarios import Session, expect

# Bounds of controls at 96 dpi, as the window's layout places them.
CHECK_BOXES = {"DepthBuffer": (8, 112, 97, 17), "HardwareTL": (8, 136, 97, 17),
               "Antialiasing": (8, 160, 97, 17), "Audio": (8, 200, 97, 17)}
RADIO_GROUP = (8, 56, 145, 49)
COMBO_BOX = (8, 24, 145, 21)
SMALLEST_INDICATOR = 13


class Picture:
    """The window's pixels as (red, green, blue)."""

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
        left, top, width, height = bounds
        return [(x, y) for (x, y) in self.points(bounds)
                if x in (left, left + width - 1) or y in (top, top + height - 1)]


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


CHECKS = {f.__name__: f for f in (indicators, focus_shows)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--dpi", type=int, default=96)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.wine = False
    session = Session(args, dpi=args.dpi)
    try:
        CHECKS[args.check](session)
    except AssertionError as error:
        shot = os.path.join(tempfile.gettempdir(), f"qx-e2e-{args.check}-failed.png")
        session.display.screenshot(shot)
        print(f"FAILED {args.check}: {error} (screen: {shot})")
        return 1
    finally:
        session.close()
    print(f"passed {args.check}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
