#!/usr/bin/env python3
"""The real game on a failing disk. Under Xvfb the program plays the prepared town while its disk
fails in one of five ways:

- its save (preferences.sqlite) is read-only;
- the cloud folder is read-only;
- the disk is full (a small memory disk, where the machine lets one be mounted);
- the disk fills while the game plays, and then lets a write through now and then, refusing the
  next (the same memory disk): the player is told once that their progress cannot be saved, and
  never that it is saved again while the disk is still full;
- the save is removed while the game plays.

For each, the game is tapped for a few seconds and then asked to close (SIGTERM, or the window's
close button, in turn). It must keep playing, its writer thread must rest between tries rather than
spin, it must be gone within two seconds of the request (longer in step with a machine asked for more than
its cores), and the next start on a healthy disk (the
play driver) loads the town with all its places and cats, from the last copy the game wrote.

The disk's modes are kept for the game by running it without the administrator's right to ignore
them, as a player's own game runs.

The cases that need a memory disk run on their own (--disks); where none can be mounted they are
reported skipped, with exit code 77.

    failing_disk.py MOSSBROOK MOSSBROOK_PLAY [--close-limit S] [--disks]
"""
import argparse
import datetime
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "kill-at-random"))
from kill_at_random import BackupWatch, prepare_town, stage_stats  # noqa: E402
from sell_and_reopen import WINDOW_SIZE, ask_to_close, start_xvfb, xdotool  # noqa: E402

# Several starts of the sanitizer build beside the other tests: the window may take a while each time.
WINDOW_TIMEOUT_S = 240
# The town loads in the frames after the window comes up; a close asked for meanwhile waits for it.
SETTLE_S = 4.0
TAPPING_S = 6.0
TAP_GAP_S = 0.25
# How long the writer's time is watched while the disk fails, and the most of it the writer may use.
WATCH_S = 3.0
WRITER_CPU_S = 0.5
CLOSE_S = 2.0
# Past this the game is taken not to close at all.
CLOSE_WAIT_S = 30
WRITER_THREAD = "mb-preferences"
# The rights that let the administrator write what a file's mode forbids.
OVERRIDE_RIGHTS = "-dac_override,-dac_read_search,-fowner"
SMALL_DISK = 64 * 1024 * 1024
# A disk that fills while the game plays gives back this much room now and then, and takes it again.
ROOM_GIVEN = 8 * 1024 * 1024
ROOM_GAP_S = (0.3, 1.7)
# How much longer the game plays on a disk that fills: long enough for many writes to fit and fail.
FILLING_S = 20.0
# What the game writes to its log for each notice it shows the player.
TOLD = "the player is told: "
CANNOT_SAVE = "Your progress cannot be saved"
SAVED_AGAIN = "Your progress is being saved again"
# Being saved again is told in a toast, which goes by itself; the rest wait for the player.
TOASTS = (SAVED_AGAIN, "is being written again")
# The exit code by which the test runner counts a test as skipped.
SKIPPED = 77


def busy_factor():
    """How many times over the machine's cores are asked for: a close that waits on a frame takes that much
    longer on a machine kept busy by other builds, while a game that hangs never closes at all."""
    return max(1.0, os.getloadavg()[0] / (os.cpu_count() or 1))


def digest_on_disk(folder):
    """The digest of the town's copy in the folder's save; None when it holds none."""
    read = BackupWatch(folder).read()
    return read[0] if read else None


def is_toast(line):
    return any(toast in line for toast in TOASTS)


def fail(why):
    print(f"failing_disk: {why}", file=sys.stderr)
    sys.exit(1)


def clock_ticks_of(pid, name):
    """The CPU time, in clock ticks, of the process's thread of that name; None when there is none."""
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                if comm.read().strip() != name:
                    continue
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return None


def cloud_folder(folder):
    """The player's cloud folder, made when the town has written no slot yet."""
    with open(os.path.join(folder, "profile.json")) as profile:
        player = json.load(profile)["playerId"]
    path = os.path.join(folder, "cloud", player)
    os.makedirs(path, exist_ok=True)
    return path


def mount_small_disk(where):
    os.makedirs(where)
    made = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={SMALL_DISK},mode=0700", "tmpfs", where],
                          capture_output=True, text=True)
    return made.returncode == 0


def fill(folder):
    """Writes a file until the disk has no room left, to the last byte."""
    fd = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
    try:
        for size in (1 << 20, 1 << 12, 1):
            try:
                while os.write(fd, b"x" * size) == size:
                    pass
            except OSError:
                pass
    finally:
        os.close(fd)


class FillingDisk:
    """A disk that fills while the game plays and then, until stopped, now and then gives back a
    little room and takes it again: the game's writes fit and fail in turn."""

    def __init__(self):
        self.stop = threading.Event()
        self.thread = None

    def __call__(self, folder):
        self.stop = threading.Event()
        fill(folder)
        filler = os.path.join(folder, "filler")

        # Irregular spells, so that the writer's growing pauses between tries cannot keep in step
        # with them and land in the full ones alone.
        def flap():
            while not self.stop.wait(random.uniform(*ROOM_GAP_S)):
                size = os.path.getsize(filler)
                os.truncate(filler, max(0, size - ROOM_GIVEN))
                if self.stop.wait(random.uniform(*ROOM_GAP_S)):
                    break
                fill(folder)

        self.thread = threading.Thread(target=flap, daemon=True)
        self.thread.start()

    def finish(self):
        self.stop.set()
        if self.thread:
            self.thread.join()


class Scenario:
    """What the disk does, before the game starts and while it plays, and how it is mended; told is
    how many times the player must hear that their progress cannot be saved (None: not counted)."""

    def __init__(self, name, before=None, during=None, mend=None, small_disk=False, told=None, linger_s=0):
        self.name, self.before, self.during, self.mend = name, before, during, mend
        # A counted case closes each notice as soon as it shows (Escape, the back key), as a
        # player would, so that a notice told again would show; it plays on a while longer.
        self.small_disk, self.told, self.linger_s = small_disk, told, linger_s


def read_only_save(folder):
    os.chmod(os.path.join(folder, "preferences.sqlite"), 0o444)


def read_only_cloud(folder):
    os.chmod(cloud_folder(folder), 0o555)


def writable_cloud(folder):
    os.chmod(cloud_folder(folder), 0o755)


def remove_save(folder):
    for suffix in ("", "-wal", "-shm"):
        path = os.path.join(folder, "preferences.sqlite" + suffix)
        if os.path.exists(path):
            os.remove(path)


def writable_save(folder):
    os.chmod(os.path.join(folder, "preferences.sqlite"), 0o644)


def play(game, folder, display, scenario, close_by_window, log):
    """Plays the scenario on the folder; answers the backup watch and the seconds the close took."""
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
    env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    watch = BackupWatch(folder)
    watch.start()
    # The log keeps each notice the player is shown, among the lines a verbose game writes.
    command = [game, "--data-dir", folder, "--verbose"]
    if os.geteuid() == 0:
        command = ["setpriv", f"--bounding-set={OVERRIDE_RIGHTS}", "--inh-caps=-all", *command]
    process = subprocess.Popen(command, env=env, stdout=log, stderr=log)
    try:
        window = None
        started = time.monotonic()
        while window is None and time.monotonic() - started < WINDOW_TIMEOUT_S:
            if process.poll() is not None:
                raise RuntimeError(f"the game ended by itself with {process.returncode}")
            found = xdotool(display, "search", "--name", "Mossbrook").split()
            window = int(found[0]) if found else None
            time.sleep(0.1)
        if window is None:
            raise RuntimeError("the game's window did not come up")
        time.sleep(SETTLE_S * busy_factor())
        width, height = WINDOW_SIZE
        end = time.monotonic() + TAPPING_S + scenario.linger_s
        during_done = False
        notices_closed = 0
        while time.monotonic() < end:
            if scenario.during and not during_done and time.monotonic() > end - TAPPING_S / 2 - scenario.linger_s:
                scenario.during(folder)
                during_done = True
            if scenario.told is not None:
                # No taps once the disk fails, so that nothing else opens: a notice stays until Escape.
                with open(log.name, errors="replace") as written:
                    shown = sum(TOLD in line and not is_toast(line) for line in written)
                for _ in range(shown - notices_closed):
                    xdotool(display, "key", "Escape")
                notices_closed = shown
            else:
                xdotool(display, "mousemove", str(random.randrange(width)), str(random.randrange(height)),
                        "click", "1")
            time.sleep(TAP_GAP_S)
        # The writer, failing, must rest between its tries.
        before = clock_ticks_of(process.pid, WRITER_THREAD)
        time.sleep(WATCH_S)
        after = clock_ticks_of(process.pid, WRITER_THREAD)
        if before is None or after is None:
            raise RuntimeError("the game's preferences writer is not running")
        busy = (after - before) / os.sysconf("SC_CLK_TCK")
        if busy > WRITER_CPU_S:
            raise RuntimeError(f"the writer used {busy:.2f} s of {WATCH_S:.0f} s while the disk failed")
        if process.poll() is not None:
            raise RuntimeError(f"the game ended by itself with {process.returncode}")
        asked = time.monotonic()
        if close_by_window:
            ask_to_close(display, window)
        else:
            process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=CLOSE_WAIT_S * busy_factor())
        except subprocess.TimeoutExpired:
            raise RuntimeError("the game did not close when asked to")
        closing = time.monotonic() - asked
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        watch.finish()
    watch.note()
    return watch, closing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("driver")
    # A sanitizer build takes a second or more to close even on a healthy disk.
    parser.add_argument("--close-limit", type=float, default=CLOSE_S,
                        help="seconds the game may take to close once asked")
    parser.add_argument("--disks", action="store_true",
                        help="only the cases on a small memory disk: full from the start, and filling")
    args = parser.parse_args()
    game, driver = args.game, args.driver
    for tool in ("Xvfb", "xdotool", "setpriv"):
        if not shutil.which(tool):
            fail(f"{tool} is not installed")
    root = tempfile.mkdtemp(prefix="mossbrook-failing-disk-")
    os.chmod(root, 0o755)
    xvfb, display = start_xvfb()
    passed = False
    try:
        town = os.path.join(root, "town")
        prepare_town(driver, town, "full", datetime.datetime.now(datetime.timezone.utc))
        baseline, why = stage_stats(driver, shutil.copytree(town, os.path.join(root, "baseline")))
        if baseline is None:
            fail(f"the prepared town does not load:\n{why}")
        filling = FillingDisk()
        scenarios = [
            Scenario("a read-only save", before=read_only_save, mend=writable_save),
            Scenario("a read-only cloud folder", before=read_only_cloud, mend=writable_cloud),
            Scenario("a full disk", before=fill, small_disk=True),
            Scenario("a disk that fills while playing", during=filling, mend=lambda _: filling.finish(),
                     small_disk=True, told=1, linger_s=FILLING_S),
            Scenario("a save removed while playing", during=remove_save),
        ]
        scenarios = [scenario for scenario in scenarios if scenario.small_disk == args.disks]
        for number, scenario in enumerate(scenarios):
            folder = os.path.join(root, f"round{number}")
            disk = None
            if scenario.small_disk:
                disk = os.path.join(root, f"disk{number}")
                if not mount_small_disk(disk):
                    print(f"failing_disk: skipped: {scenario.name} needs a memory disk, and none can be "
                          "mounted here", flush=True)
                    passed = True
                    sys.exit(SKIPPED)
                folder = os.path.join(disk, "town")
            shutil.copytree(town, folder)
            # The game runs without the right to pass over modes: the folders must be its own to enter.
            for path in (root, folder, os.path.dirname(folder)):
                os.chmod(path, 0o755)
            if scenario.before:
                scenario.before(folder)
            close_by_window = number % 2 == 1
            with open(os.path.join(root, f"game{number}.log"), "w+") as log:
                try:
                    watch, closing = play(game, folder, display, scenario, close_by_window, log)
                except RuntimeError as error:
                    log.seek(0)
                    fail(f"{scenario.name}: {error}:\n{log.read()[-3000:]}")
                finally:
                    filling.finish()
                log.seek(0)
                told = [line for line in log.read().splitlines() if TOLD in line]
            if scenario.told is not None:
                cannot = sum(CANNOT_SAVE in line for line in told)
                if cannot != scenario.told or any(SAVED_AGAIN in line for line in told):
                    fail(f"{scenario.name}: the player was told {cannot} times that their progress "
                         f"cannot be saved, and was told:\n" + "\n".join(told))
            limit = args.close_limit * busy_factor()
            if closing > limit:
                fail(f"{scenario.name}: the game took {closing:.2f} s to close, more than {limit:.1f} s "
                     f"(load {os.getloadavg()[0]:.0f} on {os.cpu_count()} cores)")
            # A full disk may keep the watch from reading the save at all: then it is the town's own.
            last_written = watch.seen[-1][0] if watch.seen else digest_on_disk(town)
            if scenario.mend:
                scenario.mend(folder)
            if disk:
                healthy = os.path.join(root, f"round{number}-healthy")
                shutil.copytree(folder, healthy, ignore=shutil.ignore_patterns("filler"))
                subprocess.run(["umount", disk], check=False)
                folder = healthy
            on_disk = digest_on_disk(folder)
            if on_disk != last_written:
                fail(f"{scenario.name}: the save on disk is not the last copy the game wrote")
            if scenario.during and len(watch.seen) < 2:
                fail(f"{scenario.name}: the game wrote no copy after its save was removed")
            stats, why = stage_stats(driver, folder)
            if stats is None:
                fail(f"{scenario.name}: the town does not load:\n{why}")
            if stats["works"] < baseline["works"] or stats["cats"] < baseline["cats"]:
                fail(f"{scenario.name}: the town came back with {stats['works']} places and {stats['cats']} cats")
            how = "the window's close" if close_by_window else "SIGTERM"
            heard = f", told {scenario.told} time(s)" if scenario.told is not None else ""
            print(f"{scenario.name}: played on{heard}, closed {closing:.2f} s after {how}, the next start loads",
                  flush=True)
        passed = True
    finally:
        xvfb.terminate()
        xvfb.wait()
        for entry in os.listdir(root):
            if entry.startswith("disk"):
                subprocess.run(["umount", "-l", os.path.join(root, entry)], check=False, capture_output=True)
        if passed:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
