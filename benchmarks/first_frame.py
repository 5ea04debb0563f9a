#!/usr/bin/env python3
"""How long a start takes to show something: the real program in a private Xvfb display, timed
from the moment it is started to the window showing the intro's ground, and to its first game
frame (the platform's logo over that ground). Each moment is read off the screen itself.

    first_frame.py MOSSBROOK [--runs N]

The first run starts on a fresh data folder (it writes the settings and preferences); the later
ones start on that folder again, as a player's usual start does. Exits non-zero when the median
first game frame comes later than half a second. Speed is measured here, never in a test: the
time depends on the machine's load, and the software renderer of a machine with no GPU compiles
its shaders while the first frame is drawn.
"""
import argparse
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "window"))
from sell_and_reopen import WINDOW_SIZE, start_xvfb  # noqa: E402

BOUND_S = 0.5
GIVE_UP_S = 20
# The intro's ground, and how far a pixel may stray from it and still be ground.
GROUND = (255, 248, 232)
GROUND_TOLERANCE = 4
# The platform's logo and its name, in window pixels from the top left: the band they are drawn in.
LOGO_BAND = (100, 370, 440, 570)
SAMPLE_STEP = 4
# So many sampled pixels of the band that are neither ground nor the empty screen make the logo.
LOGO_PIXELS = 40
ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The display's root window, read a band at a time."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = self.x11.XOpenDisplay(display.encode())
        if not self.connection:
            sys.exit(f"first_frame: cannot open display {display}")
        self.root = self.x11.XDefaultRootWindow(self.connection)

    def pixels(self, left, top, right, bottom):
        """The band's pixels as (red, green, blue), every SAMPLE_STEP-th in both directions."""
        image = self.x11.XGetImage(self.connection, self.root, left, top, right - left, bottom - top,
                                   ALL_PLANES, ZPIXMAP)
        found = []
        if not image:
            return found
        picture = image.contents
        step = picture.bits_per_pixel // 8
        for y in range(0, picture.height, SAMPLE_STEP):
            row = y * picture.bytes_per_line
            for x in range(0, picture.width, SAMPLE_STEP):
                at = row + x * step
                # 24-bit colour is blue, green, red in the low bytes, first.
                found.append((picture.data[at + 2], picture.data[at + 1], picture.data[at]))
        self.x11.XFree(picture.data)
        self.x11.XFree(image)
        return found

    def close(self):
        self.x11.XCloseDisplay(self.connection)


def is_ground(pixel):
    return all(abs(a - b) <= GROUND_TOLERANCE for a, b in zip(pixel, GROUND))


def one_start(game, folder, display, screen):
    """Seconds from the start to the ground on screen and to the logo on screen."""
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
    env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    started = time.monotonic()
    play = subprocess.Popen([game, "--data-dir", folder], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    ground_at = logo_at = None
    try:
        while logo_at is None and time.monotonic() - started < GIVE_UP_S:
            band = screen.pixels(*LOGO_BAND)
            now = time.monotonic() - started
            grounds = sum(1 for p in band if is_ground(p))
            if ground_at is None and grounds > len(band) // 2:
                ground_at = now
            drawn = sum(1 for p in band if not is_ground(p) and max(p) > 0)
            if ground_at is not None and drawn >= LOGO_PIXELS:
                logo_at = now
    finally:
        play.send_signal(signal.SIGTERM)
        play.wait(timeout=60)
    if logo_at is None:
        sys.exit("first_frame: the logo never came on screen")
    return ground_at, logo_at


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("first_frame: Xvfb is not installed")
    folder = tempfile.mkdtemp(prefix="mossbrook-first-frame-")
    xvfb, display = start_xvfb()
    screen = Screen(display)
    logos = []
    try:
        for run in range(args.runs):
            ground, logo = one_start(args.game, folder, display, screen)
            logos.append(logo)
            kind = "fresh folder" if run == 0 else "same folder"
            print(f"run {run + 1} ({kind}): ground {ground:.3f} s, first game frame {logo:.3f} s")
    finally:
        screen.close()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)
    median = statistics.median(logos)
    print(f"first game frame: median {median:.3f} s, {min(logos):.3f}-{max(logos):.3f} s; "
          f"load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores", flush=True)
    if median > BOUND_S:
        print(f"first_frame: the median first game frame is over {BOUND_S} s", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
