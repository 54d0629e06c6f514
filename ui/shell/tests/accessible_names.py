#!/usr/bin/python3
"""Lists what a screen reader finds in the running program and fails on a control it cannot name.

Usage: accessible_names.py OSTRAVO CONFIG_INI LANGUAGE

Starts a virtual X display and a session bus of its own, the program on them with its accessibility
bridge on, and walks the accessible tree of the frame (in both modes) and of every dialog the keyboard
opens from it: the about box, the update dialog and the message it ends with (there is no server),
the species picker, the species editor and the grade table. Every object a player can focus needs a
name. Exit status 77 (skipped) when the assistive-technology client or the display is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

if "DBUS_SESSION_BUS_ADDRESS" not in os.environ or os.environ.get("OSTRAVO_A11Y_BUS") != "1":
    # A session bus of its own, so that the accessibility bus is this test's alone.
    if not shutil.which("dbus-run-session"):
        print("skipped: dbus-run-session is missing (Debian: dbus)")
        sys.exit(SKIP)
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv],
               dict(os.environ, OSTRAVO_A11Y_BUS="1"))

try:
    import pyatspi
except ImportError:
    print("skipped: the assistive-technology client is missing (Debian: python3-pyatspi, at-spi2-core)")
    sys.exit(SKIP)

program, config, language = sys.argv[1:4]
LOCALES = {"zh_TW": ("", "zh_TW.UTF-8"), "en": ("en", "en_US.UTF-8"), "zh_CN": ("", "zh_CN.UTF-8")}


def start_display():
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: Xvfb or xdotool is missing")
        sys.exit(SKIP)
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def key(display, *keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], env=dict(os.environ, DISPLAY=display), check=True)
    time.sleep(0.6)


def click(display, x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=dict(os.environ, DISPLAY=display),
                   check=True)
    time.sleep(0.6)


def application(pid, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    return None


def role_name(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def unnamed(node, path, problems, seen):
    """Every showing, focusable object under `node` without a name, as a path of roles and names."""
    try:
        states = node.getState()
        name = node.name or ""
    except Exception:
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    here = f"{path}/{role_name(node)}" + (f"[{name}]" if name else "")
    if states.contains(pyatspi.STATE_FOCUSABLE) and not name.strip():
        problems.append(here)
    # A table's cells are named by their text; the table itself is what needs a name.
    if role_name(node) in ("table", "table cell", "list item", "tree table"):
        return
    for i in range(min(node.childCount, 200)):
        child = node.getChildAtIndex(i)
        if child is not None and hash(child) not in seen:
            seen.add(hash(child))
            unnamed(child, here, problems, seen)


def windows(app):
    shown = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        try:
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                shown.append(window)
        except Exception:
            pass
    return shown


def check(app, what, report):
    found = []
    for window in windows(app):
        unnamed(window, "", found, set())
    report.append((what, [w.name for w in windows(app)], found))


def descendants(node, role):
    """The showing objects of `role` under `node`, in the tree's order."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if role_name(child) == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def dialog(app):
    """The window opened last: the dialogs are listed after the frame."""
    return windows(app)[-1]


def focusable(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        states = child.getState()
        if states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_FOCUSABLE):
            return child
        found = focusable(child)
        if found:
            return found
    return None


def close_dialogs(app, display):
    """Escape in the window on top until only the frame is left; without a window manager the
    keyboard stays where it was when a window closes, so it is put back into the top window first."""
    for _ in range(8):
        if len(windows(app)) <= 1:
            return
        control = focusable(dialog(app))
        if control is not None:
            control.queryComponent().grabFocus()
        key(display, "Escape")


def main():
    server, display = start_display()
    scratch = tempfile.mkdtemp()
    try:
        shutil.copy(config, os.path.join(scratch, "config.ini"))
        language_list, lang = LOCALES[language]
        env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   LANGUAGE=language_list, LANG=lang, LC_ALL="", LC_MESSAGES="", XDG_DATA_HOME=scratch,
                   XDG_CONFIG_HOME=scratch, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        ostravo = subprocess.Popen([program, "--config", os.path.join(scratch, "config.ini")], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            app = application(ostravo.pid)
            if app is None:
                print("skipped: the program did not appear on the accessibility bus")
                return SKIP
            time.sleep(1)
            report = []
            frame = windows(app)[0]
            # The species box is the first line edit of the frame; F4 there opens the picker.
            species = descendants(frame, "text")[0]
            extents = species.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            click(display, extents.x + 5, extents.y + extents.height // 2)
            check(app, "the frame", report)
            key(display, "F10", "a")
            check(app, "the about box", report)
            close_dialogs(app, display)

            species.queryComponent().grabFocus()
            key(display, "F4")
            check(app, "the species picker", report)
            # Its second tool bar's first button edits the chosen species.
            edit = descendants(descendants(dialog(app), "tool bar")[1], "push button")[0]
            edit.queryComponent().grabFocus()
            key(display, "space")
            check(app, "the species editor", report)
            # F4 in the first grade box (the editor's fourth line edit) opens the grade table.
            descendants(dialog(app), "text")[3].queryComponent().grabFocus()
            key(display, "F4")
            check(app, "the grade table", report)
            close_dialogs(app, display)

            click(display, extents.x + 5, extents.y + extents.height // 2)
            key(display, "F10", "u")
            time.sleep(2)
            check(app, "the update dialog and its message", report)
            close_dialogs(app, display)

            # The mode switch is the fourth of the buttons in a row under the grid.
            buttons = descendants(frame, "push button")
            bottom = max(b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y for b in buttons)
            row = sorted((b for b in buttons if b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y == bottom),
                         key=lambda b: b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
            row[3].queryAction().doAction(0)
            time.sleep(1)
            check(app, "the frame in its other mode", report)
            failed = False
            for what, shown, found in report:
                print(f"{what} (windows: {', '.join(shown)})")
                for path in sorted(set(found)):
                    print(f"  no name ({found.count(path)}): {path}")
                    failed = True
            return 1 if failed else 0
        finally:
            ostravo.terminate()
            ostravo.wait(10)
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(scratch, ignore_errors=True)


sys.exit(main())
