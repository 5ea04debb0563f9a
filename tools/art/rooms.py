"""A furnished room for each furniture theme, composed as a cat's room view shows one: the wall
and the floor tiled from their textures, the wall pieces hung, a carpet, the big pieces along the
back, small ones in front and table-top ones on a table, and the cat in the middle. A picture to
judge the pieces together at their room sizes; the room view itself is the HUD's."""
import csv
import os

import sheets
from svg import path, circle, ellipse, rect, line, g

# The room view shows 0.72 x 0.9 of the room's world, a thousand canvas units to the unit.
W, H = 720, 900
FLOOR_TOP = 0.13  # world y below which the floor begins (wall pieces stop there)
BASIC_FLOOR, BASIC_WALL = "furniture0", "furniture1"
TILE = 180
EDGE = 6  # canvas units kept clear at the sides


def to_picture(x, y):
    return W / 2 + x * 1000, H / 2 - y * 1000


def tiled(name, top, bottom, art):
    body, vw, _ = sheets.inline(os.path.join(art, "furniture", name + ".svg"), name)
    out = []
    s = TILE / vw
    y = top
    while y < bottom:
        for x in range(0, W, TILE):
            out.append(f'<g transform="translate({x} {y}) scale({s:g})">{body}</g>')
        y += TILE
    return "".join(out)


def sizes(art):
    with open(os.path.join(art, "furniture/pieces.csv")) as f:
        return {r["resName"]: float(r["size"]) for r in csv.DictReader(f)}


def piece(row, x, y, art, key):
    body, vw, vh = sheets.inline(os.path.join(art, "ui/furniture", row["resName"] + ".svg"), key)
    size = sizes(art)[row["resName"]]
    px, py = to_picture(x, y)
    # A piece near a side stands wholly inside the room, as the room view keeps it.
    px = min(max(px, size / 2 + EDGE), W - size / 2 - EDGE)
    return f'<g transform="translate({px - size / 2:g} {py - size / 2:g}) scale({size / vw:g})">{body}</g>'


def cat(x, y, height=270):
    """The sample cat standing in the room: a plump ginger sitting cat seen from the front."""
    s = height / 100
    px, py = to_picture(x, y)
    body = (path("M70 84Q92 80 88 62", None, "#f59c4a", 9) + path("M70 84Q92 80 88 62", None, "ink", 2)
            + path("M26 96Q18 60 50 56Q82 60 74 96Z", "#f59c4a")
            + path("M14 32L18 6L38 18Q50 14 62 18L82 6L86 32Q94 58 50 60Q6 58 14 32Z", "#f59c4a")
            + path("M20 12L24 26L32 20Z", "rose", None) + path("M80 12L76 26L68 20Z", "rose", None)
            + ellipse(34, 36, 4.5, 6, "ink", None) + ellipse(66, 36, 4.5, 6, "ink", None)
            + circle(35, 34, 1.6, "cream", None) + circle(67, 34, 1.6, "cream", None)
            + path("M47 42H53L50 45Z", "berry", w=2) + path("M44 48Q47 51 50 48Q53 51 56 48", None, "ink", 2.5)
            + circle(22, 46, 4, "rose", None, op=.7) + circle(78, 46, 4, "rose", None, op=.7)
            + ellipse(38, 94, 9, 5, "cream") + ellipse(62, 94, 9, 5, "cream")
            + path("M30 24L36 20M70 24L64 20", None, "#c9702e", 3))
    return f'<g transform="translate({px - 50 * s:g} {py - 100 * s:g}) scale({s:g})">{body}</g>'


def layout(rows):
    """Where each piece stands: (row, x, y) in the room's world, drawn in list order."""
    wall = [r for r in rows if r["type"] == "4"]
    rugs = [r for r in rows if r["type"] == "3"]
    big = [r for r in rows if r["type"] == "5"]
    small = [r for r in rows if r["type"] == "6" and r["onTable"] == "0"]
    top = [r for r in rows if r["type"] == "6" and r["onTable"] != "0"]
    placed = []
    for k, r in enumerate(wall[:3]):
        placed.append((r, (-0.24, 0.24, 0.0)[k], (0.26, 0.24, 0.34)[k]))
    for r in rugs[:1]:
        placed.append((r, 0.0, -0.3))
    back = [(-0.22, -0.02), (0.22, -0.02), (-0.3, -0.2), (0.3, -0.2)]
    tables = []
    for k, r in enumerate(big[:4]):
        x, y = back[k]
        placed.append((r, x, y))
        tables.append((x, y))
    for k, r in enumerate(top[:3]):
        x, y = tables[k % len(tables)] if tables else ((-0.12, 0.12, 0)[k], -0.36)
        placed.append((r, x + (k // max(1, len(tables))) * 0.06 - 0.03, y + 0.12))
    front = [(-0.27, -0.38), (0.27, -0.38), (-0.14, -0.42), (0.14, -0.42), (0.33, -0.05)]
    for k, r in enumerate(small[:5]):
        placed.append((r, *front[k]))
    return placed


def room(theme, rows, root, art, out):
    floors = [r["resName"] for r in rows if r["type"] == "1"]
    walls = [r["resName"] for r in rows if r["type"] == "2"]
    floor, wall = (floors or [BASIC_FLOOR])[-1], (walls or [BASIC_WALL])[0]
    _, floor_y = to_picture(0, -FLOOR_TOP)
    parts = [tiled(wall, 0, floor_y, art), f'<rect y="{floor_y - 14:g}" width="{W}" height="16" fill="#a8714c"/>',
             tiled(floor, floor_y, H, art),
             f'<rect y="{floor_y:g}" width="{W}" height="{H - floor_y:g}" fill="#5a3a30" opacity=".08"/>']
    placed = layout(rows)
    # Wall pieces and carpets lie behind everything; the rest from the back to the front.
    flat = [p for p in placed if p[0]["type"] in "34"]
    standing = sorted((p for p in placed if p[0]["type"] not in "34"), key=lambda p: -p[2])
    for k, (r, x, y) in enumerate(flat):
        parts.append(piece(r, x, y, art, f"p{k}"))
    cat_drawn = False
    for k, (r, x, y) in enumerate(standing):
        if not cat_drawn and y < -0.26:
            parts.append(cat(0, -0.26))
            cat_drawn = True
        parts.append(piece(r, x, y, art, f"q{k}"))
    if not cat_drawn:
        parts.append(cat(0, -0.26))
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">{"".join(parts)}</svg>'
    return sheets.render(svg, out, root, W // 2)


def build_all(root, art, out_folder):
    themes = {}
    with open(os.path.join(root, "content/sheets/Furniture.csv")) as f:
        for row in csv.DictReader(f):
            themes.setdefault(row["theme"], []).append(row)
    made = []
    for k, (theme, rows) in enumerate(themes.items()):
        made.append(room(theme, rows, root, art, os.path.join(out_folder, f"room{k:02d}.png")))
    return made + [montage(made, os.path.join(out_folder, "rooms.png"), root)]


def montage(pictures, out, root, columns=5, scale=0.5):
    """All the rooms side by side in one picture."""
    cw, ch = W * scale, H * scale
    rows = (len(pictures) + columns - 1) // columns
    parts = []
    for k, png in enumerate(pictures):
        body, _, _ = sheets.inline(png[:-4] + ".svg", f"r{k}")
        x, y = (k % columns) * (cw + 10), (k // columns) * (ch + 10)
        parts.append(f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{body}</g>')
    w, h = columns * (cw + 10), rows * (ch + 10)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}"><rect width="{w:g}" height="{h:g}" fill="#fff4dc"/>{"".join(parts)}</svg>'
    return sheets.render(svg, out, root)
