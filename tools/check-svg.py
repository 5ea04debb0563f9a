#!/usr/bin/env python3
"""Checks the SVG art under content/ for what the game's rasteriser draws otherwise than a browser.

A gradient in the shape's own box (the default units) must give its ends as percentages: the rasteriser
reads a bare number there as pixels, so x2="1" runs the whole gradient across the first pixel and the
shape comes out in its last stop's colour alone. Percentages mean the same to every reader.

usage: tools/check-svg.py [--fix] [CONTENT_DIR]     (default: content beside this script's folder)
"""
import re
import sys
from pathlib import Path

GRADIENT = re.compile(r"<(linearGradient|radialGradient)\b[^>]*>")
BOX_COORDINATE = re.compile(r'\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="(-?[0-9]*\.?[0-9]+)"')


def in_box_units(tag):
    return "userSpaceOnUse" not in tag


def as_percentages(tag):
    return BOX_COORDINATE.sub(lambda m: f'{m.group(1)}="{float(m.group(2)) * 100:g}%"', tag)


def check(path, fix):
    """The gradients of the file that give bare numbers in box units; with fix, rewrites them."""
    text = path.read_text()
    faults = [m.group(0) for m in GRADIENT.finditer(text) if in_box_units(m.group(0))
              and BOX_COORDINATE.search(m.group(0))]
    if faults and fix:
        path.write_text(GRADIENT.sub(lambda m: as_percentages(m.group(0)) if in_box_units(m.group(0))
                                     else m.group(0), text))
    return faults


def main():
    args = [a for a in sys.argv[1:] if a != "--fix"]
    fix = "--fix" in sys.argv[1:]
    content = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "content"
    bad = 0
    for path in sorted(content.rglob("*.svg")):
        for tag in check(path, fix):
            bad += 1
            if not fix:
                print(f"{path.relative_to(content)}: a gradient in the shape's box gives bare numbers, "
                      f"which are read as pixels: {tag}")
    if bad and not fix:
        print(f"{bad} gradients to give in percentages (tools/check-svg.py --fix rewrites them)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
