#!/usr/bin/env python3
"""The real game killed at random moments: under Xvfb the program is started on a town (the prepared
`full`, or a new one), played as a monkey plays (taps all over the window, a held press, nothing at
all until the world sleeps, or the first seconds after hours away), and killed with SIGKILL at a
random moment. Then:

- the town loads: the play driver opens the stage on the same folder with no fault, and a prepared
  town still has all its places and cats;
- it is a state the game really had: the saved copy of the town is one the game wrote while it ran
  (watched in its preferences file all along), never an older one than the last seen and never a
  copy set aside as damaged;
- little is lost: while tapping, the saved copy is at most two seconds older than the kill; asleep,
  holding or just back from an absence, at most one world step. A copy older than that is no loss
  when the game had nothing unsaved: the town may have gone unchanged for seconds. To tell, the game
  is stopped (SIGSTOP) at the moment of the kill and then asked to close (SIGTERM, as a desktop
  closes it), which ends the frame it was in and writes whatever is unsaved; a closing copy equal to
  the one on disk at the kill means the kill lost nothing, however long ago the town last changed.
  Letting the game run on for seconds instead would count the world's later changes as lost.

    kill_at_random.py MOSSBROOK MOSSBROOK_PLAY [--rounds N] [--seed S] [--modes M,..] [--tapping-loss S]
                      [--parallel N]

With `--parallel N` that many rounds play at once, each on its own X display and in its own
folder; a round's checks run while the next round of its display plays. Each round draws its
mode, kill moment and taps from its own number and the seed, so a round plays the same however
many run beside it.

`./check` runs a short run of it (tests/CMakeLists.txt); the long runs and their figures are in
docs/performance.md.
"""
import argparse
import datetime
import hashlib
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window"))
from sell_and_reopen import WINDOW_SIZE, start_xvfb, xdotool  # noqa: E402

# Seconds of real time. Tapping loses at most what the backup's once-a-second policy and the frame
# that makes the backup hold back (the preferences writer starts on a backup at once), even with
# the software OpenGL drawing a frame in most of a second here; a world step is a minute of the world clock, and
# the step's own save lands within the same two seconds.
TAPPING_LOSS_S = 2.0
WORLD_STEP_S = 60.0
# How often the preferences file is read, and what a read may be late by.
POLL_S = 0.02
POLL_SLACK_S = 0.15
# The world sleeps after twelve quiet ticks of a second.
SLEEP_AFTER_S = 12.0
TAP_GAP_S = 0.25
# Real seconds: the window comes up, the driver loads the stage, even on a busy machine.
WINDOW_TIMEOUT_S = 90
CHECK_TIMEOUT_S = 300
ABSENCE_HOURS = 3
# Checks of one display's rounds that may run beside its play.
CHECKS_AT_ONCE = 4

# What each round does before the kill, and the longest it plays before the kill, in seconds.
MODES = {
    "tap": 10.0,
    "start": 2.5,
    "hold": 75.0,
    "sleep": 75.0,
    "absence": 6.0,
}
# Out of 200 rounds: most are taps, the long ones fewer.
MODE_WEIGHTS = {"tap": 10, "start": 3, "hold": 2, "sleep": 2, "absence": 3}
# Rounds that start a new town rather than the prepared one, in the modes that can.
NEW_TOWN_SHARE = 0.4
NEW_TOWN_MODES = ("tap", "start")


class Failed(Exception):
    """A round or the preparation failed; the run stops and says why."""


class NoWindow(Exception):
    """The game's window was not found in time; the round is counted but not judged."""


def fail(why):
    raise Failed(why)


def utc_text(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def run_driver(driver, folder, date, script):
    return subprocess.run([driver, "--data-dir", folder, "--date", date, "-"], input=script, text=True,
                          capture_output=True, timeout=CHECK_TIMEOUT_S)


def stage_stats(driver, folder):
    """Opens the stage on the folder with the driver; answers its stats, or fails the round."""
    now = utc_text(datetime.datetime.now(datetime.timezone.utc))
    run = run_driver(driver, folder, now, "scene main\nuntil Spawn 60\nstats\n")
    if run.returncode != 0:
        # The platform's own chatter is left out, so that the fault shows.
        return None, "\n".join(line for line in run.stderr.splitlines() if "DvLog" not in line)[-2000:]
    lines = [line for line in run.stdout.splitlines() if line.startswith("{")]
    return json.loads(lines[-1]), ""


def prepare_town(driver, folder, town, date):
    """A folder holding the prepared town as the driver leaves it, its clock at date."""
    run = run_driver(driver, folder, utc_text(date), f"given {town}\nwait 3\n")
    if run.returncode != 0:
        fail(f"the town {town} could not be prepared:\n{run.stderr[-2000:]}")


class BackupWatch:
    """Reads the town's backup out of the game's preferences file as often as it can, keeping each
    copy it sees (by digest) with the moment it first saw it."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "preferences.sqlite")
        self.seen = []  # (digest, first seen)
        self.last_read = 0.0
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.loop, daemon=True)

    def read(self):
        if not os.path.exists(self.path):
            return None
        connection = sqlite3.connect(f"file:{self.path}?mode=ro", uri=True, timeout=1)
        try:
            rows = connection.execute(
                "SELECT value FROM preferences WHERE key LIKE 'Local\\_%' ESCAPE '\\'").fetchall()
        except sqlite3.Error:
            return None
        finally:
            connection.close()
        if not rows:
            return None
        return hashlib.sha1("\n".join(sorted(row[0] for row in rows)).encode()).hexdigest()

    def note(self):
        digest = self.read()
        self.last_read = time.monotonic()
        if digest and (not self.seen or self.seen[-1][0] != digest):
            self.seen.append((digest, self.last_read))

    def loop(self):
        while not self.stop.is_set():
            self.note()
            time.sleep(POLL_S)

    def start(self):
        self.note()
        self.thread.start()

    def finish(self):
        self.stop.set()
        self.thread.join()


def give_up(process, log, why):
    """Ends the game this round started, then fails with the end of its log."""
    if process.poll() is None:
        process.kill()
        process.wait()
    log.seek(0)
    fail(f"{why}:\n{log.read()[-2000:]}")


def play_until_kill(game, folder, display, mode, delay, log, tapping_loss, rng):
    """Starts the game, plays the mode and kills it after delay seconds of play; answers the moment
    of the kill and the backup watch."""
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
    env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    watch = BackupWatch(folder)
    watch.start()
    process = subprocess.Popen([game, "--data-dir", folder], env=env, stdout=log, stderr=log)
    started = time.monotonic()
    if mode != "start":
        window = None
        while window is None and time.monotonic() - started < WINDOW_TIMEOUT_S:
            if process.poll() is not None:
                give_up(process, log, f"the game ended by itself with {process.returncode}")
            found = xdotool(display, "search", "--name", "Mossbrook").split()
            window = int(found[0]) if found else None
            time.sleep(0.1)
        if window is None:
            # Seen once in hundreds of rounds on a machine loaded three times over: the game plays
            # and saves, but its window is not found. Such a round is not judged, and is counted.
            process.kill()
            process.wait()
            raise NoWindow()
    width, height = WINDOW_SIZE
    end = time.monotonic() + delay
    if mode == "hold":
        xdotool(display, "mousemove", str(width // 2), str(height // 3), "mousedown", "1")
    while time.monotonic() < end:
        if mode == "tap":
            xdotool(display, "mousemove", str(rng.randrange(width)), str(rng.randrange(height)),
                    "click", "1")
        time.sleep(min(TAP_GAP_S, max(0.0, end - time.monotonic())))
    killed = time.monotonic()
    # Stopped first: the file is now what a kill at this moment leaves.
    process.send_signal(signal.SIGSTOP)
    watch.finish()
    watch.note()
    at_kill = list(watch.seen)
    unsaved = None
    if mode != "start" and age(at_kill, killed) > tapping_loss:
        # What the kill leaves is kept aside and put back once the game has closed on the folder.
        at_kill_folder = shutil.copytree(folder, folder + "-at-kill")
        unsaved = close_and_compare(process, watch, log)
        shutil.rmtree(folder)
        os.rename(at_kill_folder, folder)
    else:
        process.send_signal(signal.SIGKILL)
        process.wait()
    if mode == "hold":
        xdotool(display, "mouseup", "1")
    return killed, at_kill, unsaved


def age(seen, killed):
    """How much older than the kill the last copy seen is; nothing without one."""
    return max(0.0, killed - seen[-1][1] - POLL_SLACK_S) if seen else 0.0


def close_and_compare(process, watch, log):
    """Asks the stopped game to close and lets it go on until it has: it ends the frame the kill
    stopped and writes whatever it held unsaved. Answers whether that closing copy differs from the
    last one on disk at the kill, that is whether the kill lost anything."""
    last = watch.seen[-1][0] if watch.seen else None
    process.send_signal(signal.SIGTERM)
    process.send_signal(signal.SIGCONT)
    try:
        process.wait(timeout=CHECK_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        give_up(process, log, "the game did not close when asked to")
    watch.note()
    return watch.seen[-1][0] != last if watch.seen else False


def judge(mode, delay, killed, seen, unsaved, from_template, tapping_loss):
    """The seconds lost and a complaint, or none, from the copies the watch saw until the kill and
    whether the game held anything unsaved then (unknown when the copy was young enough). Only
    copies this run wrote count: until the first of them the game was still starting and nothing
    could be lost."""
    written = seen[1:] if from_template else seen
    bound = tapping_loss if mode == "tap" else WORLD_STEP_S + tapping_loss
    if not written:
        # Asleep or holding, the first copy may wait for the first world step: on a slow start the
        # window stands before the town has written anything.
        if mode in ("sleep", "hold") and delay > bound:
            return 0.0, f"nothing was saved in {delay:.1f} s of play"
        return 0.0, None
    loss = age(written, killed) if unsaved is not False else 0.0
    if mode != "start" and loss > bound:
        return loss, f"{loss:.2f} s lost, more than {bound:.1f} s"
    return loss, None


def start_displays(count):
    """Private X displays on numbers of their own: servers left to choose a free number while
    others start beside them were seen to pick the same one."""
    width, height = WINDOW_SIZE
    displays = []
    number = 300 + os.getpid() % 500
    while len(displays) < count:
        number += 1
        socket = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(socket) or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                                stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while xvfb.poll() is None and not os.path.exists(socket) and time.monotonic() < deadline:
            time.sleep(0.05)
        if xvfb.poll() is None and os.path.exists(socket):
            displays.append((xvfb, f":{number}"))
        elif xvfb.poll() is None:
            xvfb.terminate()
            xvfb.wait()
    return displays


class Run:
    """What the rounds share: the prepared towns, the tallies and whether a round has failed."""

    def __init__(self, args, root, baseline):
        self.args = args
        self.root = root
        self.baseline = baseline
        self.full = os.path.join(root, "full")
        self.away = os.path.join(root, "away")
        self.lock = threading.Lock()
        self.losses = {}
        self.late = []
        self.failure = None
        self.no_window = 0
        self.stopped = threading.Event()

    def fail(self, why):
        with self.lock:
            if self.failure is None:
                self.failure = why
        self.stopped.set()

    def play(self, number, display):
        """Plays round number up to its kill; answers what its checks need."""
        args = self.args
        modes = args.modes.split(",")
        rng = random.Random(f"{args.seed}-{number}")
        mode = rng.choices(modes, [MODE_WEIGHTS[m] for m in modes])[0]
        folder = os.path.join(self.root, f"round{number}")
        fresh = mode in NEW_TOWN_MODES and rng.random() < NEW_TOWN_SHARE
        if fresh:
            os.makedirs(folder)
        else:
            shutil.copytree(self.away if mode == "absence" else self.full, folder)
        shortest = SLEEP_AFTER_S if mode in ("sleep", "hold") else 0.2
        delay = rng.uniform(shortest, MODES[mode])
        with open(os.path.join(folder, "game.log"), "w+") as log:
            try:
                killed, seen, unsaved = play_until_kill(args.game, folder, display, mode, delay, log,
                                                        args.tapping_loss, rng)
            except Failed as failure:
                fail(f"round {number} ({mode}{', new town' if fresh else ''}, display {display}): {failure}")
            except NoWindow:
                with self.lock:
                    self.no_window += 1
                    print(f"round {number} ({mode}): no window within {WINDOW_TIMEOUT_S} s, not judged", flush=True)
                shutil.rmtree(folder, ignore_errors=True)
                return None
        return number, mode, fresh, delay, folder, killed, seen, unsaved

    def check(self, number, mode, fresh, delay, folder, killed, seen, unsaved):
        """Loads the killed town and judges the round."""
        args = self.args
        loss, complaint = judge(mode, delay, killed, seen, unsaved, not fresh, args.tapping_loss)
        too_late = complaint is not None and "lost" in complaint
        stats, why = stage_stats(args.driver, folder)
        baseline = self.baseline
        if stats is None:
            complaint, too_late = f"the town does not load:\n{why}", False
        elif not fresh and (stats["works"] < baseline["works"] or stats["cats"] < baseline["cats"]):
            complaint, too_late = f"the town came back with {stats['works']} places and {stats['cats']} cats", False
        elif os.path.isdir(os.path.join(folder, "set-aside")):
            complaint, too_late = "a copy of the town was set aside as damaged", False
        where = f"round {number} ({mode}{', new town' if fresh else ''}, killed after {delay:.2f} s)"
        if complaint and not too_late:
            fail(f"{where}: {complaint} (folder {folder})")
        quiet = f" (its copy {age(seen, killed):.2f} s old, nothing unsaved)" if unsaved is False else ""
        with self.lock:
            self.losses.setdefault(f"{mode}{' (new town)' if fresh else ''}", []).append(loss)
            if too_late:
                self.late.append(f"{where}: {complaint}")
            print(f"{where}: {loss:.2f} s lost{quiet}", flush=True)
        shutil.rmtree(folder, ignore_errors=True)

    def guarded(self, work, *values):
        try:
            work(*values)
        except Failed as failure:
            self.fail(str(failure))
        except Exception as error:  # a fault of the script itself stops the run as loudly
            self.fail(f"{type(error).__name__}: {error}")

    def lane(self, numbers, xvfb, display):
        """Plays its rounds one after another on its own display; each round's checks run beside
        the next rounds' play (the driver's load of a town mostly waits, so a few run at once)."""
        checking = []
        try:
            for number in numbers:
                if self.stopped.is_set():
                    break
                try:
                    played = self.play(number, display)
                except Failed as failure:
                    self.fail(str(failure))
                    break
                if played is None:
                    continue
                checking = [thread for thread in checking if thread.is_alive()]
                while len(checking) >= CHECKS_AT_ONCE:
                    checking.pop(0).join()
                thread = threading.Thread(target=self.guarded, args=(self.check, *played))
                thread.start()
                checking.append(thread)
        finally:
            for thread in checking:
                thread.join()
            xvfb.terminate()
            xvfb.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("driver")
    parser.add_argument("--rounds", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--modes", default=",".join(MODES))
    # A sanitizer build draws its frames several times slower than the game players run.
    parser.add_argument("--tapping-loss", type=float, default=TAPPING_LOSS_S,
                        help="seconds a kill while tapping may lose")
    parser.add_argument("--parallel", type=int, default=1, help="rounds played at once")
    args = parser.parse_args()
    try:
        passed = run(args)
    except Failed as failure:
        passed = False
        print(f"kill_at_random: {failure}", file=sys.stderr)
    sys.exit(0 if passed else 1)


def run(args):
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail(f"{tool} is not installed")
    root = tempfile.mkdtemp(prefix="mossbrook-kill-")
    passed = False
    now = datetime.datetime.now(datetime.timezone.utc)
    try:
        prepare_town(args.driver, os.path.join(root, "full"), "full", now)
        prepare_town(args.driver, os.path.join(root, "away"), "full", now - datetime.timedelta(hours=ABSENCE_HOURS))
        baseline, why = stage_stats(args.driver, shutil.copytree(os.path.join(root, "full"),
                                                                 os.path.join(root, "baseline")))
        if baseline is None:
            fail(f"the prepared town does not load:\n{why}")
        state = Run(args, root, baseline)
        lanes = max(1, args.parallel)
        displays = [start_xvfb() for _ in range(1)] if lanes == 1 else start_displays(lanes)
        threads = [threading.Thread(target=state.lane, args=(range(first, args.rounds + 1, lanes), *displays[first - 1]))
                   for first in range(1, lanes + 1)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        if state.failure:
            fail(state.failure)
        for mode, values in sorted(state.losses.items()):
            print(f"{mode}: {len(values)} kills, at most {max(values):.2f} s lost")
        if state.no_window:
            print(f"{state.no_window} rounds not judged: no window within {WINDOW_TIMEOUT_S} s")
        # A town that loads is checked to the end of the run; rounds that lost too much fail it then.
        if state.late:
            fail("\n".join(state.late))
        passed = True
    finally:
        # A failed round's folder stays to be looked at.
        if passed:
            shutil.rmtree(root, ignore_errors=True)
    return passed


if __name__ == "__main__":
    main()
