"""Timer faces: every kitchen timer's dial is a sheet of 8 x 8 frames, each the dial one step further
through a dish, row by row from the top left. Frame 0 is the dial at rest; over the other frames a
ring of the hand's colour fills clockwise from twelve o'clock, the hand pointing at its end. The
colours are the timer's own: the face and hand its model passes to timer_face in
content/models/timers/."""
import math
import os
import xml.etree.ElementTree as ET

from svg import INK, circle, line, path, write

COLUMNS = ROWS = 8
FRAMES = COLUMNS * ROWS
# One frame is a 100-unit box; the dial fills it, so the face's edge on the model shows no seam.
FRAME = 100
CENTRE = FRAME / 2
# The ring that fills with the hand's colour as the dish cooks, over a pale track.
RING, RING_WIDTH = 38, 13
TRACK = "#e8dccb"
HAND = 27
SHEET_FOLDER = "models/sheets"


def palette(root):
    """The models' colour names, as content/models/palette.xml gives them."""
    names = {}
    tree = ET.parse(os.path.join(root, "content/models/palette.xml"))
    for node in tree.getroot().iter("palette"):
        names.update(node.attrib)
    return names


def skins(root):
    """(sheet name, face colour, hand colour) of every timer model that shows a dial."""
    folder = os.path.join(root, "content/models/timers")
    out = []
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".xml"):
            continue
        for use in ET.parse(os.path.join(folder, file)).getroot().iter("use"):
            if use.get("model") == "timer_face" and use.get("sheet"):
                out.append((use.get("sheet"), use.get("face", "cream"), use.get("hand", "honey")))
    return out


def point(angle, radius):
    """A point of the dial, the angle in degrees clockwise from twelve o'clock."""
    a = math.radians(angle)
    return CENTRE + radius * math.sin(a), CENTRE - radius * math.cos(a)


def arc(share, colour):
    """The ring filled clockwise from twelve o'clock over that share of the dish."""
    if share <= 0:
        return ""
    if share >= 1:
        return circle(CENTRE, CENTRE, RING, None, colour, RING_WIDTH)
    x0, y0 = point(0, RING)
    x1, y1 = point(share * 360, RING)
    large = 1 if share > 0.5 else 0
    return path(f"M{x0:.2f} {y0:.2f}A{RING} {RING} 0 {large} 1 {x1:.2f} {y1:.2f}", None, colour, RING_WIDTH)


def frame(index, face, hand):
    share = index / FRAMES
    hx, hy = point(share * 360, HAND)
    body = [f'<rect width="{FRAME}" height="{FRAME}" fill="{face}"/>',
            circle(CENTRE, CENTRE, RING, None, TRACK, RING_WIDTH), arc(share, hand)]
    body.append(line(f"M{CENTRE:g} {CENTRE:g}L{hx:.2f} {hy:.2f}", INK, 7))
    body.append(circle(CENTRE, CENTRE, 6, INK, None))
    x, y = index % COLUMNS * FRAME, index // COLUMNS * FRAME
    return f'<g transform="translate({x} {y})">{"".join(body)}</g>'


def build(root, into):
    names = palette(root)
    out = os.path.join(into, SHEET_FOLDER)
    made = []
    for sheet, face, hand in skins(root):
        face, hand = names.get(face, face), names.get(hand, hand)
        body = "".join(frame(k, face, hand) for k in range(FRAMES))
        write(os.path.join(out, sheet + ".svg"), body, size=COLUMNS * FRAME, view=COLUMNS * FRAME)
        made.append(sheet)
    return out, made
