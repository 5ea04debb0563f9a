#!/usr/bin/env python3
"""The real game in a real window: under Xvfb, a new town's first dish is sold by a mouse click,
the window is closed as a desktop closes it, and the next start finds the gold.

    sell_and_reopen.py MOSSBROOK MOSSBROOK_PLAY

The next start is the play driver on the same data folder, at the same moment, so that it can
read the gold off the counter.
"""
import ctypes
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

WINDOW_SIZE = (540, 960)
# The first dish of the row over the bottom bar, in window pixels from the top left.
FIRST_DISH = (45, 790)
# A new town starts with 100 gold, and its first soup sells for 802.
GOLD_AFTER_SALE = 902
# Real seconds: the window must come up and the first soup reach the row, even on a slow machine.
WINDOW_TIMEOUT_S = 90
FIRST_DISH_WAIT_S = 45
CLOSE_TIMEOUT_S = 60


def fail(why):
    print(f"sell_and_reopen: {why}", file=sys.stderr)
    sys.exit(1)


def xvfb_options():
    """The screen every window test's server offers. It never resets: by default a server resets when
    its last client leaves, and a client connecting meanwhile is refused, so a game starting just as a
    window search ended found no display (and, before it refused to, played on unseen)."""
    width, height = WINDOW_SIZE
    return ["-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"]


def display_taken(number):
    """Whether a server here already holds that display number, or its lock."""
    return os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock")


def start_xvfb():
    """A private X display; returns the process and its DISPLAY text."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), *xvfb_options()], pass_fds=[write],
                            stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 16).decode().strip()
    # The pipe stays open for as long as this script runs, in case the server writes to it again.
    xvfb.display_pipe = read
    if not number:
        fail("Xvfb did not start")
    return xvfb, f":{number}"


def xdotool(display, *words):
    return subprocess.run(["xdotool", *words], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True, timeout=WINDOW_TIMEOUT_S).stdout.strip()


def find_window(display, play, log):
    deadline = time.monotonic() + WINDOW_TIMEOUT_S
    while time.monotonic() < deadline:
        if play.poll() is not None:
            log.seek(0)
            fail(f"the game ended at once with {play.returncode}:\n{log.read()[-2000:]}")
        found = xdotool(display, "search", "--name", "Mossbrook").split()
        if found:
            return int(found[0])
        time.sleep(1)
    fail("the game's window did not come up")


def ask_to_close(display, window):
    """Sends the window the request a desktop sends when its close button is pressed."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        fail(f"cannot open display {display}")
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = window
    event.message.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def begin(folder_prefix):
    """The two programs named on the command line, a fresh data folder and a private display."""
    if len(sys.argv) != 3:
        fail("takes the paths of mossbrook and mossbrook-play")
    game, driver = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail(f"{tool} is not installed")
    folder = tempfile.mkdtemp(prefix=folder_prefix)
    xvfb, display = start_xvfb()
    return game, driver, folder, xvfb, display


def main():
    game, driver, folder, xvfb, display = begin("mossbrook-window-")
    play = None
    try:
        env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
        # The window system's libraries are unloaded before a sanitizer's leak check runs, so what
        # they keep cannot even be named; the leak check belongs to the headless tests.
        env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        # The game's log goes to a file: a pipe nobody reads would fill and stop the game.
        log = open(os.path.join(folder, "game.log"), "w+")
        play = subprocess.Popen([game, "--data-dir", folder], env=env, stdout=log, stderr=log)
        window = find_window(display, play, log)
        time.sleep(FIRST_DISH_WAIT_S)
        xdotool(display, "mousemove", "--window", str(window), str(FIRST_DISH[0]), str(FIRST_DISH[1]))
        xdotool(display, "click", "1")
        time.sleep(2)
        ask_to_close(display, window)
        try:
            play.wait(timeout=CLOSE_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            play.kill()
            fail("the game did not close when its window was closed")
        if play.returncode != 0:
            log.seek(0)
            fail(f"the game exited with {play.returncode}:\n{log.read()[-2000:]}")
        now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
        script = f'scene main\nuntil Spawn 30\nuntil text:"{GOLD_AFTER_SALE}" 5\n'
        check = subprocess.run([driver, "--data-dir", folder, "--date", now, "-"], input=script, text=True,
                               capture_output=True, timeout=300)
        if check.returncode != 0:
            fail(f"the next start did not find {GOLD_AFTER_SALE} gold:\n{check.stderr[-2000:]}")
    finally:
        if play and play.poll() is None:
            play.kill()
            play.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
