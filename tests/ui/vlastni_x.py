"""An X server of a test's own, for the tests that run the program on a display (Xvfb)."""

import os
import subprocess
import sys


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
        print("FAILED: Xvfb did not start")
        sys.exit(1)
    return xvfb, ":" + display
