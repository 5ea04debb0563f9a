#!/usr/bin/env python3
"""The real program with no display to show its window on, as on a machine reached without one or
whose display server is not answering: it says so and ends, rather than playing on unseen.

    no_display.py MOSSBROOK
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sell_and_reopen import display_taken  # noqa: E402

# A start that fails is quick; a game that has fallen back to drawing nowhere never ends by itself.
END_WITHIN_S = 60


def unused_display():
    """A display number no server here listens on."""
    number = 900 + os.getpid() % 90
    while display_taken(number):
        number += 1
    return f":{number}"


def main():
    game = sys.argv[1]
    cases = [("a display that does not answer", {"DISPLAY": unused_display()}), ("no display named", {})]
    for name, display in cases:
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        env.update(display, SDL_AUDIODRIVER="dummy")
        env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        with tempfile.TemporaryDirectory(prefix="mossbrook-no-display-") as folder:
            try:
                run = subprocess.run([game, "--data-dir", folder], env=env, capture_output=True, text=True,
                                     timeout=END_WITHIN_S)
            except subprocess.TimeoutExpired:
                print(f"no_display: {name}: the game was still running after {END_WITHIN_S} s", file=sys.stderr)
                sys.exit(1)
        if run.returncode == 0 or "mossbrook: no display" not in run.stderr:
            print(f"no_display: {name}: ended with {run.returncode}, saying:\n{run.stderr[-2000:]}", file=sys.stderr)
            sys.exit(1)
        print(f"{name}: {run.stderr.strip().splitlines()[-1]}")


if __name__ == "__main__":
    main()
