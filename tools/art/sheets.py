"""Contact sheets and composed pictures: many SVG files laid out in one, drawn to PNG by the
game's own rasteriser (mossbrook-svg), so that what we look at is what the atlases will hold."""
import os
import re
import subprocess

from svg import INK, line

CELL = 120
LABEL = 26
COLUMNS = 12

# Strokes of the digits on a 6 x 10 grid, for the numbers under the pictures (the game's
# loader draws no text).
DIGITS = {
    "0": "M0 0H6V10H0Z", "1": "M3 0V10", "2": "M0 0H6V5H0V10H6", "3": "M0 0H6V10H0M0 5H6",
    "4": "M0 0V5H6M6 0V10", "5": "M6 0H0V5H6V10H0", "6": "M6 0H0V10H6V5H0", "7": "M0 0H6V10",
    "8": "M0 0H6V10H0ZM0 5H6", "9": "M6 5H0V0H6V10H0",
}


def number(text, x, y, h=14):
    s = h / 10
    out = []
    for k, ch in enumerate(text):
        d = re.sub(r"([\d.]+)", lambda m: f"{float(m.group(1)) * s:g}", DIGITS[ch])
        out.append(f'<g transform="translate({x + k * 9 * s:g} {y:g})">{line(d, INK, 2.2)}</g>')
    return "".join(out)


def inline(file, key):
    """The file's drawing as a group in a 100-unit box, its ids made unique by key."""
    text = open(file).read()
    view = re.search(r'viewBox="([-\d. ]+)"', text)
    vw, vh = (float(v) for v in view.group(1).split()[2:4]) if view else (100, 100)
    body = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S)
    body = re.sub(r'id="([^"]+)"', rf'id="{key}_\1"', body)
    body = re.sub(r"url\(#([^)]+)\)", rf"url(#{key}_\1)", body)
    return body, vw, vh


def render(svg_text, png, root, width=None):
    os.makedirs(os.path.dirname(png), exist_ok=True)
    src = png[:-4] + ".svg"
    with open(src, "w") as f:
        f.write(svg_text)
    tool = os.path.join(root, "build/sanitize/mossbrook-svg")
    cmd = [tool, src, "-o", png] + (["--width", str(width)] if width else [])
    subprocess.run(cmd, check=True, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    return png


def find(folders, name):
    """The first of the folders that holds the picture."""
    for folder in folders:
        file = os.path.join(folder, name + ".svg")
        if os.path.exists(file):
            return file
    raise SystemExit(f"no picture {name} in {', '.join(folders)}")


def contact(folders, names, out, root):
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    w, h = COLUMNS * CELL, rows * (CELL + LABEL)
    parts = [f'<rect width="{w}" height="{h}" fill="#fff4dc"/>']
    legend = []
    for k, name in enumerate(names):
        x, y = (k % COLUMNS) * CELL, (k // COLUMNS) * (CELL + LABEL)
        body, vw, vh = inline(find(folders, name), f"s{k}")
        s = (CELL - 16) / max(vw, vh)
        parts.append(f'<rect x="{x + 4}" y="{y + 4}" width="{CELL - 8}" height="{CELL - 8}" rx="12" fill="#f1dca8" opacity=".5"/>')
        parts.append(f'<g transform="translate({x + 8} {y + 8}) scale({s:g})">{body}</g>')
        parts.append(number(str(k), x + 10, y + CELL))
        legend.append(f"{k} {name}")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out + ".txt", "w") as f:
        f.write("\n".join(legend) + "\n")
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{"".join(parts)}</svg>'
    return render(svg, out + ".png", root)
