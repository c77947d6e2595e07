#!/usr/bin/python3
"""Runs one command on a virtual display of its own and exits with its code;
for test programs that open windows themselves.

Usage: on_display.py [--wine] COMMAND [ARGUMENT...]"""

import os
import subprocess
import sys

from desktop import Display


def main():
    arguments = sys.argv[1:]
    wine = arguments[:1] == ["--wine"]
    command = arguments[1:] if wine else arguments
    display = Display()
    try:
        return subprocess.run(command, env=display.env()).returncode
    finally:
        if wine:
            # Wine's desktop process stays bound to the display it started on.
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEDEBUG="-all"))
        display.close()


if __name__ == "__main__":
    sys.exit(main())
