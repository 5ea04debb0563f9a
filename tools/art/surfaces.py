"""Floor and wall coverings: each a pattern drawn inside a rectangle, so that the same pattern
makes the room's tiling texture and, framed, the covering's icon."""
from svg import path, circle, ellipse, rect, line, star, heart, c


def fill(x, y, w, h, col):
    return rect(x, y, w, h, 0, col, None)


def planks(x, y, w, h, a, b, n=4):
    out = [fill(x, y, w, h, a)]
    for k in range(n):
        yy = y + k * h / n
        out.append(line(f"M{x} {yy:g}H{x + w}", b, 2.5))
        off = (k % 2) * w / 2 + w / 4
        out.append(line(f"M{x + off:g} {yy:g}v{h / n:g}", b, 2.5))
    return "".join(out)


def checks(x, y, w, h, a, b, n=4):
    s = w / n
    out = [fill(x, y, w, h, a)]
    out += [fill(x + i * s, y + j * h / n, s, h / n, b) for i in range(n) for j in range(n) if (i + j) % 2]
    return "".join(out)


def stripes(x, y, w, h, a, b, n=5, vertical=True):
    out = [fill(x, y, w, h, a)]
    for k in range(n):
        if vertical:
            out.append(fill(x + k * w / n + w / n / 4, y, w / n / 2, h, b))
        else:
            out.append(fill(x, y + k * h / n + h / n / 4, w, h / n / 2, b))
    return "".join(out)


def dots(x, y, w, h, a, b, n=4, r=None, shape=None):
    out = [fill(x, y, w, h, a)] if a else []
    s = w / n
    for i in range(n):
        for j in range(n):
            cx = x + (i + 0.25 + 0.5 * (j % 2)) * s
            cy = y + (j + 0.5) * h / n
            if shape:
                out.append(shape(cx, cy, s * 0.22, b))
            else:
                out.append(circle(cx, cy, r or s * 0.16, b, None))
    return "".join(out)


def bricks(x, y, w, h, a, b, n=5):
    out = [fill(x, y, w, h, b)]
    bh = h / n
    for j in range(n):
        off = (j % 2) * w / 8
        for i in range(-1, 4):
            bx = x + off + i * w / 4 + 1.5
            x0, x1 = max(bx, x + 1.5), min(bx + w / 4 - 3, x + w - 1.5)
            if x1 > x0:
                out.append(rect(x0, y + j * bh + 1.5, x1 - x0, bh - 3, 1.5, a, None))
    return "".join(out)


def logs(x, y, w, h, a, b, n=4):
    out = [fill(x, y, w, h, b)]
    for j in range(n):
        out.append(rect(x, y + j * h / n + 1, w, h / n - 2, h / n / 2 - 1, a, None))
        out.append(line(f"M{x + w * 0.2:g} {y + (j + 0.5) * h / n:g}h{w * 0.2:g}", b, 2))
    return "".join(out)


def plaid(x, y, w, h, a, b, n=4):
    out = [fill(x, y, w, h, a)]
    for k in range(n):
        out.append(rect(x + (k + 0.35) * w / n, y, w / n * 0.3, h, 0, b, None, op=.55))
        out.append(rect(x, y + (k + 0.35) * h / n, w, h / n * 0.3, 0, b, None, op=.55))
    return "".join(out)


def lattice(x, y, w, h, a, b, n=3):
    out = [fill(x, y, w, h, a)]
    for k in range(1, n):
        out.append(line(f"M{x + k * w / n:g} {y}v{h}M{x} {y + k * h / n:g}h{w}", b, 3))
    out.append(rect(x + 1.5, y + 1.5, w - 3, h - 3, 0, None, b, 3))
    return "".join(out)


def panels(x, y, w, h, a, b, glow, n=2):
    out = [fill(x, y, w, h, a)]
    s = w / n
    for i in range(n):
        for j in range(n):
            out.append(rect(x + i * s + 3, y + j * h / n + 3, s - 6, h / n - 6, 4, None, b, 2.5))
            out.append(circle(x + i * s + 8, y + j * h / n + 8, 1.8, glow, None))
    return "".join(out)


def scenery(x, y, w, h, sky, ground, extra):
    return fill(x, y, w, h, sky) + fill(x, y + h * 0.7, w, h * 0.3, ground) + extra(x, y, w, h)


def clouds(x, y, w, h):
    return (ellipse(x + w * 0.3, y + h * 0.25, w * 0.12, h * 0.06, "cream", None)
            + ellipse(x + w * 0.72, y + h * 0.4, w * 0.1, h * 0.05, "cream", None))


def waves(x, y, w, h):
    return (fill(x, y + h * 0.5, w, h * 0.2, "water") + line(f"M{x} {y + h * 0.55:g}q{w / 8:g} -4 {w / 4:g} 0t{w / 4:g} 0t{w / 4:g} 0t{w / 4:g} 0", "cream", 2.5)
            + circle(x + w * 0.8, y + h * 0.2, w * 0.08, "butter", None))


def herring(x, y, w, h, a, b, n=4):
    out = [fill(x, y, w, h, a)]
    s = w / n
    for i in range(n):
        for j in range(n):
            if (i + j) % 2:
                out.append(rect(x + i * s + 2, y + j * h / n + h / n / 2 - 3, s - 4, 6, 2, b, None))
            else:
                out.append(rect(x + i * s + s / 2 - 3, y + j * h / n + 2, 6, h / n - 4, 2, b, None))
    return "".join(out)


def grass(x, y, w, h, a, b, flowers):
    out = [fill(x, y, w, h, a)]
    for i in range(5):
        for j in range(5):
            gx, gy = x + (i + 0.2 + 0.5 * (j % 2)) * w / 5, y + (j + 0.6) * h / 5
            out.append(line(f"M{gx:g} {gy:g}l-2 -5M{gx:g} {gy:g}l2 -6", b, 2))
    for k, (fx, fy) in enumerate(((0.2, 0.3), (0.7, 0.2), (0.45, 0.75), (0.85, 0.65))):
        out.append(circle(x + fx * w, y + fy * h, w * 0.035, flowers[k % len(flowers)], None))
    return "".join(out)


def sand(x, y, w, h):
    out = [fill(x, y, w, h, "sand")]
    out += [circle(x + fx * w, y + fy * h, 1.4, "wood", None) for fx, fy in ((.1, .2), (.3, .6), (.55, .3), (.8, .8), (.7, .5), (.2, .85))]
    out.append(path(f"M{x + w * .35:g} {y + h * .78:g}q6 -10 12 0z", "rose", c("ink"), 2))
    out.append(star(x + w * .78, y + h * .22, w * .06, "carrot", w=2))
    return "".join(out)


# The pattern of each covering, by the furniture sheet's index.
def pattern(index):
    P = {
        0: lambda *r: planks(*r, "wood", "bark"),
        1: lambda *r: fill(*r, "#fff1d6") + dots(*r, "#fff1d6", "#f6e2bb", 3),
        2: lambda *r: planks(*r, "#f3dcb0", "#c9a878", 5),
        3: lambda *r: checks(*r, "cream", "#9fcfe0"),
        8: lambda *r: fill(*r, "mint") + dots(*r, "mint", "#c8eedc", 3),
        9: lambda *r: stripes(*r, "cream", "#f8c8a8"),
        10: lambda *r: dots(*r, "#cfe6f8", "cream", 4),
        11: lambda *r: bricks(*r, "#d9806a", "#b5604c"),
        12: lambda *r: logs(*r, "wood", "bark"),
        13: lambda *r: dots(*r, "#e4f2c8", "leaf", 3, shape=lambda cx, cy, s, col: ellipse(cx, cy, s, s * 0.55, col, None, rot=-30)),
        43: lambda *r: plaid(*r, "#f6d7a6", "berry"),
        44: lambda *r: dots(*r, "navy", "butter", 3, shape=lambda cx, cy, s, col: star(cx, cy, s, col, None)),
        45: lambda *r: checks(*r, "stone", "#b4aeae", 3),
        49: lambda *r: fill(*r, "moss") + dots(*r, "moss", "leaf", 4, r=4),
        127: lambda *r: dots(*r, "#ffd8dc", "rose", 3, shape=lambda cx, cy, s, col: heart(cx, cy, s * .8, col, None)),
        128: lambda *r: checks(*r, "#fff0f2", "#f6c4cc"),
        130: lambda *r: herring(*r, "#f6d0d6", "#e8a4b0"),
        152: lambda *r: lattice(*r, "#e6d49a", "#a88a4c", 2),
        153: lambda *r: lattice(*r, "cream", "bark", 3),
        169: lambda *r: panels(*r, "silver", "iron", "cyan"),
        170: lambda *r: panels(*r, "#9aa0b4", "iron", "cyan", 3),
        171: lambda *r: fill(*r, "navy") + dots(*r, "navy", "cream", 4, r=1.8),
        182: lambda *r: stripes(*r, "#f3e2c8", "#e6cca4", 4) + dots(*r, None, "bark", 2, shape=lambda cx, cy, s, col: ellipse(cx, cy, s * .5, s * .75, col, None, rot=30)),
        183: lambda *r: herring(*r, "#c9925e", "#a86e40"),
        195: lambda *r: scenery(*r, "#cdeaf6", "lime", clouds),
        196: lambda *r: grass(*r, "grass", "leaf", ("cream", "rose")),
        207: lambda *r: stripes(*r, "#f6eefa", "#d7c2f0", 4) + dots(*r, None, "butter", 3, shape=lambda cx, cy, s, col: ellipse(cx, cy, s * .6, s * .8, col, None)),
        208: lambda *r: grass(*r, "#c8e6a0", "leaf", ("lilac", "butter")),
        218: lambda *r: dots(*r, "#d8eefa", "honey", 3, shape=lambda cx, cy, s, col: star(cx, cy, s, col, None)),
        219: lambda *r: checks(*r, "#ffd57a", "#8fd0f0", 3),
        220: lambda *r: lattice(*r, "#e6f2d0", "moss", 3) + dots(*r, None, "berry", 2, r=4),
        221: lambda *r: bricks(*r, "#e8c9a0", "#c9a478", 4),
        247: lambda *r: lattice(*r, "#3d3552", "#ff5fa8", 3),
        248: lambda *r: checks(*r, "#4a4266", "#5d5480", 4),
        251: lambda *r: stripes(*r, "cream", "teal", 4, vertical=False),
        259: lambda *r: scenery(*r, "#bfe6f6", "sand", waves),
        260: lambda *r: sand(*r),
        # carpets drawn as rugs elsewhere keep no pattern here
    }
    return P[index]
