"""An X server of a test's own, for the tests that run the program on a display (Xvfb), and the
way such a test ends: skipped (exit code 77, which CTest is told) or failed."""

import os
import subprocess
import sys

SKIP = 77


def skip(message):
    print("SKIPPED: " + message)
    sys.exit(SKIP)


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def start_xvfb():
    """Xvfb on a display number it picks itself, so that parallel runs never clash; the server's
    process and the display's name."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    if not display:
        xvfb.kill()
        fail("Xvfb did not start")
    return xvfb, ":" + display
