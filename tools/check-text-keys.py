#!/usr/bin/env python3
"""Checks that every text the code asks for by a fixed key is in the English texts, so that no
message a player can meet shows up as a fault instead of words. The other languages are held to
the English list by the languages' own test.

    tools/check-text-keys.py

A key is asked for where the code looks a text up (`Localization::Get("key")`,
`Localization::Format("key", n)`, the time texts' own `T("key", n)`) and where it leaves a key for
the mailbox to look up later, as a mail's line (the context of `AddMail`). The key may be written
there whole or through a named constant (`constexpr const char* SlothContext = "key"`). A key built
at run time from a fixed stem and a value (`"mailType" + std::to_string(type)`, `"title_" + name`,
`Format("lamp{0}", n)`) must have at least one text of that stem, with the same ending when one is
written after the value.

Exits non-zero and names the file, line and key of every text the code asks for and English lacks.
"""
import csv
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ENGLISH = os.path.join(ROOT, "content", "text", "en")

WORD = r'[A-Za-z][A-Za-z0-9_]*'
LOOKUP = r'\b(?:Localization::Get|Localization::Format|T)\(\s*'
# A key written whole, or a named constant, as the first argument of a look-up.
ASKED = re.compile(LOOKUP + r'(?:"(' + WORD + r')"|(' + WORD + r'))\s*[,)]')
# A mail's line: the fourth argument of AddMail, a key or a named constant.
MAIL_LINE = re.compile(r'\bAddMail\(\s*[^,()]+,\s*[^,()]+,\s*[^,()]+(?:\([^()]*\))?,\s*(?:"(' + WORD + r')"|('
                       + r'(?:\w+::)?' + WORD + r'))\s*[,)]')
# A key built from a stem: "stem" + value [+ "ending"], or a pattern filled with a value.
STEM_JOINED = re.compile(LOOKUP + r'(?:std::string\()?"(' + WORD + r')"\)?\s*\+\s*[^"()]+(?:\([^()]*\))?'
                         r'(?:\s*\+\s*"([A-Za-z0-9_]*)")?\s*[,)]')
STEM_FILLED = re.compile(LOOKUP + r'"(' + WORD + r')\{0\}([A-Za-z0-9_]*)"\s*,')
CONSTANT = re.compile(r'\bconstexpr\s+const\s+char\s*\*\s*(' + WORD + r')\s*=\s*"([^"]*)"\s*;')


def english_keys():
    keys = set()
    for path in glob.glob(os.path.join(ENGLISH, "*.csv")):
        with open(path, encoding="utf-8", newline="") as f:
            keys.update(row[0] for row in csv.reader(f) if row)
    return keys


def sources():
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "**", "*.[ch]*"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            yield path, f.read()


def constants(all_sources):
    """Every named text constant: a file's own first, then the one of that name elsewhere (a class's)."""
    everywhere = {}
    for _, source in all_sources:
        for name, value in CONSTANT.findall(source):
            everywhere.setdefault(name, value)
    return everywhere


def asked_keys(source, shared):
    """(offset, key) of every key asked for whole or through a constant."""
    own = dict(CONSTANT.findall(source))
    for pattern in (ASKED, MAIL_LINE):
        for match in pattern.finditer(source):
            whole, name = match.group(1), match.group(2)
            if whole:
                yield match.start(), whole
            elif name:
                short = name.split("::")[-1]
                value = own.get(short, shared.get(short)) if short[0].isupper() else None
                # A constant that holds no key (an empty line) asks for nothing.
                if value and re.fullmatch(WORD, value):
                    yield match.start(), value


def stems(source):
    """(offset, stem, ending) of every key built from a stem."""
    for pattern in (STEM_JOINED, STEM_FILLED):
        for match in pattern.finditer(source):
            yield match.start(), match.group(1), match.group(2) or ""


def main():
    keys = english_keys()
    all_sources = list(sources())
    shared = constants(all_sources)
    faults = []
    checked = 0
    for path, source in all_sources:
        def where(offset):
            return f"{os.path.relpath(path, ROOT)}:{source.count(chr(10), 0, offset) + 1}"

        for offset, key in asked_keys(source, shared):
            checked += 1
            if key not in keys:
                faults.append(f"{where(offset)}: no English text \"{key}\"")
        for offset, stem, ending in stems(source):
            checked += 1
            if not any(k.startswith(stem) and k.endswith(ending) and len(k) > len(stem) + len(ending)
                       for k in keys):
                faults.append(f"{where(offset)}: no English text of the form \"{stem}...{ending}\"")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"every text key the code asks for ({checked} places) is in the English texts ({len(keys)} texts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
