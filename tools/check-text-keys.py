#!/usr/bin/env python3
"""Checks that every text the code asks for by a fixed key is in the English texts, so that no
message a player can meet shows up as a fault instead of words. The other languages are held to
the English list by the languages' own test.

    tools/check-text-keys.py

Exits non-zero and names the file, line and key of every text the code asks for and English lacks.
"""
import csv
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ENGLISH = os.path.join(ROOT, "content", "text", "en")

# A key written whole as the first argument: `Localization::Get("key")`, `Localization::Format("key", n)`,
# and the time texts' own `T("key", n)`. A key built from parts ("title_" + name) is not checked here.
ASKED = re.compile(r'\b(?:Localization::Get|Localization::Format|T)\(\s*"([A-Za-z][A-Za-z0-9_]*)"\s*[,)]')


def english_keys():
    keys = set()
    for path in glob.glob(os.path.join(ENGLISH, "*.csv")):
        with open(path, encoding="utf-8", newline="") as f:
            keys.update(row[0] for row in csv.reader(f) if row)
    return keys


def main():
    keys = english_keys()
    faults = []
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "**", "*.[ch]*"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            source = f.read()
        for match in ASKED.finditer(source):
            if match.group(1) not in keys:
                line = source.count("\n", 0, match.start()) + 1
                faults.append(f"{os.path.relpath(path, ROOT)}:{line}: no English text \"{match.group(1)}\"")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"every fixed text key the code asks for is in the English texts ({len(keys)} texts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
