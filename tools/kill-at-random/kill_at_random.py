#!/usr/bin/env python3
"""The real game killed at random moments: under Xvfb the program is started on a town (the prepared
`full`, or a new one), played as a monkey plays (taps all over the window, a held press, nothing at
all until the world sleeps, or the first seconds after hours away), and killed with SIGKILL at a
random moment (on the prepared town, counted from its first copy of the run when the monkey taps,
holds or waits for sleep, from the window otherwise). Then:

- the town loads: the play driver opens the stage on the same folder with no fault, and a prepared
  town still has all its places and cats;
- it is a state the game really had: the saved copy of the town is one the game wrote while it ran
  (watched in its preferences file all along), never an older one than the last seen and never a
  copy set aside as damaged;
- little is lost: at most two seconds of play, whatever the monkey did. A copy older than that is
  no loss when the game had nothing unsaved: the town may have gone unchanged for seconds. To tell,
  the game is stopped (SIGSTOP) at the moment of the kill and then asked to close (SIGTERM, as a
  desktop closes it), which ends the frame it was in and writes whatever is unsaved. The closing
  copy is compared with the one on disk at the kill part by part (a part is what the game saves
  under one key: the gold, the cats, the places), leaving out the time of writing that heads every
  copy: the parts that differ are what the kill lost, and none means it lost nothing, however long
  ago the town last changed. As a change may have come just after the last copy, the copy's whole
  age counts as lost when any part differs. Letting the game run on for seconds instead would count
  the world's later changes as lost. A kill before the game wrote a copy of its own is counted
  apart: the game was still starting.

    kill_at_random.py MOSSBROOK MOSSBROOK_PLAY [--rounds N] [--first N] [--only N,..] [--seed S]
                      [--modes M,..] [--tapping-loss S] [--parallel N] [--stall S] [--nice N]

With `--parallel N` that many rounds play at once, each on its own X display and in its own
folder, each display taking the next round from one queue; a round's checks run while the next
round of its display plays. Each round draws its mode, kill moment and taps from its own number
and the seed, so a round plays the same however many run beside it, and `--first N` goes on with
a run from its round N; `--only 178,943` plays just those rounds of the seed, as they played
in a whole run. A round that lost more than it may keeps its folder: the town as the kill left
it, the town the closing game wrote beside it (`-closed`) and `copies.txt`, every copy the game
wrote with its moment and the parts it changed. `--nice -10` runs the game at a raised priority
(root only), as a player's machine gives the game its cores while the run's other work shares
the rest. An interrupt (SIGINT) lets the rounds in play finish and prints the
figures so far. `--stall S` stops the game for S seconds once its window is up, as a machine loaded
many times over does: a kill then may come before the game wrote anything of its own.

`./check` runs a short run of it (tests/CMakeLists.txt); the long runs and their figures are in
docs/performance.md.
"""
import argparse
import base64
import datetime
import hashlib
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window"))
from sell_and_reopen import WINDOW_SIZE, display_taken, start_xvfb, xdotool, xvfb_options  # noqa: E402

# Seconds of real time. A kill loses at most what the backup's once-a-second policy and the frame
# that makes the backup hold back (the preferences writer starts on a backup at once), even with
# the software OpenGL drawing a frame in most of a second here. Asleep or holding a press the
# frame holds a change back no longer than that second either.
TAPPING_LOSS_S = 2.0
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
# Modes whose play on the prepared town begins once the town runs, at its first copy: on a busy
# machine the window stands for seconds while the town loads, and a kill then would judge nothing
# (those moments are the starts' and the absences'). A new town is saved only once it has a second
# cat or 100 gold.
PLAYED_ONCE_RUNNING = ("tap", "hold", "sleep")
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
        self.rows = []  # the backup texts of each copy in seen, for a round kept to be read
        self.last_rows = None  # the backup texts of the last copy seen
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
        texts = sorted(row[0] for row in rows)
        return hashlib.sha1("\n".join(texts).encode()).hexdigest(), texts

    def note(self):
        read = self.read()
        self.last_read = time.monotonic()
        if read and (not self.seen or self.seen[-1][0] != read[0]):
            self.seen.append((read[0], self.last_read))
            self.rows.append(read[1])
            self.last_rows = read[1]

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


def raise_priority(niceness):
    """What the game's process runs before it starts: its niceness, when one is asked for."""
    return (lambda: os.setpriority(os.PRIO_PROCESS, 0, niceness)) if niceness else None


def play_until_kill(game, folder, display, mode, delay, log, tapping_loss, stall, niceness, rng):
    """Starts the game, plays the mode and kills it after delay seconds of play; answers the moment
    of the kill, the copies seen until then that this game wrote, and what it held unsaved."""
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
    env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    watch = BackupWatch(folder)
    watch.start()
    inherited = len(watch.seen)
    process = subprocess.Popen([game, "--data-dir", folder], env=env, stdout=log, stderr=log,
                               preexec_fn=raise_priority(niceness))
    started = time.monotonic()
    watch.started = started
    if mode != "start":
        window = None
        while window is None and time.monotonic() - started < WINDOW_TIMEOUT_S:
            if process.poll() is not None:
                give_up(process, log, f"the game ended by itself with {process.returncode}")
            found = xdotool(display, "search", "--name", "Mossbrook").split()
            window = int(found[0]) if found else None
            time.sleep(0.1)
        if window is None:
            # A game still starting on a machine loaded many times over: such a round is not judged,
            # and is counted. (The rounds once seen so, a game playing and saving with no window at
            # all, had met a display server resetting as it connected: the servers no longer reset,
            # and a game that reaches no display ends, which fails the run above.)
            process.kill()
            process.wait()
            raise NoWindow()
    if mode in PLAYED_ONCE_RUNNING and inherited and not stall:
        wait_for_first_copy(process, watch, inherited, log)
    width, height = WINDOW_SIZE
    end = time.monotonic() + delay
    if stall:
        # As on a machine loaded many times over: the window stands, and the game behind it does
        # not run on for a while.
        process.send_signal(signal.SIGSTOP)
        threading.Timer(stall, process.send_signal, (signal.SIGCONT,)).start()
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
    written = watch.seen[inherited:]
    unsaved = None
    if mode != "start" and written and age(written, killed) > tapping_loss:
        # What the kill leaves is kept aside and put back once the game has closed on the folder.
        at_kill_folder = shutil.copytree(folder, folder + "-at-kill")
        unsaved = close_and_compare(process, watch, log)
        write_copies(watch, inherited, killed, os.path.join(at_kill_folder, "copies.txt"))
        os.rename(folder, folder + "-closed")
        os.rename(at_kill_folder, folder)
    else:
        process.send_signal(signal.SIGKILL)
        process.wait()
    if mode == "hold":
        xdotool(display, "mouseup", "1")
    return killed, written, unsaved


def write_copies(watch, inherited, killed, path):
    """Every copy the game wrote in the round, seconds after its start, with the parts that copy
    changed against the one before; the closing copy last."""
    with open(path, "w") as out:
        previous = watch.rows[inherited - 1] if inherited else []
        for (digest, seen), rows in zip(watch.seen[inherited:], watch.rows[inherited:]):
            label = "closing" if seen > killed else f"{seen - watch.started:7.2f} s"
            parts = ", ".join(sorted(str(part_name(key)) for key in changed_parts(previous, rows)))
            out.write(f"{label} {digest[:10]}: {parts or 'no part'}\n")
            previous = rows
        out.write(f"killed {killed - watch.started:7.2f} s\n")


def wait_for_first_copy(process, watch, inherited, log):
    """Waits until the game has written the prepared town's first copy of its own: the town runs."""
    deadline = time.monotonic() + WINDOW_TIMEOUT_S
    while len(watch.seen) <= inherited and time.monotonic() < deadline:
        if process.poll() is not None:
            give_up(process, log, f"the game ended by itself with {process.returncode}")
        time.sleep(POLL_S)


def age(seen, killed):
    """How much older than the kill the last copy seen is; nothing without one."""
    return max(0.0, killed - seen[-1][1] - POLL_SLACK_S) if seen else 0.0


def slot_key(name):
    """The key a part of the town is saved under: the low 32 bits of the game's hash of its name."""
    value = 0x2AAAAAAAAAAAAB67
    for unit in struct.unpack(f"<{len(name)}H", name.encode("utf-16-le")):
        value = ((value + unit) * 0x2AAAAAAAAAAAAB6F) % (1 << 64)
    return struct.unpack("<i", struct.pack("<I", value & 0xFFFFFFFF))[0]


PART_NAMES = None


def part_name(key):
    """The name of a part of the town, from the names the game's writers save under."""
    global PART_NAMES
    if PART_NAMES is None:
        PART_NAMES = {}
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
        for folder, _, files in os.walk(root):
            for name in files:
                with open(os.path.join(folder, name), errors="replace") as source:
                    for found in re.findall(r'"([A-Za-z_][A-Za-z0-9_]*)"', source.read()):
                        PART_NAMES[slot_key(found)] = found
    return PART_NAMES.get(key, hex(key & 0xFFFFFFFF)) if isinstance(key, int) else key


def slot_parts(text):
    """The parts of one saved copy of the town by key: the Base64 slot is a count, then per part
    its length, its key and its bytes."""
    raw = base64.b64decode(text) if text else b""
    parts = {}
    if len(raw) < 4:
        return parts
    count, at = struct.unpack_from("<i", raw)[0], 4
    for _ in range(count):
        length, key = struct.unpack_from("<ii", raw, at)
        parts[key] = raw[at + 8:at + 4 + length]
        at += 4 + length
    return parts


def changed_parts(before, after):
    """The keys of the parts that differ between two sets of backup texts."""
    if len(before) != len(after):
        return {"the number of towns"}
    changed = set()
    for old, new in zip(before, after):
        old_parts, new_parts = slot_parts(old), slot_parts(new)
        changed |= {key for key in old_parts.keys() | new_parts.keys() if old_parts.get(key) != new_parts.get(key)}
    return changed


def close_and_compare(process, watch, log):
    """Asks the stopped game to close and lets it go on until it has: it ends the frame the kill
    stopped and writes whatever it held unsaved. Answers the parts of the town that closing copy
    changed against the last one on disk at the kill, that is what the kill lost."""
    last = watch.last_rows
    process.send_signal(signal.SIGTERM)
    process.send_signal(signal.SIGCONT)
    try:
        process.wait(timeout=CHECK_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        give_up(process, log, "the game did not close when asked to")
    watch.note()
    return changed_parts(last, watch.last_rows)


def judge(mode, delay, killed, written, unsaved, tapping_loss):
    """The seconds lost and a complaint, or none, from the copies this game wrote until the kill
    and the parts of the town it held unsaved then (unknown when its last copy was young enough).
    Nothing unsaved is nothing lost, however old the copy. Otherwise what changed since the last
    copy may have changed just after it: its whole age counts. Before its first copy the game was
    still starting: on a machine loaded many times over its window may stand for a minute before
    the town runs, and closing it then would end the frame that loads the town, whose catching up
    with the time away is no play the kill lost; such a kill is counted apart."""
    if unsaved == set() or not written:
        return 0.0, None
    loss = age(written, killed)
    if mode != "start" and loss > tapping_loss:
        return loss, f"{loss:.2f} s lost, more than {tapping_loss:.1f} s"
    return loss, None


def start_displays(count):
    """Private X displays on numbers of their own: servers left to choose a free number while
    others start beside them were seen to pick the same one."""
    displays = []
    number = 300 + os.getpid() % 500
    while len(displays) < count:
        number += 1
        if display_taken(number):
            continue
        socket = f"/tmp/.X11-unix/X{number}"
        xvfb = subprocess.Popen(["Xvfb", f":{number}", *xvfb_options()], stderr=subprocess.DEVNULL)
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
        self.loads = []
        self.stopped = threading.Event()
        self.upcoming = args.first
        self.only = sorted(int(number) for number in args.only.split(",")) if args.only else None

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
                killed, written, unsaved = play_until_kill(args.game, folder, display, mode, delay, log,
                                                           args.tapping_loss, args.stall, args.nice, rng)
            except Failed as failure:
                fail(f"round {number} ({mode}{', new town' if fresh else ''}, display {display}): {failure}")
            except NoWindow:
                with self.lock:
                    self.no_window += 1
                    print(f"round {number} ({mode}): no window within {WINDOW_TIMEOUT_S} s, not judged", flush=True)
                shutil.rmtree(folder, ignore_errors=True)
                return None
        return number, mode, fresh, delay, folder, killed, written, unsaved, os.getloadavg()[0]

    def check(self, number, mode, fresh, delay, folder, killed, written, unsaved, load):
        """Loads the killed town and judges the round."""
        args = self.args
        loss, complaint = judge(mode, delay, killed, written, unsaved, args.tapping_loss)
        too_late = complaint is not None and "lost" in complaint
        # The load writes copies of its own: it runs on a copy, so that a folder kept is what the kill left.
        loaded = shutil.copytree(folder, folder + "-loaded")
        stats, why = stage_stats(args.driver, loaded)
        baseline = self.baseline
        if stats is None:
            complaint, too_late = f"the town does not load:\n{why}", False
        elif not fresh and (stats["works"] < baseline["works"] or stats["cats"] < baseline["cats"]):
            complaint, too_late = f"the town came back with {stats['works']} places and {stats['cats']} cats", False
        elif os.path.isdir(os.path.join(loaded, "set-aside")):
            complaint, too_late = "a copy of the town was set aside as damaged", False
        where = f"round {number} ({mode}{', new town' if fresh else ''}, killed after {delay:.2f} s)"
        if complaint and not too_late:
            fail(f"{where}: {complaint} (folder {folder}, loaded in {loaded})")
        shutil.rmtree(loaded, ignore_errors=True)
        copy = f"its copy {age(written, killed):.2f} s old" if written else "before its first copy"
        if unsaved == set():
            copy += ", nothing unsaved"
        elif unsaved:
            copy += ", unsaved " + ", ".join(sorted(part_name(key) for key in unsaved))
        with self.lock:
            self.losses.setdefault(f"{mode}{' (new town)' if fresh else ''}", []).append(
                (loss, "nothing unsaved" if unsaved == set() else "before its first copy" if not written else ""))
            self.loads.append(load)
            if too_late:
                self.late.append(f"{where}: {complaint}")
            print(f"{where}: {loss:.2f} s lost ({copy})" + (f", kept in {folder}" if too_late else ""),
                  flush=True)
        if not too_late:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.rmtree(folder + "-closed", ignore_errors=True)

    def guarded(self, work, *values):
        try:
            work(*values)
        except Failed as failure:
            self.fail(str(failure))
        except Exception as error:  # a fault of the script itself stops the run as loudly
            self.fail(f"{type(error).__name__}: {error}")

    def next_round(self):
        """The lowest round no display has taken yet, or none: the displays share one queue, so one
        that draws short rounds plays more of them and the run ends with its longest round rather
        than with its unluckiest display."""
        with self.lock:
            if self.stopped.is_set():
                return None
            if self.only is not None:
                return self.only.pop(0) if self.only else None
            if self.upcoming > self.args.rounds:
                return None
            self.upcoming += 1
            return self.upcoming - 1

    def lane(self, xvfb, display):
        """Plays rounds one after another on its own display; each round's checks run beside the
        next rounds' play (the driver's load of a town mostly waits, so a few run at once)."""
        checking = []
        try:
            while (number := self.next_round()) is not None:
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
                        help="seconds a kill may lose")
    parser.add_argument("--parallel", type=int, default=1, help="rounds played at once")
    parser.add_argument("--first", type=int, default=1, help="the first round to play, to go on with a run")
    parser.add_argument("--only", default="", help="just these rounds, by number, as in a whole run")
    parser.add_argument("--nice", type=int, default=0, help="the game's niceness (below zero as root)")
    parser.add_argument("--stall", type=float, default=0,
                        help="seconds the game is stopped once its window is up, as on an overloaded machine")
    args = parser.parse_args()
    try:
        passed = run(args)
    except Failed as failure:
        passed = False
        print(f"kill_at_random: {failure}", file=sys.stderr)
    sys.exit(0 if passed else 1)


def summarize(args, state):
    """The figures of the rounds judged: per kind the kills, the most and the median lost."""
    judged = sum(len(values) for values in state.losses.values())
    loads = f", load {min(state.loads):.0f}-{max(state.loads):.0f}" if state.loads else ""
    rounds = f"rounds {args.only}" if args.only else f"rounds {args.first}-{args.rounds}"
    print(f"{judged} kills judged, seed {args.seed}, {rounds}, {args.game}{loads}")
    for mode, values in sorted(state.losses.items()):
        losses = sorted(loss for loss, _ in values)
        notes = "".join(f", {sum(1 for _, note in values if note == kind)} {kind}"
                        for kind in ("nothing unsaved", "before its first copy"))
        print(f"{mode}: {len(values)} kills, at most {losses[-1]:.2f} s lost, median "
              f"{losses[len(losses) // 2]:.2f} s{notes}")
    if state.no_window:
        print(f"{state.no_window} rounds not judged: no window within {WINDOW_TIMEOUT_S} s")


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
        threads = [threading.Thread(target=state.lane, args=display) for display in displays]
        # An interrupt lets the rounds being played finish and still prints what they showed.
        signal.signal(signal.SIGINT, lambda *_: state.fail("interrupted"))
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        summarize(args, state)
        if state.failure:
            fail(state.failure)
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
