#!/usr/bin/env python3
"""Checks the game's sounds: the catalogue, the recipes and the tunes, and, given a folder of
rendered sounds, what they sound like by numbers.

    tools/check-audio.py                  the text: catalogue, recipes, tunes, the names sheets and code play
    tools/check-audio.py --rendered DIR   also the rendered files, DIR/<file>.ogg (or .wav),
                                          where <file> is the catalogue's file without extension

Exits non-zero and names the file and line of every fault it finds.
"""
import argparse
import csv
import math
import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
AUDIO = os.path.join(ROOT, "content", "audio")
SHEETS = os.path.join(ROOT, "content", "sheets")

KINDS = {"music", "effect", "ambient", "meow", "world", "work"}
RECIPE_WORDS = {"synth", "mix", "loop"}
MUSIC_HEADERS = ("X:", "T:", "M:", "L:", "Q:", "P:", "K:")

PEAK_LIMIT_DB = -1.0          # nothing may reach full scale
MUSIC_SPREAD_DB = 3.0         # tracks lie within this of each other
MIN_TRACK_SECONDS = 60.0
QUIET_BELOW_RMS_DB = 30.0     # a window this far under the file's own level counts as silence
MAX_TRACK_SILENCE_S = 2.0     # a rest in a tune may breathe, not stop
MAX_TRACK_LEAD_S = 0.5        # a track starts on its first beat
MAX_TRACK_TAIL_S = 12.0       # the last chord dies away; then the next track is chosen
WINDOW_S = 0.1
SEAM_NEIGHBOURHOOD_S = 0.02
SEAM_BEND_FACTOR = 1.5
SEAM_HEARD = 256              # a smaller bend (under -42 dBFS) is the codec's own noise, no click

faults = []


def fault(where, why):
    faults.append(f"{where}: {why}")


def read_catalogue():
    path = os.path.join(AUDIO, "catalogue.csv")
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    seen = set()
    for line, row in enumerate(rows, start=2):
        where = f"content/audio/catalogue.csv:{line}"
        if row["name"] in seen:
            fault(where, f"'{row['name']}' appears twice")
        seen.add(row["name"])
        if row["kind"] not in KINDS:
            fault(where, f"unknown kind '{row['kind']}'")
        if not os.path.isfile(os.path.join(AUDIO, row["file"])):
            fault(where, f"no file {row['file']}")
    used = {row["file"] for row in rows}
    for folder in ("music", "effects"):
        for name in sorted(os.listdir(os.path.join(AUDIO, folder))):
            if f"{folder}/{name}" not in used:
                fault(f"content/audio/{folder}/{name}", "not in the catalogue")
    return rows


def recipe_is_loop(path):
    """Checks one recipe's lines; answers whether it loops."""
    loops = mixes = voices = 0
    with open(path) as f:
        lines = f.read().splitlines()
    if not lines or not lines[0].startswith("#"):
        fault(f"{path}:1", "a recipe starts with a comment saying what it is")
    for number, text in enumerate(lines, start=1):
        text = text.strip()
        if not text or text.startswith("#"):
            continue
        word = text.split()[0]
        if word not in RECIPE_WORDS:
            fault(f"{path}:{number}", f"a line starts with synth, mix or loop, not '{word}'")
        voices += word == "synth"
        mixes += word == "mix"
        if word == "loop":
            loops += 1
            parts = text.split()
            if len(parts) != 2 or not re.fullmatch(r"\d+(\.\d+)?", parts[1]):
                fault(f"{path}:{number}", "loop takes one length in seconds")
    if voices == 0:
        fault(path, "no synth line")
    if mixes > 1 or loops > 1:
        fault(path, "at most one mix line and one loop line")
    return loops == 1


def check_tune(path):
    with open(path) as f:
        text = f.read()
    for header in MUSIC_HEADERS:
        if not re.search(rf"^{header}", text, re.M):
            fault(path, f"no {header} header")
    order = re.search(r"^P:(\S+)", text, re.M)
    parts = set(re.findall(r"^P:(\S)$", text, re.M))
    if order and (set(order.group(1)) - parts):
        fault(path, f"the part order {order.group(1)} names a part that is not written")
    if len(parts) < 2:
        fault(path, "a track needs a middle that differs from its tune")


def check_sheet_names(rows):
    """Every sound a sheet asks for is in the catalogue."""
    names = {row["name"]: row for row in rows}
    work_sheet = os.path.join(SHEETS, "Work.csv")
    if os.path.isfile(work_sheet):
        with open(work_sheet, newline="") as f:
            for line, work in enumerate(csv.DictReader(f), start=2):
                if work["haveSound"] == "1" and f"work_{work['index']}" not in names:
                    fault(f"content/sheets/Work.csv:{line}",
                          f"work {work['index']} has a sound, the catalogue has no work_{work['index']}")
    music_sheet = os.path.join(SHEETS, "BGM.csv")
    if os.path.isfile(music_sheet):
        tracks = [row["name"] for row in rows if row["kind"] == "music"]
        with open(music_sheet, newline="") as f:
            for line, track in enumerate(csv.DictReader(f), start=2):
                number = int(track["index"])
                if not 1 <= number <= len(tracks) or tracks[number - 1] != track["resName"]:
                    fault(f"content/sheets/BGM.csv:{line}",
                          f"track {number} '{track['resName']}' is not the catalogue's music number {number}")


CODE_SOUND_CALL = re.compile(r'\b(?:AudioPlay|AudioClip::Load|PlaySound)\(\s*"([^"]+)"')


def check_code_names(rows):
    """Every sound the code plays by a written name is in the catalogue."""
    names = {row["name"] for row in rows}
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, file)
            with open(path, encoding="utf-8") as f:
                for line, text in enumerate(f, start=1):
                    for name in CODE_SOUND_CALL.findall(text):
                        if name not in names:
                            fault(f"{os.path.relpath(path, ROOT)}:{line}", f"plays '{name}', the catalogue has no such sound")


def sox_stats(path):
    """Peak and RMS level in dBFS, as sox measures them."""
    text = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    def level(label):
        value = re.search(rf"^{label}\s+(\S+)", text, re.M).group(1)
        return -math.inf if value == "-inf" else float(value)
    return level("Pk lev dB"), level("RMS lev dB")


def samples(path, rate=None):
    resample = ["rate", str(rate)] if rate else []
    raw = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-"] + resample,
                         capture_output=True, check=True).stdout
    return memoryview(raw).cast("h")


def silences(path, level_db):
    """Seconds of silence before the first sound, longest inside, and after the last sound
    (windows far below the file's own level, looked at at 8 kHz)."""
    rate = 8000
    values = samples(path, rate)
    window = int(rate * WINDOW_S)
    quiet = []
    for start in range(0, len(values) - window + 1, window):
        mean = sum(v * v for v in values[start:start + window]) / window
        quiet.append(mean == 0 or 10 * math.log10(mean / 32768**2) < level_db - QUIET_BELOW_RMS_DB)
    heard = [i for i, q in enumerate(quiet) if not q]
    if not heard:
        return len(quiet) * WINDOW_S, 0.0, 0.0
    run = longest = 0
    for q in quiet[heard[0]:heard[-1] + 1]:
        run = run + 1 if q else 0
        longest = max(longest, run)
    return heard[0] * WINDOW_S, longest * WINDOW_S, (len(quiet) - 1 - heard[-1]) * WINDOW_S


def loop_clicks(path):
    """Whether the loop clicks where its end runs into its start: across the seam the wave may
    bend no more sharply than it does on either side of it (second differences), beyond what
    lossy coding adds at a file's ends."""
    values = samples(path)
    rate = int(subprocess.run(["soxi", "-r", path], capture_output=True, text=True).stdout)
    near = int(rate * SEAM_NEIGHBOURHOOD_S)
    joined = list(values[-near:]) + list(values[:near])
    bend = [abs(joined[i + 1] - 2 * joined[i] + joined[i - 1]) for i in range(1, len(joined) - 1)]
    seam = max(bend[near - 2], bend[near - 1])     # centred on the last and on the first sample
    around = max(bend[:near - 2] + bend[near:])
    return seam > SEAM_HEARD and seam > SEAM_BEND_FACTOR * around


def check_rendered(rows, folder):
    levels = {}
    for row in rows:
        stem = os.path.splitext(row["file"])[0]
        found = [p for p in (f"{folder}/{stem}.ogg", f"{folder}/{stem}.wav") if os.path.isfile(p)]
        if not found:
            fault(row["name"], f"not rendered ({folder}/{stem}.ogg)")
            continue
        path = found[0]
        peak_db, level = sox_stats(path)
        if peak_db == -math.inf:
            fault(path, "silent")
            continue
        if peak_db > PEAK_LIMIT_DB:
            fault(path, f"peaks at {peak_db:.1f} dBFS")
        if row["kind"] == "music":
            levels[row["name"]] = level
            seconds = float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True).stdout)
            if seconds < MIN_TRACK_SECONDS:
                fault(path, f"lasts {seconds:.0f} s")
            lead, inside, tail = silences(path, level)
            if lead > MAX_TRACK_LEAD_S or inside > MAX_TRACK_SILENCE_S or tail > MAX_TRACK_TAIL_S:
                fault(path, f"silent {lead:.1f} s before, {inside:.1f} s inside, {tail:.1f} s after")
        recipe = os.path.join(AUDIO, row["file"])
        if row["file"].endswith(".sfx") and recipe_is_loop(recipe) and loop_clicks(path):
            fault(path, "clicks where the loop joins")
    if levels and max(levels.values()) - min(levels.values()) > MUSIC_SPREAD_DB:
        loud = max(levels, key=levels.get)
        soft = min(levels, key=levels.get)
        fault("music", f"{loud} is {levels[loud] - levels[soft]:.1f} dB louder than {soft}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rendered", metavar="DIR", help="folder of rendered sounds to measure")
    options = parser.parse_args()
    rows = read_catalogue()
    for row in rows:
        path = os.path.join(AUDIO, row["file"])
        if not os.path.isfile(path):
            continue
        if row["file"].endswith(".sfx"):
            recipe_is_loop(path)
        elif row["file"].endswith(".abc"):
            check_tune(path)
        else:
            fault(path, "neither a tune (.abc) nor a recipe (.sfx)")
    check_sheet_names(rows)
    check_code_names(rows)
    if options.rendered:
        check_rendered(rows, options.rendered)
    for line in dict.fromkeys(faults):
        print(line, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
