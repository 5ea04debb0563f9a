"""The fish of the pond: one body drawn from a few measures (length, depth, snout, tail), with
each fish's colours and markings, so a trout reads as a trout and a flounder as a flounder."""
import csv
import os

from svg import path, circle, ellipse, line, glint, g, c, write

CY = 52


def body_path(x0, x1, up, down, snout=0.0):
    """A fish body from the snout at x0 to the tail root at x1, `up` above and `down` below."""
    m = x0 + (x1 - x0) * 0.38
    return (f"M{x0} {CY + snout}C{x0 + 4} {CY - up * 0.9} {m - 10} {CY - up} {m} {CY - up}"
            f"C{m + 18} {CY - up} {x1 - 8} {CY - up * 0.35} {x1} {CY - 4}"
            f"L{x1} {CY + 4}C{x1 - 8} {CY + down * 0.35} {m + 18} {CY + down} {m} {CY + down}"
            f"C{m - 10} {CY + down} {x0 + 4} {CY + down * 0.9} {x0} {CY + snout}Z")


def tail(x1, size, kind, col):
    if kind == "fork":
        d = f"M{x1 - 2} {CY}L{x1 + size} {CY - size}Q{x1 + size * 0.6} {CY} {x1 + size} {CY + size}Z"
    elif kind == "round":
        d = f"M{x1 - 2} {CY}Q{x1 + size * 1.3} {CY - size * 1.1} {x1 + size * 1.1} {CY}Q{x1 + size * 1.3} {CY + size * 1.1} {x1 - 2} {CY}Z"
    else:  # moon
        d = f"M{x1 - 2} {CY}L{x1 + size * 0.8} {CY - size * 1.2}Q{x1 + size * 0.4} {CY} {x1 + size * 0.8} {CY + size * 1.2}Z"
    return path(d, col)


def fish(x0=14, x1=76, up=18, down=16, back="sky", belly="cream", fin="sky", tail_kind="fork",
         tail_size=16, marks="", dorsal="", eye=0.0, snout=0.0, extra=""):
    m = x0 + (x1 - x0) * 0.45
    dorsal = dorsal or f"M{m - 14} {CY - up + 3}Q{m - 6} {CY - up - 22} {m + 14} {CY - up + 4}Z"
    return (tail(x1, tail_size, tail_kind, fin)
            + path(dorsal, fin)
            + path(body_path(x0, x1, up, down, snout), back)
            + path(f"M{x0 + 3} {CY + 2}C{x0 + 10} {CY + down * 0.8} {m + 10} {CY + down * 0.9} {x1 - 4} {CY + 4}"
                   f"C{m} {CY + down * 0.35} {x0 + 10} {CY + down * 0.3} {x0 + 3} {CY + 2}Z", belly, None)
            + marks
            + path(f"M{x0 + 16} {CY + 4}Q{x0 + 24} {CY + 16} {x0 + 30} {CY + 8}Z", fin, w=3.5)
            + path(f"M{x0 + 13} {CY - up * 0.55}Q{x0 + 17} {CY} {x0 + 13} {CY + down * 0.55}", None, "ink", 3, .7)
            + circle(x0 + 8, CY - 4 + eye, 3.6, "ink", None) + circle(x0 + 7, CY - 5.2 + eye, 1.3, "cream", None)
            + glint(f"M{m - 12} {CY - up + 6}Q{m} {CY - up + 2} {m + 10} {CY - up + 5}")
            + extra)


def scales(x0, x1, rows, col, r=4):
    out = []
    for j, y in enumerate(rows):
        for k, x in enumerate(range(int(x0), int(x1), 8)):
            out.append(path(f"M{x + (j % 2) * 4} {y}Q{x + 4 + (j % 2) * 4} {y + r} {x + 8 + (j % 2) * 4} {y}", None, col, 2.2))
    return "".join(out)


def spots(points, col, r=2.2):
    return "".join(circle(x, y, r, col, None) for x, y in points)


def bars(xs, top, bottom, col, w=5):
    return "".join(line(f"M{x} {top}Q{x + 2} {CY} {x} {bottom}", col, w) for x in xs)


def flatfish(back, marks, fin):
    """A flounder lies on its side: a round flat body fringed with fin, both eyes on top."""
    return (path("M74 52L92 40Q88 52 92 64Z", fin)
            + ellipse(46, 52, 34, 26, fin)
            + ellipse(46, 52, 29, 21, back)
            + marks
            + circle(26, 42, 3.6, "ink", None) + circle(33, 38, 3.6, "ink", None)
            + circle(25, 41, 1.3, "cream", None) + circle(32, 37, 1.3, "cream", None)
            + path("M22 56Q26 60 30 58", None, "ink", 3)
            + glint("M32 36Q44 30 56 33"))


def drawings():
    return {
        # Minnow: small and slim, a dark line along the side.
        0: fish(22, 70, 11, 9, "#9fc9a8", "cream", "#8fb89a", tail_size=12,
                marks=line("M28 50H70", "#4f7a62", 3)),
        # Crucian carp: deep bronze body.
        1: fish(16, 72, 22, 18, "#c9a45c", "#f3dca0", "#b08a48",
                marks=scales(34, 66, (44, 52, 60), "#9b7a3c")),
        # Sardine: slim, blue back, a row of dark spots.
        2: fish(12, 78, 12, 11, "denim", "silver", "#7fa6cf", tail_size=13,
                marks=spots([(34, 50), (42, 50), (50, 50), (58, 50)], "navy", 2)),
        # Carp: golden with big scales and whiskers.
        3: fish(16, 74, 20, 16, "#f2a33a", "butter", "carrot", tail_kind="round",
                marks=scales(32, 68, (42, 50, 58), "#c0743c", 5),
                extra=line("M16 56Q10 62 8 68M18 58Q16 66 12 70", "ink", 2.5)),
        # Dace: silver, red-orange fins.
        4: fish(14, 76, 15, 13, "#b8c4cc", "cream", "carrot",
                marks=line("M24 48Q48 44 74 48", "#8c98a4", 2.5)),
        # Flounder: flat, brown, speckled.
        5: flatfish("#b8946a", spots([(40, 50), (52, 44), (60, 56), (46, 62), (56, 50)], "#8a6a48", 3), "#d2b088"),
        # Trout: olive with a pink stripe and dark spots.
        6: fish(12, 76, 16, 14, "#8fa862", "#f4e6c8", "#7e9656",
                marks=path("M22 54Q48 46 74 52Q48 58 22 54Z", "rose", None)
                + spots([(34, 42), (44, 40), (54, 42), (62, 45), (40, 60), (56, 58)], "#4d5a32", 1.8)),
        # Sea bream: deep, rosy red, a spiny back fin.
        7: fish(16, 72, 23, 18, "berry", "rose", "#d85a5a",
                dorsal="M26 32L30 22L34 30L38 20L42 29L46 20L50 29L54 22L58 31Z",
                marks=spots([(40, 44), (50, 40), (58, 46)], "sky", 1.6)),
        # Yellowtail: blue-silver with a yellow stripe and a yellow tail.
        8: fish(12, 76, 15, 14, "#7fa6cf", "silver", "#ffd24a",
                marks=path("M18 52Q46 46 76 51Q46 56 18 52Z", "#ffd24a", None)),
        # Glass sweetfish: clear, its backbone showing through.
        9: fish(16, 76, 13, 11, "#e6f4f6", "white", "#cfe6ea", tail_size=12,
                marks=line("M24 51H74", "#a9c4ca", 2.5) + "".join(line(f"M{x} 46V56", "#c4d8dc", 1.6) for x in range(30, 74, 6))),
        # Tiger flounder: flat, striped.
        10: flatfish("#e3b25a", "".join(line(f"M{x} 34Q{x + 6} 52 {x} 70", "#7a5230", 4) for x in (38, 48, 58, 66)), "#c99a4a"),
        # Parrotfish: sea green with a beak and patches of pink.
        11: fish(16, 74, 19, 17, "#5fc4a4", "#9fe0c8", "plum", tail_kind="moon",
                marks=spots([(38, 46), (50, 56), (60, 44)], "rose", 4) + path("M20 44Q28 40 30 52", None, "rose", 3),
                extra=path("M14 52Q10 50 12 46Q16 48 18 50Z", "cream", w=3)),
        # Giant river fish: long, heavy scales, a red tail end.
        12: fish(6, 80, 14, 13, "#8a8f7a", "#c9c4a8", "berry", tail_kind="round", tail_size=12,
                 marks=scales(24, 78, (46, 54), "#5e6450", 5) + path("M64 44Q72 50 64 60Q78 52 64 44Z", "berry", None)),
        # Golden knifejaw: gold with black bars, a parrot-like mouth.
        13: fish(16, 74, 21, 18, "#ffc247", "butter", "#e0a030",
                 marks=bars((32, 46, 60), 32, 70, "ink", 5),
                 extra=path("M14 52Q11 49 14 46", None, "ink", 3)),
        # Blue tang: bright blue, a dark sweep, a yellow tail.
        14: fish(18, 72, 22, 19, "#3f8fe0", "#6fb4f0", "#ffd24a", tail_kind="moon",
                 marks=path("M30 40Q52 34 68 46Q58 44 52 52Q40 46 30 40Z", "navy", None)),
        # Yellowfin: a tuna, dark back, long yellow fins.
        15: fish(10, 76, 16, 15, "navy", "silver", "#ffd24a", tail_kind="moon", tail_size=18,
                 dorsal="M34 37Q44 14 52 37Z",
                 marks=line("M60 40L64 36M64 42L68 38M60 62L64 66M64 60L68 64", "#ffd24a", 3)
                 + path("M30 60Q44 78 50 62", "#ffd24a", w=3.5)),
        # Tigerfish: silver, black stripes along, red fins, teeth.
        16: fish(12, 76, 15, 13, "silver", "white", "berry",
                 marks=line("M24 44Q48 40 72 46M22 52Q48 50 74 52M24 60Q48 60 72 57", "ink", 2.8),
                 extra=path("M13 55L16 58L18 55L20 58L22 55", None, "ink", 2.2)),
        # Sturgeon: long, a pointed snout, rows of bony plates.
        17: fish(4, 82, 11, 10, "#8c96a0", "#d4d8dc", "#7a848e", tail_kind="moon", tail_size=13, snout=2,
                 marks="".join(path(f"M{x} 44L{x + 3} 40L{x + 6} 44Z", "stone", w=2) for x in range(20, 78, 9))
                 + line("M10 58L8 64M14 59L13 65", "ink", 2.2)),
    }


def build(root, into):
    folder = os.path.join(into, "ui/fish")
    art = drawings()
    made = []
    with open(os.path.join(root, "content/sheets/Fish.csv")) as f:
        for row in csv.DictReader(f):
            index = int(row["index"])
            if index in art:
                write(os.path.join(folder, f"fish{index}.svg"), art[index])
            made.append(f"fish{index}_s" if row["type"] == "1" else f"fish{index}")
    return folder, made
