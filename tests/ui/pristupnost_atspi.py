#!/usr/bin/env python3
"""The program as a screen reader sees it, through AT-SPI.

Usage: pristupnost_atspi.py PROGRAM GRAPH_FILE

Starts its own X server (Xvfb) and its own D-Bus session, runs the program with the graph file
under them, and then, as a screen reader would: finds the left pane by its name, reads its text,
presses "Celý Algoritmus" through the button's accessible action, and waits for the pane's text to
hold the run's report; then a step run. The text is also followed by the change events alone, as a
screen reader follows a pane, and must come out the same. Exits 77 (skipped) with a message
where the tools are not installed, 1 on a failure, 0 when all holds.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from vlastni_x import fail, skip, start_xvfb

PANE = "Množina finálně ohodnocených vrcholů"
TIMEOUT = 30  # seconds for each wait


def wait_for(what, check):
    """Polls check() until it gives something other than None, or fails after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        result = check()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.2)


def find(node, predicate, depth=0):
    """The first accessible object below node (node included) for which predicate holds."""
    if node is None or depth > 30:
        return None
    try:
        if predicate(node):
            return node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object that went away while it was being read
        return None
    for child in children:
        found = find(child, predicate, depth + 1)
        if found is not None:
            return found
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def check(program):
    import pyatspi
    from gi.repository import GLib

    pid = program.pid

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        if program.poll() is not None:
            fail("the program ended with code %d" % program.returncode)
        return None

    app = wait_for("the program on the accessibility bus", application)
    pane = wait_for("the pane '%s'" % PANE,
                    lambda: find(app, lambda a: a.name == PANE))
    role = pane.getRoleName()
    states = pane.getState()
    if (not states.contains(pyatspi.STATE_MULTI_LINE) or states.contains(pyatspi.STATE_EDITABLE)
            or not states.contains(pyatspi.STATE_READ_ONLY)):
        fail("the pane is not read-only multi-line text (its role: %s)" % role)

    # Before the run, the vertex list of the loaded graph.
    wait_for("the vertex list in the pane",
             lambda: True if "0 : Praha" in text_of(pane) else None)

    # A copy of the text kept by the change events alone, as a screen reader follows the pane.
    mirror = [text_of(pane)]

    def on_change(event):
        if event.source != pane:
            return
        start, length = event.detail1, event.detail2
        if start < 0 or start + (0 if event.type.endswith(":insert") else length) > len(mirror[0]):
            mirror[0] += "\n[a change outside the text: %s at %d, %d]" % (event.type, start, length)
        elif event.type.endswith(":insert"):
            mirror[0] = mirror[0][:start] + str(event.any_data) + mirror[0][start:]
        elif event.type.endswith(":delete"):
            mirror[0] = mirror[0][:start] + mirror[0][start + length:]

    pyatspi.Registry.registerEventListener(on_change, "object:text-changed")
    context = GLib.MainContext.default()

    def press(name):
        """Presses the button once it can be pressed: a disabled one offers no action."""
        def action():
            button = find(app, lambda a: a.name == name and a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            if button is None:
                return None
            actions = button.queryAction()
            return actions if actions.nActions > 0 else None
        wait_for("the button '%s' to be enabled" % name, action).doAction(0)

    def followed():
        """The events, seen through the main loop, have brought the copy to the pane's text."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            if mirror[0] == text_of(pane):
                return True
            time.sleep(0.05)
        return False

    # The whole run replaces the vertex list with the report.
    press("Celý Algoritmus")
    report = wait_for("the run's report in the pane",
                      lambda: text_of(pane) if "0: Praha" in text_of(pane) else None)
    if not report.startswith("0: Praha\nDélka nejkratší cesty: 0\n0\n"):
        fail("the pane's text starts %r" % report[:80])
    if not followed():
        fail("the change events do not give the report: %r" % mirror[0][:80])

    # A step run empties the pane; each step appends to it. A button's action clicks it a moment
    # later, so each press waits for what it does.
    def shows(what, present=True):
        return wait_for("'%s' %s the pane" % (what, "in" if present else "gone from"),
                        lambda: text_of(pane) if (what in text_of(pane)) == present else None)

    press("Po Krocích")
    shows("0: Praha", present=False)
    press(">>")
    shows("0: Praha")
    press(">>")
    steps = shows("11: Ústí nad Labem")
    if not followed():
        fail("the change events do not follow the steps: %r, not %r" % (mirror[0], steps))
    pyatspi.Registry.deregisterEventListener(on_change, "object:text-changed")
    if program.poll() is not None:
        fail("the program ended by itself with code %d" % program.returncode)
    print("The left pane (%s) reads %d characters after the run, %d after two steps" %
          (role, len(report), len(steps)))


def main():
    if len(sys.argv) != 3:
        fail("usage: pristupnost_atspi.py PROGRAM GRAPH_FILE")
    program, graph = sys.argv[1], os.path.abspath(sys.argv[2])

    if "DIJKSTRA_ATSPI_UVNITR" not in os.environ:
        missing = [tool for tool in ("dbus-run-session", "Xvfb") if shutil.which(tool) is None]
        if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
            missing.append("at-spi2-core")
        if missing:
            skip("not installed: " + ", ".join(missing))
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            skip("python3-pyatspi is not installed for " + sys.executable)
        # Everything from here on inside a D-Bus session of its own.
        env = dict(os.environ, DIJKSTRA_ATSPI_UVNITR="1")
        try:
            done = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv,
                                  env=env, timeout=4 * TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the test did not end in time")
        sys.exit(done.returncode)

    runtime = tempfile.mkdtemp(prefix="dijkstra-atspi-")
    os.chmod(runtime, 0o700)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    if "ASAN_OPTIONS" in env:
        # Under AddressSanitizer: libxkbcommon-x11, which only a real X display brings in, hands
        # strndup a buffer without a terminating zero, which the strict string checks report.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    os.environ.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    dijkstra = subprocess.Popen([program, graph], env=env)

    def too_long(*_):
        raise TimeoutError("the test took longer than %d s" % (3 * TIMEOUT))

    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(3 * TIMEOUT)
    try:
        check(dijkstra)
    except TimeoutError as error:
        fail(str(error))
    finally:
        signal.alarm(0)
        dijkstra.terminate()
        try:
            dijkstra.wait(10)
        except subprocess.TimeoutExpired:
            dijkstra.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
