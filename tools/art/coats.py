"""The coats of the cat types: four front-projected tiles each (face, back of the head, body,
tail) under models/tiles/, drawn from a short description of the breed's markings. The fur, ear and
paw colours of every coat are the palette's (content/models/cats/breeds.xml); a coat drawn by hand
under content/models/tiles/ is not drawn here.

On every tile x runs 0-100 across and the picture spills 5 units past each edge. The face keeps
clear of the eyes (30,54) and (70,54), the nose (y 62) and the mouth (y 68); the body runs from the
neck (y 0) to the seat (y 100), the belly in front; the tail's tip is at the top."""
import math
import os
import re

import svg

FULL = '<rect x="-5" y="-5" width="110" height="110" fill="{}"/>'

# Each coat: its pattern, the colour of its markings and the pale of its muzzle and belly (None: the
# fur's own). Extra keys: `tip` a tail tip, `patch` a second patch colour, `mitts` white paws.
COATS = {
    "norwegian": dict(pattern="tabby", mark="#6e5240", pale="#fffaf0", note="brown tabby with a white bib"),
    "bobtail": dict(pattern="patches", mark="#e8853a", pale=None, note="white with red patches"),
    "ragdoll": dict(pattern="point", mark="#6b5246", pale="#fffaf0", note="seal point with white mitts"),
    "manx": dict(pattern="faint", mark="#d99a5a", pale="#fbebd2", note="buff with faint bars"),
    "mainecoon": dict(pattern="tabby", mark="#5e4636", pale="#f1dca8", ruff=True,
                      note="brown classic tabby with a ruff"),
    "laperm": dict(pattern="curls", mark="#b0683e", pale="#f6c9a0", note="cinnamon curls"),
    "mau": dict(pattern="spots", mark="#6f7484", pale="#f2f2f2", note="silver with dark spots"),
    "birman": dict(pattern="point", mark="#7a5c48", pale="#fffaf0", note="golden point, white gloves"),
    "burmese": dict(pattern="solid", mark="#5c3a2a", pale="#a8714c", note="sable brown"),
    "bengal": dict(pattern="rosettes", mark="#6b4226", pale="#fbe3bc", note="gold with rosettes"),
    "bombay": dict(pattern="solid", mark="#2f2a36", pale="#4a4452", note="black"),
    "british": dict(pattern="solid", mark="#7c8494", pale="#b3b9c6", note="plush blue-grey"),
    "siberian": dict(pattern="mackerel", mark="#6c6a70", pale="#fffaf0", ruff=True,
                     note="grey tabby with white"),
    "chartreux": dict(pattern="solid", mark="#6f7fa0", pale="#a7b4cc", wool=True, note="woolly blue"),
    "selkirk": dict(pattern="curls", mark="#e3cfae", pale="#fffaf0", note="cream curls"),
    "havana": dict(pattern="solid", mark="#5a3426", pale="#8a5a42", note="chocolate"),
    "sphynx": dict(pattern="bare", mark="#d9a08e", pale="#f6d2c4", note="bare pink skin with creases"),
    "turkishvan": dict(pattern="van", mark="#d87a3c", pale=None, note="white, auburn cap and tail"),
    "american": dict(pattern="tabby", mark="#6a6e7c", pale="#eef0f4", note="silver classic tabby"),
    "abyssinian": dict(pattern="ticked", mark="#8a4f2c", pale="#f0b98a", note="ruddy ticked"),
    "korat": dict(pattern="sheen", mark="#dfe4ee", pale="#b4bfd4", note="silver-blue with a sheen"),
    "persian": dict(pattern="fluff", mark="#eed6b0", pale="#fffaf0", ruff=True, note="cream, long and fluffy"),
    "ragamuffin": dict(pattern="bicolour", mark="#b7a698", pale=None, note="mink and white"),
    "himalayan": dict(pattern="point", mark="#e0874a", pale="#fffaf0", ruff=True, note="flame point"),
    "blossom": dict(pattern="petals", mark="#f48fb1", pale="#fff0f5", note="cherry pink with petals"),
    "tuxedo": dict(pattern="tuxedo", mark="#fffaf0", pale=None, note="black with a white shirt front"),
    "smoky": dict(pattern="smoke", mark="#4e4a58", pale="#c9c6d2", note="dark tips over pale roots"),
    "ticked": dict(pattern="ticked", mark="#a07a3a", pale="#f5dea8", note="golden ticked"),
    "cow": dict(pattern="cow", mark="#3f3a46", pale=None, note="white with black patches"),
    "mackerel": dict(pattern="mackerel", mark="#5e4030", pale="#f1dca8", note="brown mackerel tabby"),
    "snowshoe": dict(pattern="point", mark="#6e5a4e", pale="#fffaf0", blaze=True,
                     note="point with a white blaze and white feet"),
    "hollow": dict(pattern="wisps", mark="#c6d6f5", pale="#ffffff", note="pale ghost with wisps"),
    "ocicat": dict(pattern="spots", mark="#7a4a28", pale="#f6d8a8", note="tawny with dark spots"),
    "forsythia": dict(pattern="blooms", mark="#f2b33a", pale="#fff6cc", note="yellow with little flowers"),
    "somali": dict(pattern="ticked", mark="#9a4a26", pale="#f2b27c", ruff=True, note="fox-red ticked"),
    "snowbengal": dict(pattern="rosettes", mark="#a08068", pale="#fffaf0", note="snow with pale rosettes"),
    "cloud": dict(pattern="clouds", mark="#ffffff", pale="#ffffff", note="sky with puffs of cloud"),
    "balinese": dict(pattern="point", mark="#9a8cae", pale="#fffaf0", ruff=True, note="lilac point"),
    "devon": dict(pattern="waves", mark="#b8a898", pale="#f2ebe2", note="smoke-cream waves"),
    "purple": dict(pattern="stripes", mark="#8e6cc8", pale="#f0e6fa", note="lilac with plum stripes"),
    "singapura": dict(pattern="ticked", mark="#7a5a3c", pale="#f2dcb8", note="sepia ticked"),
    "exotic": dict(pattern="tabby", mark="#d9803a", pale="#fff0d8", note="cream and red tabby, round"),
    "moss": dict(pattern="leaves", mark="#3f8c6c", pale="#d8efc8", note="moss green with leaves"),
    "peach": dict(pattern="blaze", mark="#fffaf0", pale="#fffaf0", note="peach with a white blaze"),
    "curl": dict(pattern="bicolour", mark="#c08a5a", pale=None, note="white and caramel"),
    "dragonli": dict(pattern="mackerel", mark="#4e3a26", pale="#e7cd98", note="golden-brown, bold stripes"),
    "nightsky": dict(pattern="stars", mark="#ffe382", pale="#3a4a8c", note="night blue with stars"),
}


def palette(root):
    """The breeds' colours: {'ginger': {'fur': ..., 'ear': ..., 'ear2': ..., 'paw': ...}}."""
    text = open(os.path.join(root, "content/models/cats/breeds.xml")).read()
    out = {}
    for coat, part, colour in re.findall(r'(\w+)\.(fur|ear2|ear|paw)="(#[0-9a-fA-F]{6})"', text):
        out.setdefault(coat, {})[part] = colour
    return out


def el(x, y, rx, ry, fill, op=None, rot=0):
    o = f' opacity="{op}"' if op is not None else ""
    t = f' transform="rotate({rot:g} {x:g} {y:g})"' if rot else ""
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{o}{t}/>'


def pth(d, fill, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<path d="{d}" fill="{fill}"{o}/>'


def stroke(d, col, w, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w:g}" stroke-linecap="round"{o}/>'


def star(x, y, r, fill):
    return svg.star(x, y, r, fill, None, inner=0.45)


def flower(x, y, r, fill, centre="#fffaf0"):
    petals = "".join(el(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, r * 0.62, fill)
                     for a in (math.pi * 2 * k / 5 - math.pi / 2 for k in range(5)))
    return petals + el(x, y, r * 0.45, r * 0.45, centre)


# Shapes shared by the tiles.
def muzzle(pale, low=55):
    """The pale of the lower face round the nose and mouth, clear of the eyes."""
    return pth(f"M-2 86Q17 71 35 68Q43 {low} 50 {low}Q57 {low} 65 68Q83 71 102 86V104H-2Z", pale)


def forehead(mark, op=None):
    """Three flames of the tabby "M" on the brow."""
    return (pth("M45 -2H55Q54 22 50 26Q46 22 45 -2Z", mark, op) + pth("M31 0H39Q40 16 37 20Q33 16 31 0Z", mark, op)
            + pth("M61 0H69Q67 16 63 20Q60 16 61 0Z", mark, op))


def whiskers(mark):
    """Two cheek stripes a side."""
    return (pth("M-2 38Q11 40 15 45Q9 48 -2 47Z", mark) + pth("M-2 52Q9 52 12 56Q7 59 -2 60Z", mark)
            + pth("M102 38Q89 40 85 45Q91 48 102 47Z", mark) + pth("M102 52Q91 52 88 56Q93 59 102 60Z", mark))


def belly(pale, rx=26, ry=38):
    return el(50, 60, rx, ry, pale)


def rings(mark, at=(12, 38, 64, 90), w=10):
    return "".join(stroke(f"M{x} -5V105", mark, w) for x in at)


def dots(mark, where, r=3.2, op=None):
    return "".join(el(x, y, r * 1.2, r, mark, op) for x, y in where)


SIDES_SPOTS = [(8, 20), (20, 36), (6, 50), (18, 66), (8, 82), (92, 20), (80, 36), (94, 50), (82, 66), (92, 82),
               (30, 12), (70, 12), (50, 6)]


def tiles(p, d):
    """The four tiles of a coat: face, back, body, tail, each an SVG body."""
    fur, paw = p["fur"], p.get("paw", p["fur"])
    mark, pale, kind = d["mark"], d["pale"] or fur, d["pattern"]
    face = [FULL.format(fur)]
    back = [FULL.format(fur)]
    body = [FULL.format(fur)]
    tail = [FULL.format(fur)]
    if kind in ("tabby", "mackerel", "exotic"):
        face += [forehead(mark), whiskers(mark)]
        back += [stroke("M20 10Q50 30 80 10", mark, 8), stroke("M15 40Q50 60 85 40", mark, 8),
                 stroke("M20 72Q50 90 80 72", mark, 8)]
        if kind == "tabby":
            # The classic swirl round each side.
            body += [stroke("M-5 26Q22 34 18 52Q14 72 -5 76", mark, 8),
                     stroke("M105 26Q78 34 82 52Q86 72 105 76", mark, 8), el(4, 52, 6, 10, mark),
                     el(96, 52, 6, 10, mark), stroke("M30 4Q50 12 70 4", mark, 6)]
        else:
            body += [stroke(f"M{x} 6Q{x + 4} 50 {x} 96", mark, 6) for x in (2, 14, 86, 98)]
            body += [stroke("M-5 20Q50 28 105 20", mark, 6)]
        body.append(belly(pale))
        tail.append(rings(mark))
    elif kind == "faint":
        face += [forehead(mark, 0.7)]
        body += [stroke(f"M-5 {y}Q50 {y + 8} 105 {y}", mark, 6, 0.7) for y in (22, 46, 70)]
        body.append(belly(pale))
        tail.append(rings(mark, w=8))
    elif kind in ("spots", "rosettes"):
        face += [forehead(mark), dots(mark, [(12, 36), (88, 36), (8, 48), (92, 48)], 3)]
        back += [dots(mark, [(20, 20), (50, 14), (80, 20), (32, 46), (68, 46), (50, 70), (18, 76), (82, 76)], 5)]
        if kind == "spots":
            body.append(dots(mark, SIDES_SPOTS, 5))
        else:
            for x, y in SIDES_SPOTS:
                body.append(el(x, y, 7, 6, mark) + el(x + 1, y, 3.6, 3, fur))
        body.append(belly(pale, 24, 36))
        tail += [rings(mark, (20, 50, 80), 8), stroke("M-5 8H105", mark, 14)]
    elif kind == "ticked":
        face += [forehead(mark, 0.6), stroke("M22 44Q16 40 12 34M78 44Q84 40 88 34", mark, 3)]
        speck = [(x, y) for y in range(6, 100, 12) for x in range((y // 12) % 2 * 6, 104, 12)]
        # No darker crown on the back: seen walking away it read as a cap between the ears.
        back += [dots(mark, speck, 1.6, 0.5)]
        body += [dots(mark, speck, 1.6, 0.5), stroke("M50 -5V30", mark, 14, 0.5)]
        body.append(belly(pale, 24, 34))
        tail += [dots(mark, speck, 1.6, 0.5), pth("M-5 -5H105V24H-5Z", mark)]
    elif kind in ("point", "blaze"):
        if kind == "point":
            # A soft mask round nose and mouth; a snowshoe's white blaze divides it.
            face += [el(50, 66, 34, 30, mark, 0.35), el(50, 66, 24, 22, mark, 0.55), el(50, 67, 14, 13, mark, 0.6)]
            if d.get("blaze"):
                face.append(pth("M50 30Q40 50 36 70Q50 82 64 70Q60 50 50 30Z", pale))
            back.append(el(50, 96, 50, 22, mark, 0.4))
            body += [pth("M-5 70Q50 86 105 70V105H-5Z", mark, 0.45), belly(pale, 24, 34)]
            tail += [FULL.format(mark), pth("M-5 -5H105V35H-5Z", mark, 0.8)]
        else:
            face += [pth("M50 20Q42 44 38 60Q50 74 62 60Q58 44 50 20Z", mark), muzzle(pale)]
            body.append(belly(pale, 26, 40))
            tail.append(pth("M-5 -5H105V26H-5Z", mark))
        if d.get("ruff"):
            body.append(pth("M10 -5Q30 16 50 10Q70 16 90 -5Z", pale))
    elif kind == "solid":
        face += [el(50, 72, 24, 16, pale, 0.5)]
        back += [el(50, 90, 46, 20, mark, 0.35)]
        body += [pth("M-5 -5H105V30Q50 40 -5 30Z", mark, 0.3), belly(pale, 22, 32)]
        tail += [pth("M-5 -5H105V30H-5Z", mark, 0.5)]
        if d.get("wool"):
            body += [stroke(f"M{x} {y}q3 -3 6 0", pale, 2, 0.7) for x in range(0, 100, 16)
                     for y in range(10, 100, 16)]
    elif kind == "smoke":
        face += [el(50, 72, 26, 18, pale), el(50, 10, 40, 18, mark, 0.6)]
        back += [FULL.format(mark), el(50, 100, 50, 26, pale, 0.6)]
        body += [pth("M-5 -5H105V40Q50 52 -5 40Z", mark), belly(pale, 24, 34)]
        tail += [FULL.format(mark), pth("M-5 70H105V105H-5Z", pale, 0.6)]
    elif kind in ("curls", "waves", "fluff"):
        if kind == "curls":
            curl = [stroke(f"M{x} {y}a4 4 0 1 1 4 4", mark, 3) for x in range(2, 100, 14) for y in range(6, 100, 14)]
        elif kind == "waves":
            curl = [stroke(f"M-5 {y}q7 -5 14 0t14 0t14 0t14 0t14 0t14 0t14 0t14 0", mark, 3)
                    for y in range(8, 100, 12)]
        else:
            curl = [stroke(f"M{x} {y}q4 6 0 12", mark, 3) for x in range(4, 100, 12) for y in range(4, 100, 16)]
        face += curl[:8] + [muzzle(pale, 58)]
        back += curl
        body += curl + [belly(pale, 26, 36)]
        tail += curl
        if d.get("ruff"):
            body.append(pth("M-5 -5Q25 24 50 16Q75 24 105 -5Z", pale))
    elif kind == "bare":
        face += [stroke("M30 12Q50 6 70 12M34 22Q50 16 66 22M38 31Q50 27 62 31", mark, 2.6),
                 el(50, 72, 24, 16, d["pale"], 0.6)]
        back += [stroke("M20 80Q50 72 80 80", mark, 2.6)]
        body += [stroke("M20 10Q50 18 80 10", mark, 2.6), stroke("M30 20Q50 26 70 20", mark, 2.6),
                 belly(d["pale"], 24, 34), el(20, 40, 6, 5, mark, 0.5), el(84, 60, 8, 6, mark, 0.5)]
        tail += [el(50, 10, 60, 10, mark, 0.4)]
    elif kind == "van":
        # Coloured only on the crown (split by a white line) and the tail.
        face += [pth("M-5 -5H44Q42 14 34 24Q16 26 -5 22Z", mark), pth("M105 -5H56Q58 14 66 24Q84 26 105 22Z", mark)]
        back += [pth("M-5 -5H105V34Q50 44 -5 34Z", mark)]
        body += [el(78, 30, 10, 8, mark)]
        tail += [FULL.format(mark), rings("#b25a26", (20, 50, 80), 6)]
    elif kind in ("bicolour", "patches", "cow"):
        patch = mark
        if kind == "bicolour":
            face += [pth("M-5 -5H105V30Q80 36 62 30Q50 50 38 30Q20 36 -5 30Z", patch)]
            back += [pth("M-5 -5H105V70H-5Z", patch)]
            body += [pth("M-5 -5H30Q24 40 -5 60Z", patch), pth("M105 -5H70Q76 40 105 60Z", patch)]
            tail += [FULL.format(patch)]
        else:
            face += [pth("M-5 -5H40Q44 16 36 34Q18 40 -5 36Z", patch)]
            if kind == "cow":
                face.append(el(80, 16, 16, 12, patch))
            back += [el(30, 40, 30, 24, patch), el(84, 80, 20, 16, patch)]
            body += [el(6, 30, 16, 20, patch), el(96, 70, 14, 18, patch), el(78, 8, 10, 8, patch)]
            tail += [pth("M-5 -5H105V30H-5Z", patch), pth("M-5 56H105V78H-5Z", patch)]
    elif kind == "tuxedo":
        # A white shirt front and chin on dark fur.
        face += [pth("M50 40Q40 58 36 68Q22 74 10 90V105H90V90Q78 74 64 68Q60 58 50 40Z", mark)]
        back += [el(50, 92, 40, 18, fur)]
        body += [pth("M30 -5H70Q74 40 62 90Q50 100 38 90Q26 40 30 -5Z", mark)]
        tail += [pth("M-5 -5H105V18H-5Z", mark)]
    elif kind == "sheen":
        face += [el(50, 10, 30, 12, mark, 0.55), stroke("M36 4Q50 14 64 4", mark, 3), muzzle(pale, 60)]
        back += [el(50, 20, 40, 16, mark, 0.45)]
        body += [stroke(f"M{x} 0Q{x + 6} 40 {x} 80", mark, 3, 0.6) for x in (8, 20, 80, 92)] + [belly(pale, 22, 32)]
        tail += [stroke("M-5 20H105", mark, 6, 0.6)]
    elif kind == "stripes":
        face += [forehead(mark), whiskers(mark), muzzle(pale)]
        back += [stroke(f"M-5 {y}Q50 {y + 14} 105 {y}", mark, 7) for y in (10, 34, 58, 82)]
        body += [stroke(f"M-5 {y}Q50 {y + 10} 105 {y}", mark, 7) for y in (10, 32, 54, 76, 98)] + [belly(pale, 22, 32)]
        tail.append(rings(mark))
    elif kind == "petals":
        petal = [el(x, y, 5, 3, mark, None, (x * 7 + y * 3) % 180) for x, y in SIDES_SPOTS]
        face += [flower(50, 12, 7, mark, "#fffaf0"), el(14, 36, 5, 3, mark, None, 30), el(86, 36, 5, 3, mark, None, -30),
                 muzzle(pale)]
        back += petal
        body += petal + [belly(pale, 24, 34), flower(50, 44, 6, mark)]
        tail += [pth("M-5 -5H105V28H-5Z", mark), el(30, 60, 5, 3, mark), el(70, 80, 5, 3, mark)]
    elif kind == "blooms":
        face += [flower(50, 10, 6, mark, "#fb9440"), flower(14, 34, 4, mark, "#fb9440"),
                 flower(86, 34, 4, mark, "#fb9440"), muzzle(pale)]
        back += [flower(x, y, 6, mark, "#fb9440") for x, y in SIDES_SPOTS[:10]]
        body += [flower(x, y, 5, mark, "#fb9440") for x, y in SIDES_SPOTS] + [belly(pale, 22, 32)]
        tail += [pth("M-5 -5H105V26H-5Z", mark), flower(50, 60, 6, mark, "#fb9440")]
    elif kind == "leaves":
        leaf = [el(x, y, 7, 3.4, mark, None, (x + y * 2) % 180) for x, y in SIDES_SPOTS]
        face += [el(50, 10, 9, 4, mark, None, -30), el(40, 14, 7, 3, mark, None, 30), muzzle(pale)]
        back += leaf
        body += leaf + [belly(pale, 22, 32)]
        tail += [pth("M-5 -5H105V24H-5Z", mark)] + leaf[:4]
    elif kind == "wisps":
        wisp = [stroke(f"M{x} {y}q8 -10 16 0t16 0", mark, 4) for x, y in ((0, 20), (60, 12), (10, 60), (62, 80))]
        face += [stroke("M30 10q8 -8 16 0t16 0", mark, 4), muzzle(pale)]
        back += wisp
        body += wisp + [belly(pale, 24, 36)]
        tail += [pth("M-5 -5H105V30H-5Z", pale)] + wisp[:2]
    elif kind == "clouds":
        puff = [el(x, y, 10, 6, mark) + el(x + 6, y - 4, 7, 5, mark) for x, y in SIDES_SPOTS[::2]]
        face += [el(50, 8, 16, 8, mark), el(40, 12, 9, 6, mark), muzzle(pale)]
        back += puff
        body += puff + [belly(pale, 24, 36)]
        tail += [pth("M-5 -5H105V30H-5Z", mark)]
    elif kind == "stars":
        sky = [star(x, y, 4.4, mark) for x, y in SIDES_SPOTS]
        face += [star(50, 12, 5, mark), star(18, 30, 3, mark), star(82, 30, 3, mark),
                 el(50, 74, 22, 14, pale, 0.8)]
        back += sky + [dots("#fffaf0", [(10, 60), (90, 30), (40, 88)], 1.4)]
        body += [belly(pale, 24, 34)] + sky + [dots("#fffaf0", [(40, 40), (60, 70), (50, 20)], 1.4)]
        tail += [star(50, 16, 6, mark), star(30, 60, 4, mark), star(70, 84, 4, mark)]
    else:
        raise ValueError(f"no pattern {kind}")
    if d.get("ruff") and kind not in ("point", "blaze", "curls", "waves", "fluff"):
        body.append(pth("M6 -5Q28 22 50 14Q72 22 94 -5Z", pale))
        face.append(muzzle(pale))
    elif kind in ("tabby", "mackerel", "faint", "spots", "rosettes", "ticked", "solid", "smoke", "sheen"):
        if kind not in ("solid", "smoke", "sheen"):
            face.append(muzzle(pale))
    return {"face": face, "back": back, "body": body, "tail": tail}


def build(root, into):
    out = os.path.join(into, "models/tiles")
    os.makedirs(out, exist_ok=True)
    colours = palette(root)
    made = []
    for coat, description in COATS.items():
        if coat not in colours:
            raise SystemExit(f"coats: no palette colours for the coat {coat} in breeds.xml")
        for part, elements in tiles(colours[coat], description).items():
            name = f"{coat}.{part}"
            if os.path.exists(os.path.join(root, "content/models/tiles", name + ".svg")):
                raise SystemExit(f"coats: {name} is drawn by hand and here")
            with open(os.path.join(out, name + ".svg"), "w") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">\n'
                        f'<!-- {coat.capitalize()}, {part}: {description["note"]}. -->\n'
                        + "\n".join(elements) + "\n</svg>\n")
            made.append(name)
    return out, made
