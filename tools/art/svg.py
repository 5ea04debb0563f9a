"""Small helpers for writing the game's SVG pictures: plump shapes with cocoa lines.

Only shapes, strokes and gradients: the game's loader ignores text, clips, masks, filters,
patterns and `use`. Every helper returns a string of SVG elements.
"""

INK = "#5a3a30"
LINE = 5
P = {
    "ink": INK, "cream": "#fffaf0", "linen": "#fbebd2", "sand": "#f1dca8", "straw": "#f5d283",
    "honey": "#ffc247", "butter": "#ffe382", "carrot": "#fb9440", "berry": "#ee6f62",
    "rose": "#ffb0b4", "plum": "#a98ad4", "sky": "#7fc3ea", "denim": "#5a96cf", "teal": "#5fb8ac",
    "water": "#7fd3dc", "wood": "#dfa86c", "pine": "#f0cb94", "bark": "#a8714c", "soil": "#96684c",
    "stone": "#c9c4c4", "iron": "#726c80", "lime": "#b9de74", "leaf": "#7dbf5e", "moss": "#58a066",
    "fir": "#3f8c6c", "leafink": "#35634c", "lamplight": "#ffc46b", "grass": "#b9dc82",
    "paper": "#fff4dc", "stitch": "#d9b583", "night": "#546eb3", "dim": "#2e2438", "dot": "#f2504c",
    "white": "#ffffff", "pink": "#f7a0c0", "red": "#e25a5a", "purple": "#8e6cc8", "gold": "#f2b33a",
    "silver": "#dcdfe8", "mint": "#a8e0c8", "navy": "#3d4f8c", "cyan": "#6fe3f0", "lilac": "#d7c2f0",
}


def c(name):
    """A palette colour by name, or the colour as written."""
    return P.get(name, name)


def _style(fill, stroke, width, extra=""):
    s = f' fill="{c(fill)}"' if fill else ' fill="none"'
    if stroke:
        s += f' stroke="{c(stroke)}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra


def path(d, fill=None, stroke=INK, w=LINE, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<path d="{d}"{_style(fill, stroke, w, o)}/>'


def circle(x, y, r, fill=None, stroke=INK, w=LINE, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}"{_style(fill, stroke, w, o)}/>'


def ellipse(x, y, rx, ry, fill=None, stroke=INK, w=LINE, op=None, rot=None):
    o = f' opacity="{op}"' if op is not None else ""
    if rot:
        o += f' transform="rotate({rot:g} {x:g} {y:g})"'
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"{_style(fill, stroke, w, o)}/>'


def rect(x, y, wd, ht, r=4, fill=None, stroke=INK, w=LINE, op=None, rot=None):
    o = f' opacity="{op}"' if op is not None else ""
    if rot:
        o += f' transform="rotate({rot:g} {x + wd / 2:g} {y + ht / 2:g})"'
    return (f'<rect x="{x:g}" y="{y:g}" width="{wd:g}" height="{ht:g}" rx="{r:g}"'
            f'{_style(fill, stroke, w, o)}/>')


def line(d, col=INK, w=LINE, op=None):
    return path(d, None, col, w, op)


def glint(d, w=4):
    """A cream glint on the upper left of a shape."""
    return path(d, None, "cream", w, 0.85)


def g(children, tx=0, ty=0, s=1, rot=0, sx=None):
    t = []
    if tx or ty:
        t.append(f"translate({tx:g} {ty:g})")
    if rot:
        t.append(f"rotate({rot:g})")
    if sx is not None:
        t.append(f"scale({sx:g} {s:g})")
    elif s != 1:
        t.append(f"scale({s:g})")
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    return f'<g transform="{" ".join(t)}">{body}</g>' if t else f"<g>{body}</g>"


def star(x, y, r, fill="honey", stroke=INK, w=4, points=5, inner=0.5):
    import math
    pts = []
    for k in range(points * 2):
        a = math.pi * k / points - math.pi / 2
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{x + rr * math.cos(a):.1f} {y + rr * math.sin(a):.1f}")
    return path("M" + "L".join(pts) + "Z", fill, stroke, w)


def heart(x, y, r, fill="berry", stroke=INK, w=4):
    return path(f"M{x} {y + r}C{x - r * 1.6} {y - r * 0.2} {x - r * 0.8} {y - r * 1.3} {x} {y - r * 0.45}"
                f"C{x + r * 0.8} {y - r * 1.3} {x + r * 1.6} {y - r * 0.2} {x} {y + r}Z", fill, stroke, w)


def snowflake(x, y, r, col="white", w=3):
    import math
    out = []
    for k in range(3):
        a = math.pi * k / 3
        dx, dy = r * math.cos(a), r * math.sin(a)
        out.append(line(f"M{x - dx:.1f} {y - dy:.1f}L{x + dx:.1f} {y + dy:.1f}", col, w))
    return "".join(out)


def document(body, size=100, width=None, height=None, view=100):
    wd = width or size
    ht = height or size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{wd:g}" height="{ht:g}" '
            f'viewBox="0 0 {view:g} {view:g}">\n{body}\n</svg>\n')


def write(file, body, **kw):
    import os
    os.makedirs(os.path.dirname(file), exist_ok=True)
    text = document(body, **kw)
    # Pretty enough to read in a diff: one element a line.
    text = text.replace("><", ">\n<")
    with open(file, "w") as f:
        f.write(text)


def draw_sheet(root, into, sheet, folder, picture):
    """One picture per row of content/sheets/<sheet>.csv into <into>/<folder>: picture(row) gives
    the sprite's name and its drawing. Answers the folder and the names drawn."""
    import csv
    import os
    out = os.path.join(into, folder)
    made = []
    with open(os.path.join(root, "content/sheets", sheet + ".csv")) as f:
        for row in csv.DictReader(f):
            name, body = picture(row)
            write(os.path.join(out, name + ".svg"), body)
            made.append(name)
    return out, made
