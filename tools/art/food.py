"""Dishes: a soup bowl, a juice glass or a plate of fritters, each with what it is made of beside
it, so that carrot soup and carrot juice share the carrot and differ in the dish. Each season of
the season sheet also has its festival dish, named for the season: the season's own treat (its
currency icon) on a scalloped party plate. Those dishes carry their plate, so they sit on "empty"."""

import csv
import os
import re

import ingredients as ing
from svg import path, circle, ellipse, rect, line, glint, g, star, c, draw_sheet, write


def soup(name):
    col = ing.colour(name)
    return (path("M10 50H82Q80 86 46 88Q12 86 10 50Z", "teal")
            + ellipse(46, 50, 36, 10, col)
            + circle(34, 50, 4, "cream", None, op=.6) + circle(54, 48, 3, "cream", None, op=.6)
            + path("M18 60Q22 76 36 82", None, "cream", 4, .8)
            + line("M30 34Q25 27 30 20M46 32Q41 25 46 16", "cream", 4, .9)
            + ing.draw(name, 72, 34, 0.78))


def juice(name):
    col = ing.colour(name)
    return (line("M46 12L40 34", "ink", 5) + line("M47 12L58 8", "berry", 5)
            + path("M18 30H62L56 88Q40 94 24 88Z", "cream")
            + path("M21 42H59L54 84Q40 89 26 84Z", col, None)
            + path("M21 42H59", None, "ink", 3, .35)
            + circle(32, 58, 4, "cream", None, op=.7) + circle(40, 70, 2.5, "cream", None, op=.7)
            + path("M25 36V60", None, "white", 4, .7)
            + ing.draw(name, 72, 68, 0.8))


def fry(name):
    col = ing.colour(name)
    batter = "#f0b45a"
    pieces = "".join(
        path(f"M{x - 12} {y + 4}Q{x - 12} {y - 8} {x} {y - 9}Q{x + 12} {y - 8} {x + 12} {y + 4}"
             f"Q{x + 10} {y + 9} {x} {y + 9}Q{x - 10} {y + 9} {x - 12} {y + 4}Z", batter)
        + circle(x - 2, y - 1, 4.5, col, None) + line(f"M{x - 7} {y - 4}Q{x - 3} {y - 7} {x + 2} {y - 7}", "cream", 3, .8)
        for x, y in ((28, 66), (50, 70), (39, 54)))
    return (ellipse(42, 72, 36, 14, "cream") + ellipse(42, 70, 28, 9, "linen", None)
            + pieces + ing.draw(name, 74, 34, 0.78))


def event_treat():
    """A wrapped festival sweet with a star on it."""
    return (path("M18 50L4 36V64ZM82 50L96 36V64Z", "rose")
            + ellipse(50, 50, 32, 24, "honey") + star(50, 50, 12, "cream", w=3.5)
            + glint("M30 38Q36 31 46 30"))


KINDS = {"soup": soup, "juice": juice, "fry": fry}


def picture(row):
    name = row["resName"]
    kind, _, what = name.partition("_")
    if kind in KINDS:
        return name, KINDS[kind](what)
    if name == "event_treat":
        return name, event_treat()
    raise SystemExit(f"Food.csv: no drawing for {name}")


def party_plate():
    """A rose plate with a honey scalloped rim, seen from the game's camera."""
    scallops = "".join(circle(8 + 10.5 * k, 84 + (1.5 if k % 2 else 0), 6, "honey", None) for k in range(9))
    return (ellipse(50, 84, 47, 13, "honey") + scallops + ellipse(50, 81, 38, 8.5, "rose")
            + ellipse(50, 80, 27, 5, "#ffc9cb", None) + glint("M18 78Q25 74 34 73", 3))


def season_dish(root, season):
    """The season's treat, lifted from its currency icon, standing on the party plate."""
    with open(os.path.join(root, "content/ui/icons", f"icon_{season}.svg")) as f:
        icon = f.read()
    treat = re.sub(r"</?svg[^>]*>", "", icon).strip()
    return (party_plate() + g(treat, 14, 4, 0.72)
            + star(90, 18, 7, "butter", w=3) + star(9, 34, 5, "cream", w=2.5))


def seasons(root):
    with open(os.path.join(root, "content/sheets/SeasonTime.csv")) as f:
        return sorted({row["resName"] for row in csv.DictReader(f)})


def build(root, into):
    folder, made = draw_sheet(root, into, "Food", "ui/food", picture)
    for season in seasons(root):
        write(os.path.join(folder, season + ".svg"), season_dish(root, season))
        made.append(season)
    # The plate under a dish that brings its own.
    write(os.path.join(folder, EMPTY_PLATE + ".svg"), "")
    made.append(EMPTY_PLATE)
    return folder, made


EMPTY_PLATE = "empty"
