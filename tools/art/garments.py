"""The garments of the equipment sheet (type 1): a tile each under models/tiles/cloth/, laid over the
fur of the body. The tile is front-projected: x 0-100 across the body, y 0 at the neck to 100 at
the seat, the belly in the middle; arms and legs stay fur. Each garment is one of a few cuts (vest,
jacket, suit, dress, ...) in its own colours, with its own pattern and trim; a garment drawn by hand
under content/models/tiles/cloth/ is not drawn here."""
import csv
import math
import os

import svg
from svg import c

INK = "#5a3a30"


def shape(d, fill, op=None, stroke=None, w=2.5):
    o = f' opacity="{op}"' if op is not None else ""
    s = f' stroke="{c(stroke)}" stroke-width="{w:g}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{c(fill)}"{o}{s}/>'


def line(d, col, w=3, op=None, dash=None):
    o = f' opacity="{op}"' if op is not None else ""
    da = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{d}" fill="none" stroke="{c(col)}" stroke-width="{w:g}" stroke-linecap="round" '
            f'stroke-linejoin="round"{o}{da}/>')


def dot(x, y, r, fill, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{c(fill)}"{o}/>'


def oval(x, y, rx, ry, fill, rot=0):
    t = f' transform="rotate({rot:g} {x:g} {y:g})"' if rot else ""
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{c(fill)}"{t}/>'


def star(x, y, r, fill, points=5):
    return svg.star(x, y, r, fill, None, points=points, inner=0.45)


def heart(x, y, r, fill):
    return svg.heart(x, y, r, fill, None)


def flower(x, y, r, fill, centre="honey"):
    return ("".join(dot(x + r * math.cos(a), y + r * math.sin(a), r * .62, fill)
                    for a in (math.tau * k / 5 - math.pi / 2 for k in range(5))) + dot(x, y, r * .5, centre))


def snowflake(x, y, r, col):
    return "".join(line(f"M{x - r * math.cos(a):.1f} {y - r * math.sin(a):.1f}L{x + r * math.cos(a):.1f} "
                        f"{y + r * math.sin(a):.1f}", col, 2.2) for a in (0, math.pi / 3, 2 * math.pi / 3))


# Where a scattered pattern falls on the body: the sides and the chest, clear of buttons at x 50.
SCATTER = [(10, 14), (30, 26), (12, 44), (34, 58), (14, 76), (30, 92), (90, 14), (70, 26), (88, 44), (66, 58),
           (86, 76), (70, 92), (50, 40), (50, 74)]


def motif(kind, col, at=SCATTER, r=5):
    """A pattern scattered over a garment."""
    if not kind:
        return ""
    out = []
    for k, (x, y) in enumerate(at):
        if kind == "dots":
            out.append(dot(x, y, r * .7, col))
        elif kind == "stars":
            out.append(star(x, y, r, col))
        elif kind == "hearts":
            out.append(heart(x, y, r * .8, col))
        elif kind == "flowers":
            out.append(flower(x, y, r * .8, col))
        elif kind == "bigflowers":
            if k % 2 == 0:
                out.append(flower(x, y, r * 1.3, col))
        elif kind == "snow":
            out.append(snowflake(x, y, r, col))
        elif kind == "leaves":
            out.append(oval(x, y, r * 1.3, r * .55, col, 40 if k % 2 else -40))
        elif kind == "ferns":
            out.append(line(f"M{x} {y + r}V{y - r}M{x} {y}l-4 -3M{x} {y}l4 -3M{x} {y + 3}l-4 -3M{x} {y + 3}l4 -3",
                            col, 1.8))
        elif kind == "cones":
            out.append(oval(x, y, r * .7, r, col) + line(f"M{x - 3} {y - 2}h6M{x - 3} {y + 2}h6", "#fffaf0", 1.2))
        elif kind == "eggs":
            out.append(oval(x, y, r * .65, r * .85, ["#ffb0b4", "#7fc3ea", "#ffe382", "#b9de74"][k % 4])
                       + line(f"M{x - 3} {y}q1.5 -2 3 0t3 0", "#fffaf0", 1.2))
        elif kind == "confetti":
            colours = ["#ee6f62", "#ffc247", "#7fc3ea", "#b9de74", "#a98ad4"]
            out.append(shape(f"M{x - 2} {y - 3}h4l1 6h-4Z", colours[k % 5]))
        elif kind == "bells":
            out.append(line(f"M{x} {y - 6}q4 2 2 6", "#58a066", 1.4) + dot(x + 2, y + 1, r * .45, col))
        elif kind == "seeds":
            out.append(oval(x, y, r * .3, r * .5, col))
        elif kind == "pixels":
            out.append(shape(f"M{x - 3} {y - 3}h6v6h-6Z", ["#7fc3ea", "#b9de74", "#ee6f62"][k % 3]))
        elif kind == "moons":
            out.append(star(x, y, r, col) if k % 2 else shape(
                f"M{x} {y - r}A{r} {r} 0 1 0 {x} {y + r}A{r * .7} {r * .8} 0 1 1 {x} {y - r}Z", col))
        elif kind == "patches":
            if k % 3 == 0:
                out.append(shape(f"M{x - 5} {y - 5}h10v10h-10Z", col, stroke="#fffaf0", w=1)
                           + line(f"M{x - 5} {y - 5}h10v10h-10Z", INK, .8, dash="1.5 1.5"))
        elif kind == "ghosts":
            if k % 2 == 0:
                out.append(shape(f"M{x - 4} {y + 4}V{y - 1}a4 4 0 0 1 8 0V{y + 4}l-2 -1.5l-2 1.5l-2 -1.5Z", col)
                           + dot(x - 1.4, y - 1, .8, INK) + dot(x + 1.4, y - 1, .8, INK))
        elif kind == "waves":
            if k % 2 == 0:
                out.append(line(f"M{x - 8} {y}q4 -4 8 0t8 0", col, 2.4))
        elif kind == "sparkles":
            out.append(star(x, y, r * .8, col, 4))
    return "".join(out)


def buttons(x, ys, col="honey", r=3):
    return "".join(dot(x, y, r, col) + dot(x - r * .3, y - r * .3, r * .35, "#fffaf0", .7) for y in ys)


def hem(y, col, w=3):
    return line(f"M-5 {y}Q50 {y + 6} 105 {y}", col, w, dash="4 3")


def stripes(col, ys, w):
    return "".join(shape(f"M-5 {y}Q50 {y + 5} 105 {y}V{y + w}Q50 {y + w + 5} -5 {y + w}Z", col) for y in ys)


# The cuts. Each answers the garment's elements from the row's description `g`.
def vest(g):
    col, trim = g["col"], g.get("trim", "honey")
    out = [shape("M-5 12Q20 8 40 12L44 74Q20 78 -5 74Z", col), shape("M105 12Q80 8 60 12L56 74Q80 78 105 74Z", col)]
    if g.get("shirt"):
        out.insert(0, shape("M38 8H62L60 76H40Z", g["shirt"]))
    out += [motif(g.get("motif"), g.get("mcol", "cream"), [p for p in SCATTER if p[1] < 72 and abs(p[0] - 50) > 12])]
    out += [hem(68, g.get("hemcol", trim), 2.5)]
    if g.get("pockets"):
        out += [shape(f"M{x} {y}h14v10h-14Z", g["pockets"], stroke=INK, w=1.2) for x in (10, 76) for y in (30, 50)]
    out += [buttons(62, (28, 42, 56), trim)]
    if g.get("bow"):
        out.append(bow(50, 10, g["bow"]))
    return out


def bow(x, y, col):
    return (shape(f"M{x} {y}L{x - 10} {y - 6}V{y + 6}Z", col, stroke=INK, w=1.2)
            + shape(f"M{x} {y}L{x + 10} {y - 6}V{y + 6}Z", col, stroke=INK, w=1.2) + dot(x, y, 2.6, col))


def jacket(g):
    col, trim = g["col"], g.get("trim", "cream")
    low = g.get("low", 86)
    out = [shape(f"M-5 -5H105V{low}Q50 {low + 8} -5 {low}Z", col)]
    if g.get("check"):
        out += [line(f"M{x} -5V{low + 4}", g["check"], 1.6, .6) for x in range(4, 100, 10)]
        out += [line(f"M-5 {y}H105", g["check"], 1.6, .6) for y in range(6, low, 10)]
    if g.get("sides"):
        out += stripes_vertical(g["sides"])
    out += [motif(g.get("motif"), g.get("mcol", "cream"))]
    # The opening: a V down to the first button, a shirt or the fur inside.
    out.append(shape("M34 -5L50 34L66 -5Z", g.get("shirt", "cream")))
    if g.get("tie"):
        out.append(shape("M47 2H53L55 26L50 32L45 26Z", g["tie"]))
    if g.get("bowtie"):
        out.append(bow(50, 6, g["bowtie"]))
    out += [shape("M30 -5L50 36L40 -5Z", trim, .9), shape("M70 -5L50 36L60 -5Z", trim, .9)]
    if g.get("double"):
        out += [buttons(40, (44, 58, 72), g.get("btn", "cream")), buttons(60, (44, 58, 72), g.get("btn", "cream"))]
    elif g.get("zip"):
        out.append(line(f"M50 34V{low + 4}", g["zip"], 2.2))
    elif g.get("toggles"):
        out += [shape(f"M44 {y}h12v3h-12Z", g["toggles"], stroke=INK, w=1) for y in (42, 56, 70)]
    else:
        out.append(buttons(50, (44, 58, 72), g.get("btn", "honey")))
    if g.get("belt"):
        out += [shape("M-5 62Q50 68 105 62V69Q50 75 -5 69Z", g["belt"]),
                shape("M45 62h10v10h-10Z", "none", stroke=g.get("buckle", "honey"), w=2)]
    if g.get("badge"):
        out.append(star(24, 36, 7, g["badge"]))
    if g.get("pockets"):
        out += [line(f"M{x} 54h16", g["pockets"], 2.2) for x in (10, 74)]
    if g.get("collar"):
        out.append(shape("M18 -5Q34 12 50 8Q66 12 82 -5Z", g["collar"]))
    out.append(hem(low - 4, g.get("hemcol", trim), 2))
    return out


def stripes_vertical(cols):
    out = []
    for k, col in enumerate(cols):
        out.append(shape(f"M{k * 5 - 5} -5h5v100h-5Z", col))
        out.append(shape(f"M{100 - k * 5} -5h5v100h-5Z", col))
    return out


def suit(g):
    col = g["col"]
    out = [shape("M-5 -5H105V105H-5Z", col)]
    if g.get("bands"):
        out.append(stripes(g["bands"], range(10, 100, 22), 9))
    if g.get("wraps"):
        out += [line(f"M-5 {y}L105 {y + (8 if k % 2 else -6)}", g["wraps"], 5) for k, y in enumerate(range(6, 104, 11))]
    if g.get("shoulders"):
        out.append(shape("M-5 -5H105V18Q50 30 -5 18Z", g["shoulders"]))
    if g.get("belly"):
        out.append(oval(50, 60, 24, 34, g["belly"]))
    if g.get("plates"):
        out += [line(f"M34 {y}Q50 {y + 4} 66 {y}", g["plates"], 2.4) for y in range(36, 92, 10)]
    out.append(motif(g.get("motif"), g.get("mcol", "cream")))
    if g.get("trim"):
        out += [shape("M-5 -5H105V6Q50 12 -5 6Z", g["trim"]), shape("M-5 94Q50 100 105 94V105H-5Z", g["trim"]),
                shape("M45 -5h10v100h-10Z", g["trim"])]
    if g.get("belt"):
        out += [shape("M-5 56Q50 62 105 56V65Q50 71 -5 65Z", g["belt"]),
                shape("M43 57h14v12h-14Z", "none", stroke=g.get("buckle", "honey"), w=2.5)]
    if g.get("panel"):
        out += [shape("M36 22h28v22h-28Z", g["panel"], stroke=INK, w=1.5), dot(43, 30, 2.5, "berry"),
                dot(50, 30, 2.5, "honey"), dot(57, 30, 2.5, "leaf"), line("M40 38h20", "denim", 2)]
    if g.get("heart"):
        out.append(heart(50, 46, 8, g["heart"]))
    if g.get("zip"):
        out.append(line("M50 -5V80", g["zip"], 2))
    out.append(hem(96, g.get("hemcol", INK), 2))
    return out


def dress(g):
    col = g["col"]
    under = [shape("M14 -5H86L82 44H18Z", g["shirt"])] if g.get("shirt") else []
    bodice = [shape("M14 -5H86L82 44H18Z", col)] if not g.get("shirt") else [
        shape("M28 6H72L74 44H26Z", col), line("M30 6L24 -5M70 6L76 -5", col, 6)]
    skirt_top = 40
    skirt = [shape(f"M-5 {skirt_top}Q50 {skirt_top + 6} 105 {skirt_top}L110 106H-10Z", g.get("skirt", col))]
    if g.get("rainbow"):
        cols = ["#ee6f62", "#fb9440", "#ffe382", "#b9de74", "#7fc3ea", "#a98ad4"]
        skirt += [shape(f"M-8 {skirt_top + 4 + k * 10}Q50 {skirt_top + 10 + k * 10} 108 {skirt_top + 4 + k * 10}V"
                        f"{skirt_top + 14 + k * 10}Q50 {skirt_top + 20 + k * 10} -8 {skirt_top + 14 + k * 10}Z", colr)
                  for k, colr in enumerate(cols)]
    out = under + bodice + skirt
    out.append(motif(g.get("motif"), g.get("mcol", "cream"), [p for p in SCATTER if p[1] > 48 or g.get("allover")]))
    out.append(line(f"M-5 {skirt_top}Q50 {skirt_top + 6} 105 {skirt_top}", g.get("waist", INK), 3))
    if g.get("fur"):
        out.append(shape("M-8 92Q50 100 108 92V105H-8Z", g["fur"]))
    else:
        out.append(hem(94, g.get("hemcol", "cream"), 2.5))
    if g.get("collar"):
        out.append(shape("M14 -5Q32 22 50 12Q68 22 86 -5Z", g["collar"], stroke=INK, w=1.2))
        if g.get("tie"):
            out.append(bow(50, 14, g["tie"]))
    if g.get("buttons"):
        out.append(buttons(50, (14, 26), g["buttons"]))
    return out


def robe(g):
    col, trim = g["col"], g.get("trim", "cream")
    out = [shape("M-5 -5H105V105H-5Z", col)]
    out.append(motif(g.get("motif"), g.get("mcol", "cream")))
    # The wrapped front: the left side over the right, trimmed along its edge.
    out += [line("M30 -5L62 60", trim, 7), line("M70 -5L46 40", trim, 5)]
    if g.get("sash"):
        out.append(shape("M-5 54Q50 60 105 54V64Q50 70 -5 64Z", g["sash"]))
        out.append(shape("M56 62l10 18l-6 2l-6 -16Z", g["sash"]))
    if g.get("tatters"):
        out.append(shape("M-5 96L6 86L16 98L28 86L40 98L52 86L64 98L76 86L88 98L100 86L105 96V105H-5Z", g["tatters"]))
    else:
        out.append(hem(94, trim, 3))
    return out


def cloak(g):
    col, trim = g["col"], g.get("trim", "honey")
    out = [shape("M-5 -5H42Q40 50 34 105H-5Z", col), shape("M105 -5H58Q60 50 66 105H105Z", col)]
    out.append(motif(g.get("motif"), g.get("mcol", "butter"), [p for p in SCATTER if abs(p[0] - 50) > 16]))
    if g.get("ermine"):
        out += [shape("M34 -5H42Q40 50 34 105H26Q32 50 34 -5Z", "cream"),
                shape("M66 -5H58Q60 50 66 105H74Q68 50 66 -5Z", "cream")]
        out += [shape(f"M{x} {y}l1.5 3l-1.5 2l-1.5 -2Z", INK) for x in (31, 69) for y in range(8, 100, 14)]
        out.append(shape("M-5 -5H105V10Q50 18 -5 10Z", "cream"))
    else:
        out += [line("M42 -5Q40 50 34 105", trim, 3), line("M58 -5Q60 50 66 105", trim, 3)]
    out += [dot(42, 8, 4.5, trim), dot(58, 8, 4.5, trim), line("M42 8H58", trim, 2)]
    if g.get("patches"):
        out.append(motif("patches", g["patches"]))
    return out


def shirt(g):
    col = g["col"]
    low = g.get("low", 76)
    out = [shape(f"M-5 -5H105V{low}Q50 {low + 6} -5 {low}Z", col)]
    if g.get("stripes"):
        out.append(stripes(g["stripes"], range(6, low - 4, 14), 6))
    out.append(motif(g.get("motif"), g.get("mcol", "cream"), [p for p in SCATTER if p[1] < low - 4]))
    if g.get("print"):
        out.append(motif(g["print"], g.get("pcol", "cream"), [(50, 34), (38, 44), (62, 44)], 7))
    if g.get("collar", True):
        out += [shape("M32 -5L48 16L40 -5Z", g.get("collarcol", col), stroke=INK, w=1.2),
                shape("M68 -5L52 16L60 -5Z", g.get("collarcol", col), stroke=INK, w=1.2)]
        out.append(buttons(50, range(22, low - 4, 14), g.get("btn", "cream"), 2.4))
    else:
        out.append(shape("M38 -5Q50 10 62 -5Z", g.get("collarcol", "cream")))
    if g.get("jeans"):
        out += [shape(f"M-5 {low - 6}Q50 {low} 105 {low - 6}V105H-5Z", g["jeans"]),
                line(f"M50 {low}V105", "#3f74a8", 2), hem(low + 2, "honey", 1.6)]
    else:
        out.append(hem(low - 4, g.get("hemcol", INK), 1.8))
    return out


def sailor(g):
    col, collar = g["col"], g["collar"]
    out = [shape("M-5 -5H105V80Q50 88 -5 80Z", col)]
    if g.get("stripes"):
        out.append(stripes(g["stripes"], range(18, 78, 12), 5))
    out += [shape("M10 -5Q30 30 50 30Q70 30 90 -5Z", collar), line("M16 -2Q32 24 50 24Q68 24 84 -2", "cream", 2),
            bow(50, 30, g.get("tie", "berry"))]
    out.append(hem(76, collar, 2))
    return out


def hoodie(g):
    col = g["col"]
    out = [shape("M-5 -5H105V86Q50 94 -5 86Z", col)]
    out.append(motif(g.get("motif"), g.get("mcol", "cream"), [p for p in SCATTER if p[1] < 56]))
    out += [shape("M24 56H76L80 80H20Z", g.get("pocket", col), stroke=INK, w=1.4),
            line("M42 -5V26M58 -5V24", g.get("cords", "cream"), 2.4), dot(42, 28, 2.4, g.get("cords", "cream")),
            dot(58, 26, 2.4, g.get("cords", "cream"))]
    if g.get("zip"):
        out.append(line("M50 -5V86", g["zip"], 2.2))
    if g.get("tail"):
        out.append(line("M86 70q10 4 6 14l6 -2l-2 6", g["tail"], 3))
    out.append(shape("M-5 82Q50 90 105 82V90Q50 98 -5 90Z", g.get("rib", col), .8))
    return out


def sweater(g):
    col = g["col"]
    out = [shape("M-5 -5H105V82Q50 90 -5 82Z", col)]
    if g.get("cable"):
        out += [line(f"M{x} 4q5 6 0 12t0 12t0 12t0 12t0 12t0 12", g["cable"], 3) for x in (22, 50, 78)]
    if g.get("band"):
        out.append(shape("M-5 30Q50 36 105 30V50Q50 56 -5 50Z", g["band"]))
    out.append(motif(g.get("motif"), g.get("mcol", "cream"),
                     [(14, 40), (38, 40), (62, 40), (86, 40)] if g.get("band") else SCATTER[:12]))
    out += [shape("M34 -5Q50 10 66 -5Z", g.get("neck", col), .85),
            shape("M-5 76Q50 84 105 76V86Q50 94 -5 86Z", g.get("rib", col), .85)]
    out += [line(f"M{x} 79v8", INK, .8, .3) for x in range(0, 104, 5)]
    if g.get("jeans"):
        out += [shape("M-5 80Q50 88 105 80V105H-5Z", g["jeans"]), line("M50 86V105", "#3f74a8", 2)]
    return out


def overalls(g):
    col = g["col"]
    out = []
    if g.get("shirt"):
        out.append(shape("M-5 -5H105V60H-5Z", g["shirt"]))
        if g.get("shirtstripes"):
            out.append(stripes(g["shirtstripes"], range(2, 56, 10), 4))
    out += [shape("M26 18H74V44Q90 44 105 42V105H-5V42Q10 44 26 44Z", col),
            line("M30 20L22 -5M70 20L78 -5", col, 7), buttons(30, (22,), "honey", 3), buttons(70, (22,), "honey", 3),
            shape("M38 26H62V40H38Z", g.get("pocket", col), stroke=INK, w=1.2),
            line("M-5 48Q50 54 105 48", g.get("stitch", "honey"), 1.6, dash="3 2")]
    if g.get("patch"):
        out.append(shape("M66 64h14v14h-14Z", g["patch"], stroke=INK, w=1))
    return out


def apron(g):
    col = g["col"]
    out = [shape("M-5 40H105V105H-5Z", col), shape("M28 12H72V42H28Z", col),
           line("M26 -5L32 14M74 -5L68 14", g.get("straps", col), 5)]
    out.append(motif(g.get("motif"), g.get("mcol", "berry"), [p for p in SCATTER if p[1] > 46] + [(50, 24)]))
    out += [shape("M-5 38Q50 44 105 38V44Q50 50 -5 44Z", g.get("trim", "berry")),
            shape("M40 58H60V72Q50 78 40 72Z", g.get("pocket", "cream"), stroke=INK, w=1.2),
            shape("M-8 96Q50 104 108 96V105H-8Z", g.get("trim", "berry"))]
    return out


def armour(g):
    col = g["col"]
    out = [shape("M-5 -5H105V90Q50 98 -5 90Z", col)]
    out += [shape(f"M-5 {y}Q50 {y + 6} 105 {y}V{y + 3}Q50 {y + 9} -5 {y + 3}Z", g.get("edge", "#9a96a8"))
            for y in range(14, 88, 18)]
    out += [dot(x, y, 1.8, g.get("rivet", "honey")) for x in (10, 30, 70, 90) for y in range(20, 88, 18)]
    out += [shape("M38 20L62 20L58 56L50 64L42 56Z", g.get("crest", "berry"), stroke=INK, w=1.5),
            star(50, 38, 6, "honey")]
    return out


def uniform(g):
    col, gold = g["col"], g.get("trim", "honey")
    out = [shape("M-5 -5H105V88Q50 96 -5 88Z", col),
           shape("M-5 -5H20V6H-5ZM80 -5H105V6H80Z", gold),
           line("M-5 3H20M80 3H105", "#fffaf0", 1.2, .8)]
    if g.get("frogging"):
        out += [line(f"M30 {y}H70", gold, 3) for y in range(16, 76, 12)]
        out += [dot(x, y, 2.4, gold) for x in (30, 70) for y in range(16, 76, 12)]
    else:
        out += [buttons(40, range(16, 80, 14), gold), buttons(60, range(16, 80, 14), gold)]
    if g.get("medals"):
        out += [shape("M14 30h6v8h-6Z", "berry"), star(17, 44, 5, "honey"), shape("M24 30h6v8h-6Z", "denim"),
                star(27, 44, 5, "silver")]
    if g.get("belt"):
        out += [shape("M-5 64Q50 70 105 64V72Q50 78 -5 72Z", g["belt"])]
    out.append(shape("M34 -5Q50 8 66 -5Z", g.get("collar", gold)))
    out.append(hem(84, gold, 2))
    return out


def swimsuit(g):
    col = g["col"]
    out = [shape("M20 8H80Q84 60 105 70V105H-5V70Q16 60 20 8Z", col),
           line("M26 10L22 -5M74 10L78 -5", col, 5)]
    out.append(motif(g.get("motif"), g.get("mcol", "cream"), [p for p in SCATTER if 18 < p[0] < 82] + [(20, 86), (80, 86)]))
    out += [shape("M-8 74Q50 90 108 74V82Q50 98 -8 82Z", g.get("frill", "cream"), .9)]
    return out


def tracksuit(g):
    col, stripe = g["col"], g.get("stripe", "cream")
    low = g.get("low", 105)
    out = [shape(f"M-5 -5H105V{low}H-5Z", col)]
    out += [shape("M0 -5h4v110h-4ZM8 -5h4v110h-4ZM88 -5h4v110h-4ZM96 -5h4v110h-4Z", stripe)]
    out += [line(f"M50 -5V{min(low, 100)}", g.get("zip", "stone"), 2.4), shape("M36 -5L50 8L64 -5Z", stripe),
            shape(f"M-5 {min(low, 100) - 10}H105V{min(low, 100) - 4}H-5Z", stripe, .8)]
    return out


CUTS = {"vest": vest, "jacket": jacket, "suit": suit, "dress": dress, "robe": robe, "cloak": cloak, "shirt": shirt,
        "sailor": sailor, "hoodie": hoodie, "sweater": sweater, "overalls": overalls, "apron": apron,
        "armour": armour, "uniform": uniform, "swimsuit": swimsuit, "tracksuit": tracksuit}

# By resName: the cut and its colours. Shared colours have the palette's names (tools/art/svg.py).
GARMENTS = {
    "equip2": dict(cut="jacket", col="cream", trim="linen", double=True, btn="stone", shirt="linen",
                   note="Chef's Jacket: white, double-breasted"),
    "equip4": dict(cut="vest", col="berry", trim="honey", note="Red Vest: red fronts, gold buttons"),
    "equip5": dict(cut="suit", col="cream", shoulders="#4a4452", belly="cream", motif="dots", mcol="#4a4452",
                   note="Panda Suit: white with black shoulders and spots"),
    "equip6": dict(cut="shirt", col="cream", stripes="denim", collar=False, note="Blue Stripes: a striped tee"),
    "equip7": dict(cut="suit", col="leaf", belly="lime", motif="dots", mcol="moss", note="Frog Suit: green, a pale belly"),
    "equip8": dict(cut="shirt", col="cream", stripes="#4a4452", collar=False, note="Black Stripes"),
    "equip9": dict(cut="robe", col="plum", trim="cream", sash="honey", note="Robe: a wrapped plum robe with a sash"),
    "equip10": dict(cut="jacket", col="bark", trim="carrot", shirt="butter", tie="berry", check="#8a5a3a",
                    note="Autumn Gentleman: a checked tweed jacket"),
    "equip11": dict(cut="robe", col="cream", trim="rose", sash="rose", motif="dots", mcol="linen",
                    note="Bathrobe: fluffy white with a pink sash"),
    "equip12": dict(cut="jacket", col="#4a3a40", trim="#6a5a60", zip="stone", collar="#6a5a60", shirt="#e8e2de",
                    note="Leather Jacket: dark, zipped"),
    "equip13": dict(cut="armour", col="silver", edge="#9a96a8", note="Armour: riveted plates with a crest"),
    "equip14": dict(cut="jacket", col="#c99a62", trim="bark", badge="honey", belt="bark", shirt="linen",
                    note="Sheriff's Coat: tan with a star"),
    "equip15": dict(cut="shirt", col="sky", motif="bigflowers", mcol="berry", collarcol="sky",
                    note="Beach Shirt: sky blue with big flowers"),
    "equip16": dict(cut="tracksuit", col="berry", stripe="cream", note="Tracksuit: red with white stripes"),
    "equip17": dict(cut="suit", col="#7dbf5e", belly="#d8efb0", plates="moss", motif="dots", mcol="#58a066",
                    note="Dino Suit: green with belly plates"),
    "equip18": dict(cut="suit", col="red", trim="cream", belt="#3f3a46", buckle="honey",
                    note="Santa Suit: red, white trim, black belt"),
    "equip19": dict(cut="suit", col="#eef0f4", panel="stone", zip="stone", bands="silver",
                    note="Space Suit: white with a control panel"),
    "equip20": dict(cut="suit", col="bark", belly="pine", motif="dots", mcol="cream",
                    note="Reindeer Suit: brown with a cream belly"),
    "equip21": dict(cut="jacket", col="#c8b078", trim="#a8925a", pockets="bark", belt="bark", shirt="cream",
                    note="Explorer Suit: khaki with pockets and belt"),
    "equip22": dict(cut="cloak", col="#4f7a5a", trim="bark", note="Wanderer's Cloak: green, a wooden clasp"),
    "equip23": dict(cut="overalls", col="denim", shirt="cream", pocket="denim",
                    note="Overalls: denim bib over a white shirt"),
    "equip24": dict(cut="suit", col="teal", motif="leaves", mcol="#7fd3dc", trim="honey",
                    note="Feather Coat: teal feathers, gold trim"),
    "equip25": dict(cut="jacket", col="red", trim="honey", toggles="honey", motif="flowers", mcol="#f2b33a",
                    collar="honey", shirt="red", note="Silk Jacket: red with gold flowers and knots"),
    "equip26": dict(cut="suit", col="stone", wraps="linen", note="Mummy Wraps: crossing bandages"),
    "equip27": dict(cut="cloak", col="navy", trim="honey", motif="stars", mcol="butter",
                    note="Stargazer's Coat: night blue with stars"),
    "equip28": dict(cut="suit", col="honey", bands="#4a4452", note="Bee Suit: yellow and black bands"),
    "equip29": dict(cut="jacket", col="cream", sides=["#ee6f62", "#ffc247", "#b9de74", "#7fc3ea"], trim="sky",
                    shirt="linen", note="Rainbow-Sleeve Jacket"),
    "equip30": dict(cut="vest", col="red", trim="honey", motif="flowers", mcol="honey", shirt="cream",
                    note="Festival Vest: red with gold blossoms"),
    "equip31": dict(cut="cloak", col="#b0304a", trim="honey", ermine=True, note="Royal Robe: crimson, ermine trim"),
    "equip32": dict(cut="uniform", col="red", trim="honey", frogging=True, collar="navy",
                    note="Band Uniform: red with gold frogging"),
    "equip33": dict(cut="robe", col="purple", trim="honey", motif="moons", mcol="butter",
                    note="Wizard's Robe: stars and moons"),
    "equip34": dict(cut="jacket", col="#3f3a46", trim="#5a5262", shirt="cream", bowtie="berry",
                    note="Ball Suit: black tails, bow tie"),
    "equip35": dict(cut="dress", col="rose", motif="flowers", mcol="cream", note="Spring Dress: pink with flowers"),
    "equip36": dict(cut="jacket", col="navy", trim="#2c3a74", shirt="cream", tie="berry", badge="honey",
                    note="School Blazer: navy with tie and crest"),
    "equip37": dict(cut="sailor", col="cream", collar="navy", tie="red", note="Sailor Suit"),
    "equip38": dict(cut="vest", col="lime", trim="plum", motif="eggs", shirt="cream", note="Egg Hunt Vest"),
    "equip39": dict(cut="overalls", col="#e0a23a", shirt="sky", pocket="#c8882a", patch="berry",
                    note="Dungarees: mustard with a patch"),
    "equip40": dict(cut="suit", col="pink", belly="#ffe0ea", plates="rose", motif="hearts", mcol="#ee6f62",
                    note="Sweet-o-saurus Suit: pink with hearts"),
    "equip41": dict(cut="dress", col="sky", shirt="cream", skirt="sky", collar="cream", hemcol="cream",
                    note="Pinafore: blue over a white blouse"),
    "equip42": dict(cut="dress", col="butter", collar="cream", tie="sky", buttons="sky",
                    note="Nursery Smock: yellow, round collar"),
    "equip43": dict(cut="dress", col="honey", buttons="cream", hemcol="#e09a2a", note="Yellow Dress"),
    "equip44": dict(cut="suit", col="#b88050", belly="#f0cb94", heart="berry", note="Teddy Suit: brown, heart patch"),
    "equip45": dict(cut="shirt", col="purple", motif="stars", mcol="honey", collar=False,
                    note="Party Star Outfit: purple with gold stars"),
    "equip46": dict(cut="shirt", col="#bfe2f7", motif="dots", mcol="cream", low=100, btn="denim",
                    note="Pyjamas: pale blue with dots"),
    "equip47": dict(cut="hoodie", col="#3f3a46", motif="pixels", pocket="#4a4452", cords="lime",
                    note="Gamer Hoodie: dark with pixels"),
    "equip48": dict(cut="jacket", col="#8a2e3a", trim="honey", belt="#4a3a40", buckle="honey", shirt="cream",
                    double=True, btn="honey", note="Pirate Coat: red-brown with gold"),
    "equip49": dict(cut="shirt", col="cream", motif="flowers", mcol="carrot", collarcol="cream",
                    note="Flower Shirt: white with orange flowers"),
    "equip50": dict(cut="dress", col="#f6e0a8", motif="bigflowers", mcol="berry", allover=True,
                    note="Flower Dress: big red flowers"),
    "equip51": dict(cut="swimsuit", col="red", motif="dots", mcol="cream", note="Swimsuit: red with white dots"),
    "equip52": dict(cut="suit", col="#f2707a", motif="seeds", mcol="#3f3a46", trim="leaf",
                    note="Watermelon Suit: red flesh, seeds, green rind"),
    "equip53": dict(cut="jacket", col="honey", trim="#e09a2a", toggles="bark", shirt="honey", collar="#e09a2a",
                    note="Raincoat: yellow with toggles"),
    "equip54": dict(cut="hoodie", col="stone", zip="iron", pocket="stone", cords="cream", note="Zip Hoodie"),
    "equip55": dict(cut="shirt", col="#3f3a46", motif="flowers", mcol="rose", collarcol="#3f3a46",
                    note="Black Flower Shirt"),
    "equip56": dict(cut="tracksuit", col="navy", stripe="honey", low=80, note="Track Jacket: navy, gold stripes"),
    "equip57": dict(cut="sailor", col="cream", collar="berry", tie="navy", stripes="navy",
                    note="Sailor Stripes: a striped top, red collar"),
    "equip58": dict(cut="dress", col="mint", motif="bells", mcol="cream", note="Lily-of-the-Valley Dress"),
    "equip59": dict(cut="vest", col="#3f3a46", trim="stone", shirt="cream", bow="#3f3a46",
                    note="Waiter's Vest: black over a white shirt"),
    "equip60": dict(cut="shirt", col="butter", motif="confetti", collar=False, collarcol="berry",
                    note="Birthday Outfit: confetti"),
    "equip61": dict(cut="dress", col="bark", collar="cream", tie="carrot", hemcol="cream",
                    note="Autumn Sailor Dress"),
    "equip62": dict(cut="sweater", col="berry", jeans="denim", note="Sweater and Jeans"),
    "equip63": dict(cut="robe", col="#3a2e48", trim="#5a4a70", tatters="#3a2e48",
                    note="Reaper's Robe: dark, tattered hem"),
    "equip64": dict(cut="hoodie", col="red", pocket="#c84848", cords="#3f3a46", tail="#3f3a46",
                    note="Little Devil Hoodie: red with a pointed tail"),
    "equip65": dict(cut="vest", col="#8a9a5a", trim="bark", pockets="#a8b870", shirt="cream",
                    note="Angler's Vest: olive with pockets"),
    "equip66": dict(cut="jacket", col="#d9c094", trim="#bfa070", double=True, btn="bark", belt="#bfa070",
                    buckle="bark", shirt="cream", note="Trench Coat"),
    "equip67": dict(cut="uniform", col="#5a7050", trim="honey", medals=True, belt="bark",
                    note="General's Uniform: green with medals"),
    "equip68": dict(cut="suit", col="lilac", motif="sparkles", mcol="honey", trim="butter",
                    note="Star Fairy Coat: lilac with sparkles"),
    "equip69": dict(cut="dress", col="red", fur="cream", collar="cream", note="Winter Dress: red, white fur hem"),
    "equip70": dict(cut="sweater", col="navy", band="cream", motif="snow", mcol="denim",
                    note="Snowflake Sweater"),
    "equip71": dict(cut="sweater", col="#5a8a5a", motif="cones", mcol="bark", note="Pine Cone Sweater"),
    "equip72": dict(cut="dress", col="butter", motif="flowers", mcol="honey", note="Buttercup Dress"),
    "equip73": dict(cut="jacket", col="sky", trim="#a8d8f4", zip="cream", collar="cream", shirt="sky",
                    note="Frosty Jacket: a puffy blue jacket"),
    "equip74": dict(cut="shirt", col="lime", motif="ferns", mcol="moss", collarcol="lime", note="Fern Shirt"),
    "equip75": dict(cut="shirt", col="water", motif="waves", mcol="cream", collar=False,
                    note="Brook T-shirt: waves"),
    "equip76": dict(cut="sweater", col="carrot", cable="#e07a2a", note="Warm Sweater: cable knit"),
    "equip77": dict(cut="dress", col="cream", rainbow=True, collar="sky", note="Rainbow Skirt Set"),
    "equip78": dict(cut="cloak", col="#9a7a5a", trim="bark", patches="#c8a870", note="Peddler's Clothes: patched"),
    "equip79": dict(cut="jacket", col="#9a9488", trim="#7a7468", check="#5a544c", double=True, btn="bark",
                    shirt="cream", note="Inspector's Overcoat: grey check"),
    "equip80": dict(cut="uniform", col="navy", trim="honey", collar="red", note="Magistrate's Uniform"),
    "equip81": dict(cut="robe", col="#f4f4fa", trim="lilac", motif="ghosts", mcol="lilac",
                    note="Hopping Ghost Robe"),
    "equip82": dict(cut="shirt", col="#ffd4e2", collar=False, jeans="#a8d0f0", low=56,
                    note="Pastel Jeans: a pink tee, pale jeans"),
    "equip83": dict(cut="apron", col="rose", trim="berry", motif="hearts", mcol="berry", pocket="cream",
                    note="Sweetheart Apron: pink with hearts"),
}


def build(root, into):
    out = os.path.join(into, "models/tiles/cloth")
    own = os.path.join(root, "content/models/tiles/cloth")
    os.makedirs(out, exist_ok=True)
    made = []
    with open(os.path.join(root, "content/sheets/Equip.csv")) as f:
        rows = [row for row in csv.DictReader(f) if row["type"] == "1" and row["resName"] != "none"]
    for row in rows:
        name = row["resName"]
        drawn_by_hand = os.path.exists(os.path.join(own, name + ".svg"))
        if drawn_by_hand == (name in GARMENTS):
            raise SystemExit(f"garments: {name} is drawn by hand and here" if drawn_by_hand
                             else f"garments: no description of {name}")
        if drawn_by_hand:
            continue
        g = GARMENTS[name]
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">\n'
                    f'<!-- {g["note"]}, over the fur of the body. -->\n' + "\n".join(CUTS[g["cut"]](g)) + "\n</svg>\n")
        made.append("cloth/" + name)
    return os.path.dirname(out), made
