"""Dishes: a soup bowl, a juice glass or a plate of fritters, each with what it is made of beside
it, so that carrot soup and carrot juice share the carrot and differ in the dish."""

import ingredients as ing
from svg import path, circle, ellipse, rect, line, glint, g, star, c, draw_sheet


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


def build(root, into):
    return draw_sheet(root, into, "Food", "ui/food", picture)
