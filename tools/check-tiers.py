#!/usr/bin/env python3
"""A file includes from its own tier and earlier ones, never from a later one."""
import pathlib
import re
import sys

TIERS = {
    "engine": 1,
    "foundation": 2, "platform": 2,
    "state": 3, "economy": 3, "collections": 3,
    "flow": 4, "cats": 4, "stage": 4, "net": 4, "tower": 4, "ui": 4,
    "app": 5,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def tier_of(path: str):
    return TIERS.get(path.split("/", 1)[0])


def main() -> int:
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        own = tier_of(file.relative_to(src).as_posix())
        if own is None:
            faults.append(f"{file.relative_to(src)}: folder belongs to no tier")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = tier_of(match.group(1))
            if target is not None and target > own:
                faults.append(f"src/{file.relative_to(src)}:{number}: tier {own} includes {match.group(1)} (tier {target})")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
