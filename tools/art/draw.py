#!/usr/bin/env python3
"""Draws the pictures of the food, fish, furniture, skill and guest sheets, one SVG per row, the
cats' coats and garments and the timers' frame sheets, from the descriptions in this folder, into
the build's art folder, where the game finds them beside content/. The build runs it whenever a description or one of those sheets changes; run it by hand
with `--sheet` to look at a family's contact sheet, or `--rooms` for a furnished room per theme.

    tools/art/draw.py --into build/sanitize/art --sheet food
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import coats  # noqa: E402
import fish  # noqa: E402
import food  # noqa: E402
import furniture  # noqa: E402
import garments  # noqa: E402
import guests  # noqa: E402
import rooms  # noqa: E402
import sheets  # noqa: E402
import skills  # noqa: E402
import timers  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FAMILIES = {"food": food.build, "fish": fish.build, "skills": skills.build, "guests": guests.build,
            "furniture": furniture.build, "coats": coats.build, "garments": garments.build,
            "timers": timers.build}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("families", nargs="*", help="families to draw (all by default)")
    parser.add_argument("--into", default=os.path.join(ROOT, "build/sanitize/art"),
                        help="the art folder to write (the build's own by default)")
    parser.add_argument("--sheet", action="store_true", help="also write each family's contact sheet")
    parser.add_argument("--rooms", action="store_true", help="also picture a furnished room of each theme")
    parser.add_argument("--out", default=os.path.join(ROOT, "build/art-sheets"), help="folder for the sheets")
    parser.add_argument("--stamp", help="a file to touch once everything is drawn")
    args = parser.parse_args()
    into = os.path.abspath(args.into)
    for name in args.families or FAMILIES:
        folder, made = FAMILIES[name](ROOT, into)
        if args.sheet:
            # A family's hand-drawn pictures (the fish treats) stay under content/.
            drawn = os.path.join(ROOT, "content", os.path.relpath(folder, into))
            print(f"{name}:", sheets.contact([folder, drawn], made, os.path.join(args.out, name), ROOT))
    if args.rooms:
        for picture in rooms.build_all(ROOT, into, os.path.join(args.out, "rooms")):
            print("room:", picture)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("drawn\n")


if __name__ == "__main__":
    main()
