#!/usr/bin/env python3
"""What the real game sounds like: under Xvfb, with SDL's disk audio driver writing the output to a
file, a new town plays its music; after the options' music slider is pulled down to a tenth the
same music comes out about 20 dB softer, a sale rings over it, and with the interface slider at
zero (the music and the cats' voices too) the sale leaves the output silent.

    hear_the_game.py MOSSBROOK MOSSBROOK_PLAY

Between the runs the play driver moves the sliders on the same data folder, through the options
screen, as a player would.
"""
import array
import datetime
import math
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sell_and_reopen  # noqa: E402
from sell_and_reopen import (FIRST_DISH, FIRST_DISH_WAIT_S, CLOSE_TIMEOUT_S, ask_to_close, find_window,  # noqa: E402
                             begin, xdotool)

RATE, CHANNELS, SAMPLE_BYTES = 44100, 2, 2
# The music's level is compared over the same stretch of the first track, counted from its start,
# late enough that a start's credits and logo, over which the music plays softer, are over.
MUSIC_FROM_S, MUSIC_SECONDS = 25, 8
# Louder than this (dBFS, RMS) is music; the first track is written near -20.
MUSIC_FLOOR_DB = -45
# The music slider at a tenth takes 20 dB off; the drop is measured on two runs of the same track.
DROP_DB, DROP_TOLERANCE_DB = 20, 4
# A sale's sound lifts the half second after the click this much over the half second before it.
SALE_LIFT_DB = 6
SALE_WINDOW_S = 0.5
# On a loaded machine the game takes the click some frames late and its sound buffer runs ahead of
# the file, so the sale is looked for over the first seconds after the click.
SALE_SEARCH_S, SALE_SEARCH_STEP_S = 2.5, 0.1
# Onset: the first 10 ms louder than this. With every slider at zero no 10 ms is louder.
ONSET_DB = -60
# Three starts of the sanitizer build on a busy machine: the window may take a while each time.
sell_and_reopen.WINDOW_TIMEOUT_S = 240


def fail(why):
    print(f"hear_the_game: {why}", file=sys.stderr)
    sys.exit(1)


def level_db(samples):
    if not samples:
        return -120.0
    mean = sum(s * s for s in samples) / len(samples)
    return 10 * math.log10(mean / (32768.0 ** 2)) if mean > 0 else -120.0


def read_capture(path):
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return data


def frames(data, start_s, seconds):
    a = max(0, int(start_s * RATE)) * CHANNELS
    b = max(0, int((start_s + seconds) * RATE)) * CHANNELS
    return data[a:b]


def onset_s(data):
    step = RATE // 100
    for k in range(0, len(data) // CHANNELS - step, step):
        if level_db(data[k * CHANNELS:(k + step) * CHANNELS]) > ONSET_DB:
            return k / RATE
    fail("the capture is silent")


def play_run(game, folder, display, capture, sell):
    """Runs the game until the music has played a while; sells the first dish when asked. Answers
    where in the capture the click fell, in seconds (None without a sale)."""
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": capture}
    env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    log = open(os.path.join(folder, "game.log"), "w+")
    play = subprocess.Popen([game, "--data-dir", folder], env=env, stdout=log, stderr=log)
    clicked = None
    try:
        window = find_window(display, play, log)
        time.sleep(FIRST_DISH_WAIT_S)
        if sell:
            xdotool(display, "mousemove", "--window", str(window), str(FIRST_DISH[0]), str(FIRST_DISH[1]))
            clicked = os.path.getsize(capture) / (RATE * CHANNELS * SAMPLE_BYTES)
            xdotool(display, "click", "1")
        time.sleep(3)
        ask_to_close(display, window)
        play.wait(timeout=CLOSE_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        fail("the game did not close when its window was closed")
    finally:
        if play.poll() is None:
            play.kill()
            play.wait()
    if play.returncode != 0:
        log.seek(0)
        fail(f"the game exited with {play.returncode}:\n{log.read()[-2000:]}")
    return clicked


def move_sliders(driver, folder, drags):
    """Opens the options through the HUD and drags each named slider; the value lands where the
    pointer is let go, so a drag of -168 from the middle of the 420 wide groove leaves a tenth."""
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    # A later start opens on the logo; the HUD comes after it.
    script = "scene main\nuntil Spawn 30\nuntil set_mainUI/right/bt_option 60\nwait 1\ntap set_mainUI/right/bt_option\n"
    script += "until set_option/window/set_menu0/vol_bgm/slider 5\n"
    for name, dx, shown in drags:
        script += f"drag set_option/window/set_menu0/{name}/slider {dx} 0\nexpect text:\"{shown}\"\n"
    script += "tap set_option/window/frame/bt_close\nwait 2\n"
    done = subprocess.run([driver, "--data-dir", folder, "--date", now, "-"], input=script, text=True,
                          capture_output=True, timeout=300)
    if done.returncode != 0:
        fail(f"the sliders could not be moved:\n{done.stderr[-2000:]}")


def music_level(data):
    start = onset_s(data)
    return level_db(frames(data, start + MUSIC_FROM_S, MUSIC_SECONDS))


def sale_lift(data, clicked, delay=0.0):
    before = level_db(frames(data, clicked - SALE_WINDOW_S, SALE_WINDOW_S))
    after = level_db(frames(data, clicked + delay, SALE_WINDOW_S))
    return after - before


def loudest_sale_lift(data, clicked):
    steps = int(SALE_SEARCH_S / SALE_SEARCH_STEP_S)
    return max(sale_lift(data, clicked, k * SALE_SEARCH_STEP_S) for k in range(steps + 1))


def loudest_chunk_db(data, start_s, seconds):
    step = RATE // 100
    chunk = frames(data, start_s, seconds)
    return max((level_db(chunk[k:k + step * CHANNELS]) for k in range(0, len(chunk), step * CHANNELS)),
               default=-120.0)


def main():
    game, driver, folder, xvfb, display = begin("mossbrook-hear-")
    try:
        loud = os.path.join(folder, "loud.raw")
        play_run(game, folder, display, loud, sell=False)
        full = music_level(read_capture(loud))
        if full < MUSIC_FLOOR_DB:
            fail(f"no music: the first track comes out at {full:.1f} dB")
        move_sliders(driver, folder, [("vol_bgm", -168, "10%"), ("vol_sfx", -250, "0%")])
        soft = os.path.join(folder, "soft.raw")
        clicked = play_run(game, folder, display, soft, sell=True)
        data = read_capture(soft)
        drop = full - music_level(data)
        if abs(drop - DROP_DB) > DROP_TOLERANCE_DB:
            fail(f"with the music slider at a tenth the music is {drop:.1f} dB softer, not about {DROP_DB}")
        lift = loudest_sale_lift(data, clicked)
        if lift < SALE_LIFT_DB:
            fail(f"the sale is not heard: no half second after the click is more than {lift:.1f} dB louder")
        # The music and the cats go to zero too: their own swells, which a click taken late on a
        # loaded machine may fall beside, would otherwise read as a sale.
        move_sliders(driver, folder, [("vol_ui", -250, "0%"), ("vol_bgm", -250, "0%"), ("vol_cat", -250, "0%")])
        quiet = os.path.join(folder, "quiet.raw")
        clicked = play_run(game, folder, display, quiet, sell=True)
        loudest = loudest_chunk_db(read_capture(quiet), clicked - SALE_WINDOW_S, SALE_WINDOW_S + SALE_SEARCH_S)
        if loudest > ONSET_DB:
            fail(f"with every slider at zero the sale is heard at {loudest:.1f} dB")
        print(f"hear_the_game: music {full:.1f} dB, {drop:.1f} dB softer at a tenth; sale lift over it and silent")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
