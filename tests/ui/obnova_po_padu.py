#!/usr/bin/env python3
"""No work lost when the program is killed: the recovery copy, from the outside.

Usage: obnova_po_padu.py PROGRAM [SCREENSHOT_FOLDER]

Under an X server of its own (Xvfb) and a home folder of its own, so that the user's settings and
state folder stay untouched: starts the program with a graph file, removes a vertex with a click
on "Odeber", waits for the recovery copy and kills the program with SIGKILL. A new start must ask
"Obnovit neuložený graf z ...?" naming the file; answered Yes, the graph comes back unsaved with
the file's path, so that "Konec s uložením" writes into that file exactly what the killed program
had, and the program ends with no copy left. With a folder given, screenshots of the question and
of the restored window go there. Exits 77 (skipped) where Xvfb or xdotool is missing, 1 on a
failure, 0 when all holds.
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from vlastni_x import fail, skip, start_xvfb

TIMEOUT = 30  # seconds for each wait
TITLE = "Dijkstruv algoritmus"

# Three towns, as a user's graph file; the program writes it back in its own number format.
GRAPH = (b"3 6\r\n100 100\r\nPraha\r\n300 100\r\nBrno\r\n200 300\r\nOstrava\r\n"
         b"0 1 2\r\n1 2 3\r\n0 2 10\r\n")

# Centres of buttons in the window's client area: "Odeber" in "Vrcholy" and "Konec s uložením".
ODEBER_VRCHOL = (865 + 75 + 32, 119 + 40 + 12)
KONEC_S_ULOZENIM = (865 + 24 + 48, 504 + 15 + 12)


def wait_for(what, check, program=None):
    """Polls check() until it gives something other than None, or fails after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        result = check()
        if result is not None:
            return result
        if program is not None and program.poll() is not None:
            fail("the program ended with code %d while waiting for %s"
                 % (program.returncode, what))
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.2)


class Display:
    def __init__(self, env):
        self.env = env

    def xdotool(self, *args):
        done = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True)
        return done.stdout.split() if done.returncode == 0 else []

    def window(self, title, program):
        """The visible window of that title."""
        return wait_for("a window '%s'" % title,
                        lambda: (self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title)
                                 or [None])[-1], program)

    def click(self, window, point):
        self.xdotool("mousemove", "--window", window, point[0], point[1])
        self.xdotool("click", "1")

    def key(self, window, key):
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", key)

    def screenshot(self, folder, name):
        if folder and shutil.which("import"):
            subprocess.run(["import", "-window", "root", os.path.join(folder, name)],
                           env=self.env, check=False)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check(program, home, env, screenshots):
    screen = Display(env)
    graph = os.path.join(home, "mesta.txt")
    with open(graph, "wb") as f:
        f.write(GRAPH)
    copies = os.path.join(env["XDG_DATA_HOME"], "Dijkstra", "obnova", "relace-*.txt")

    first = subprocess.Popen([program, graph], env=env)
    try:
        window = screen.window(TITLE, first)

        def edited():
            # The click does nothing until the file has opened and enabled the button; once it
            # has removed the vertex, the copy follows within a second or two.
            screen.click(window, ODEBER_VRCHOL)
            for _ in range(15):
                time.sleep(0.2)
                found = glob.glob(copies)
                if found:
                    return found[0]
            return None

        copy = wait_for("the recovery copy after the edit", edited, first)
        killed_with = read(copy)
        if killed_with == GRAPH or not killed_with.startswith(b"2 "):
            fail("the copy does not hold the edited graph: %r" % killed_with[:40])
        first.send_signal(signal.SIGKILL)
        first.wait(TIMEOUT)
    finally:
        if first.poll() is None:
            first.kill()
    if read(graph) != GRAPH:
        fail("the user's file changed before anything was saved")

    second = subprocess.Popen([program], env=env)
    try:
        question = screen.window("Obnovení", second)
        screen.screenshot(screenshots, "otazka-obnoveni.png")
        screen.key(question, "Return")  # Yes, the default
        wait_for("the restored copy to go", lambda: True if copy not in glob.glob(copies)
                 and glob.glob(copies) else None, second)
        window = screen.window(TITLE, second)
        screen.screenshot(screenshots, "obnoveny-graf.png")
        screen.click(window, KONEC_S_ULOZENIM)
        screen.key(screen.window("Uložení", second), "Return")  # Yes: saved, then the end
        code = second.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after 'Konec s uložením'")
    finally:
        if second.poll() is None:
            second.kill()
    if code != 0:
        fail("the restored program ended with code %d" % code)
    if read(graph) != killed_with:
        fail("'Konec s uložením' wrote %r, the killed program had %r"
             % (read(graph)[:60], killed_with[:60]))
    if glob.glob(copies):
        fail("a recovery copy is left after a clean end: %s" % glob.glob(copies))
    print("Restored after SIGKILL and saved into %s: %d bytes" % (graph, len(killed_with)))


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: obnova_po_padu.py PROGRAM [SCREENSHOT_FOLDER]")
    program = os.path.abspath(sys.argv[1])
    screenshots = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else None
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        skip("not installed: " + ", ".join(missing))

    home = tempfile.mkdtemp(prefix="dijkstra-obnova-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=runtime,
               LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    if "ASAN_OPTIONS" in env:
        # Under AddressSanitizer: libxkbcommon-x11, which only a real X display brings in, hands
        # strndup a buffer without a terminating zero, which the strict string checks report.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"

    def too_long(*_):
        raise TimeoutError("the test took longer than %d s" % (4 * TIMEOUT))

    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(4 * TIMEOUT)
    try:
        check(program, home, env, screenshots)
    except TimeoutError as error:
        fail(str(error))
    finally:
        signal.alarm(0)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
