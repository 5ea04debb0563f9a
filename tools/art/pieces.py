"""Furniture pieces, each a function of the theme's colours `t` (main, accent, trim, wood) drawn
in a 100-unit box, standing on its bottom edge. Themed pieces add the theme's mark (`t.mark`)."""
from svg import path, circle, ellipse, rect, line, glint, g, star, heart, snowflake, c

# ---- seats and beds ----------------------------------------------------------------------------


def bed(t):
    return (rect(10, 30, 14, 58, 6, t.wood) + rect(76, 46, 14, 42, 6, t.wood)
            + rect(14, 56, 72, 22, 8, t.main) + rect(20, 44, 22, 14, 7, "cream")
            + path("M40 56Q60 48 84 56V70H40Z", t.accent) + line("M18 84V92M82 84V92", "ink", 5)
            + glint("M18 40V52"))


def sofa(t):
    return (rect(14, 34, 72, 34, 14, t.main) + rect(8, 50, 16, 30, 7, t.main) + rect(76, 50, 16, 30, 7, t.main)
            + rect(22, 58, 56, 18, 6, t.accent) + line("M50 60V74", "ink", 3, .5)
            + line("M18 80V88M82 80V88", t.wood, 5) + glint("M22 42Q30 38 40 38"))


def chair(t):
    return (rect(26, 16, 48, 42, 10, t.main) + rect(32, 22, 36, 30, 7, t.accent, None, op=.7)
            + rect(20, 56, 60, 12, 5, t.main) + line("M26 68L22 90M74 68L78 90", t.wood, 6))


def rocking_chair(t):
    return (rect(30, 14, 40, 44, 8, t.wood) + line("M38 20V52M50 20V52M62 20V52", "bark", 3)
            + rect(24, 54, 52, 10, 4, t.wood) + line("M30 64L28 82M70 64L72 82", "bark", 5)
            + path("M12 80Q50 96 88 80", None, "bark", 6))


def stool(t):
    return ellipse(50, 50, 26, 9, t.main) + line("M32 56L28 88M68 56L72 88M50 58V90", t.wood, 6)


def bench(t):
    return (rect(12, 26, 76, 10, 4, t.wood) + rect(12, 40, 76, 10, 4, t.wood) + rect(10, 56, 80, 10, 4, t.wood)
            + line("M18 66V88M82 66V88M20 26V56M80 26V56", t.main, 6))


def cushion(t):
    return (path("M14 66Q10 50 24 44Q50 36 76 44Q90 50 86 66Q82 80 50 80Q18 80 14 66Z", t.main)
            + path("M26 52Q50 46 74 52", None, t.accent, 4) + circle(50, 60, 5, t.accent, w=3))


def floor_cushion(t):
    return (rect(14, 54, 72, 28, 12, t.main) + rect(22, 60, 56, 14, 7, t.accent, None)
            + circle(18, 56, 4, t.trim, w=3) + circle(82, 56, 4, t.trim, w=3) + circle(18, 80, 4, t.trim, w=3) + circle(82, 80, 4, t.trim, w=3))


def bedding(t):
    return (rect(8, 56, 84, 28, 8, t.main) + path("M30 56Q56 48 90 56V84H30Z", t.accent)
            + rect(12, 48, 22, 14, 7, "cream") + line("M44 64H86M44 74H86", t.trim, 2.5))


def royal_seat(t):
    return (path("M22 16Q50 2 78 16V60H22Z", t.main) + path("M28 20Q50 10 72 20V56H28Z", t.accent)
            + rect(14, 52, 72, 16, 6, t.main) + rect(14, 40, 12, 30, 5, t.trim) + rect(74, 40, 12, 30, 5, t.trim)
            + line("M22 68V88M78 68V88", t.trim, 6) + circle(50, 14, 5, "honey", w=3))

# ---- tables, desks and storage -------------------------------------------------------------------


def table(t):
    return (rect(10, 40, 80, 12, 5, t.main) + rect(14, 50, 72, 6, 2, t.wood)
            + line("M20 56V88M80 56V88", t.wood, 7) + glint("M18 44H40"))


def tea_table(t):
    return (ellipse(50, 52, 38, 10, t.main) + rect(44, 58, 12, 22, 3, t.wood) + ellipse(50, 86, 20, 5, t.wood))


def low_table(t):
    return rect(8, 56, 84, 12, 5, t.main) + line("M16 68V84M84 68V84", t.wood, 7) + rect(12, 52, 76, 6, 3, t.trim, None)


def desk(t):
    return (rect(8, 36, 84, 12, 4, t.main) + rect(56, 48, 32, 40, 4, t.wood) + rect(60, 54, 24, 12, 3, t.accent)
            + rect(60, 70, 24, 12, 3, t.accent) + circle(72, 60, 2, "ink", None) + circle(72, 76, 2, "ink", None)
            + line("M16 48V88", t.wood, 7))


def workbench(t):
    return (rect(6, 40, 88, 14, 4, "wood") + line("M14 54V90M86 54V90M14 76H86", "bark", 7)
            + rect(60, 26, 8, 16, 2, "iron") + rect(56, 22, 16, 6, 2, "iron")
            + path("M20 40L26 24L34 40", None, "stone", 4) + rect(28, 30, 22, 6, 2, "berry", w=3))


def shelf(t, rows=2, tall=False):
    top = 8 if tall else 30
    h = 90 - top
    out = [rect(16, top, 68, h, 5, t.wood)]
    for k in range(1, rows + 1):
        y = top + k * h / (rows + 1)
        out.append(line(f"M20 {y:g}H80", "bark", 4))
    colours = [t.main, t.accent, "sky", "leaf", "honey"]
    for k in range(rows + 1):
        y = top + k * h / (rows + 1) + 4
        hh = h / (rows + 1) - 6
        for j in range(4):
            out.append(rect(24 + j * 12, y, 9, hh, 2, colours[(j + k) % 5], w=2.5))
    return "".join(out)


def bookshelf(t):
    return shelf(t, 2)


def little_shelf(t):
    """Two short boards on brackets with a pot plant, a jar and a leaning book: no wall of books."""
    return (rect(20, 44, 60, 7, 3, t.wood) + rect(20, 76, 60, 7, 3, t.wood)
            + path("M26 51L26 60L32 51M74 51L74 60L68 51M26 83L26 92L32 83M74 83L74 92L68 83", None, "bark", 3.5)
            + path("M28 44L30 32H44L46 44Z", "carrot", w=3.5) + path("M37 32Q30 18 26 22M37 32Q40 16 48 18", None, "leaf", 4)
            + rect(56, 28, 14, 16, 4, "sky", w=3.5) + rect(58, 24, 10, 5, 2, "bark", w=3)
            + rect(30, 60, 10, 16, 2, t.accent, w=3) + rect(42, 62, 10, 14, 2, "honey", w=3, rot=12)
            + circle(66, 70, 6, "rose", w=3))


def tall_bookshelf(t):
    return shelf(t, 3, True)


def corner_shelf(t):
    return (path("M20 14L80 14L20 74Z", t.wood) + line("M20 34H58M20 54H40", "bark", 4)
            + rect(26, 20, 8, 12, 2, t.main, w=2.5) + circle(44, 28, 5, "leaf", w=2.5) + rect(24, 40, 10, 12, 3, t.accent, w=2.5))


def cabinet(t):
    return (rect(18, 20, 64, 70, 5, t.main) + rect(24, 28, 24, 54, 3, t.accent) + rect(52, 28, 24, 54, 3, t.accent)
            + circle(46, 55, 2.5, "honey", w=2) + circle(54, 55, 2.5, "honey", w=2) + rect(14, 14, 72, 8, 3, t.trim))


def spice_rack(t):
    jars = "".join(rect(x, y, 10, 14, 3, col, w=2.5) + rect(x, y - 3, 10, 4, 1, "bark", w=2)
                   for x, y, col in ((24, 26, "berry"), (38, 26, "honey"), (52, 26, "leaf"), (66, 26, "carrot"),
                                     (24, 56, "sand"), (38, 56, "plum"), (52, 56, "bark"), (66, 56, "lime")))
    return rect(18, 16, 64, 70, 5, t.wood) + line("M22 44H78M22 74H78", "bark", 4) + jars


def chest(t, lid=None):
    return (rect(14, 46, 72, 40, 6, t.main) + path("M14 50Q14 28 50 28Q86 28 86 50Z", lid or t.accent)
            + line("M30 30V86M70 30V86", t.trim, 5) + rect(44, 46, 12, 14, 3, "honey", w=3.5))


def crate(t):
    return (rect(16, 34, 68, 54, 4, "wood") + line("M16 52H84M16 70H84", "bark", 3.5)
            + line("M20 38L80 84", "bark", 5))


def trunk(t):
    return chest(t, "bark") + circle(50, 53, 2, "ink", None)


def snack_machine(t):
    return (rect(18, 8, 64, 82, 8, t.main) + rect(24, 14, 36, 52, 4, "sky")
            + "".join(rect(28 + (k % 3) * 11, 18 + (k // 3) * 16, 8, 10, 2, col, w=2)
                      for k, col in enumerate(("berry", "honey", "leaf", "carrot", "plum", "rose", "butter", "teal", "berry")))
            + rect(64, 22, 12, 22, 3, "cream", w=3) + rect(26, 72, 32, 10, 3, "dim", w=3))

# ---- lights -------------------------------------------------------------------------------------


def floor_lamp(t):
    return (path("M30 34L38 10H62L70 34Z", t.main) + line("M50 34V84", t.wood, 5) + ellipse(50, 86, 16, 5, t.wood)
            + ellipse(50, 36, 10, 3, "lamplight", None))


def sun_lamp(t):
    rays = "".join(line(f"M{50 + 20 * dx:g} {36 + 20 * dy:g}L{50 + 28 * dx:g} {36 + 28 * dy:g}", "honey", 4)
                   for dx, dy in ((1, 0), (-1, 0), (0, -1), (.7, -.7), (-.7, -.7), (.7, .7), (-.7, .7)))
    return rays + circle(50, 36, 15, "butter") + line("M50 51V84", "iron", 5) + ellipse(50, 86, 16, 5, "iron")


def lantern(t):
    return (line("M50 4V12", "ink", 4) + path("M36 12H64L60 20H40Z", t.trim)
            + rect(34, 20, 32, 50, 8, t.main) + rect(40, 26, 20, 38, 6, "lamplight", None)
            + path("M34 70H66L62 78H38Z", t.trim) + glint("M38 28V44"))


def paper_lantern(t):
    return (line("M50 6V16", "ink", 4) + rect(40, 14, 20, 6, 2, t.trim)
            + ellipse(50, 46, 24, 28, t.main) + path("M30 36Q50 32 70 36M28 48Q50 44 72 48M30 60Q50 56 70 60", None, t.accent, 2.5)
            + rect(40, 72, 20, 6, 2, t.trim) + line("M50 78V88", t.accent, 3))


def candle(t):
    return (ellipse(50, 84, 22, 6, t.trim) + rect(38, 40, 24, 44, 6, t.main)
            + path("M50 20Q58 30 50 36Q42 30 50 20Z", "honey", w=3) + line("M50 36V40", "ink", 3)
            + path("M40 48Q44 52 42 58", None, "cream", 3, .8))


def candlestick(t):
    return (ellipse(50, 86, 18, 5, t.trim) + line("M50 84V60", t.trim, 6) + path("M30 60H70Q66 52 50 52Q34 52 30 60Z", t.trim)
            + rect(44, 26, 12, 28, 4, t.main) + path("M50 8Q56 16 50 22Q44 16 50 8Z", "honey", w=3))


def candle_stand(t):
    return (line("M34 88L50 64L66 88", t.wood, 5) + line("M50 64V42", t.wood, 5) + rect(36, 34, 28, 10, 3, t.wood)
            + rect(44, 16, 12, 20, 3, "cream") + path("M50 2Q55 9 50 14Q45 9 50 2Z", "honey", w=3))


def lamp(t):
    return (path("M28 44L38 16H62L72 44Z", t.main) + line("M36 24H64", t.accent, 3)
            + rect(44, 44, 12, 30, 4, t.wood) + ellipse(50, 78, 22, 8, t.wood))


def neon_sign(t):
    return (rect(10, 24, 80, 50, 10, "dim") + path("M24 60L36 34L46 56L56 36L64 60", None, t.accent, 5)
            + heart(74, 42, 7, t.trim) + line("M30 14L24 24M70 14L76 24", "iron", 3))


def onair_sign(t):
    """The red light over a studio door: a lit lamp and a microphone between sound waves."""
    return (line("M32 20L24 30M68 20L76 30", "iron", 3) + rect(12, 30, 76, 36, 10, "berry")
            + circle(26, 48, 7, "butter", w=3) + circle(24, 46, 2, "cream", None)
            + rect(48, 37, 10, 16, 5, "cream", w=3) + path("M44 48Q44 58 53 58Q62 58 62 48", None, "cream", 3)
            + line("M53 58V62M48 62H58", "cream", 3)
            + path("M40 40Q36 47 40 54M68 40Q72 47 68 54M74 36Q80 47 74 58", None, "cream", 3))

# ---- walls: windows, pictures, clocks ------------------------------------------------------------


def window(t, round_=False):
    if round_:
        return (circle(50, 48, 36, t.wood) + circle(50, 48, 28, "sky") + line("M50 20V76M22 48H78", t.wood, 5)
                + glint("M32 34Q38 26 46 24"))
    return (rect(14, 12, 72, 70, 6, t.wood) + rect(21, 19, 58, 56, 3, "sky") + line("M50 19V75M21 47H79", t.wood, 5)
            + path("M10 84H90", None, t.wood, 7) + path("M22 18Q14 50 22 76", None, t.main, 6))


def round_window(t):
    return window(t, True)


def picture(t, art=None):
    return (rect(14, 16, 72, 62, 4, t.trim) + rect(21, 23, 58, 48, 2, "cream")
            + (art or (path("M21 71L40 46L52 60L62 50L79 71Z", "leaf") + circle(64, 36, 6, "honey", w=3))))


def frame(t):
    return picture(t, circle(50, 44, 12, "pine", w=3) + path("M30 71Q32 54 50 54Q68 54 70 71Z", t.main, w=3))


def folding_screen(t):
    out = []
    for k in range(4):
        x = 10 + k * 20
        out.append(rect(x, 14, 20, 70, 2, "cream", t.wood, 4))
        out.append(path(f"M{x + 4} {60 - k * 4}Q{x + 10} {40} {x + 16} {54 - k * 4}", None, t.main, 3))
    out.append(circle(30, 34, 5, t.accent, None) + circle(70, 30, 4, t.accent, None))
    return "".join(out) + line("M14 84V90M86 84V90", t.wood, 5)


def sliding_door(t):
    return (rect(12, 8, 76, 82, 3, t.wood) + rect(17, 13, 31, 72, 2, "cream", t.wood, 3) + rect(52, 13, 31, 72, 2, "cream", t.wood, 3)
            + line("M17 37H48M17 61H48M52 37H83M52 61H83M32 13V85M67 13V85", t.wood, 2.5)
            + circle(44, 50, 2.5, t.main, None) + circle(56, 50, 2.5, t.main, None))


def clock(t):
    return (circle(50, 46, 34, t.main) + circle(50, 46, 26, "cream") + line("M50 46V28M50 46L62 52", "ink", 4)
            + "".join(circle(50 + 21 * dx, 46 + 21 * dy, 2, "ink", None) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
            + path("M38 80L44 88H56L62 80", None, t.wood, 5))


def old_map(t):
    return (path("M12 20L36 14L62 22L88 16V80L62 86L36 78L12 84Z", "pine")
            + line("M36 14V78M62 22V86", "wood", 2.5) + path("M22 64Q34 46 50 52Q62 58 72 36", None, "berry", 3)
            + line("M68 32L76 40M76 32L68 40", "berry", 3))


def scroll(t):
    return (rect(26, 16, 48, 66, 2, "cream") + rect(20, 10, 60, 10, 5, t.wood) + rect(20, 78, 60, 10, 5, t.wood)
            + star(50, 46, 12, t.main, w=3) + circle(50, 46, 4, t.accent, None) + line("M34 66H66", "stitch", 3))


def hat_hook(t):
    return (line("M50 12V24", "bark", 5) + circle(50, 10, 4, "iron", w=3)
            + ellipse(50, 58, 38, 12, "straw") + path("M30 56Q30 28 50 28Q70 28 70 56Z", "straw")
            + path("M30 50Q50 56 70 50V56Q50 62 30 56Z", "berry", w=3))


def coat_stand(t):
    return (line("M50 10V84M50 84L34 92M50 84L66 92", t.wood, 6) + line("M50 18L34 26M50 18L66 26", t.wood, 4)
            + path("M32 26Q22 40 30 58H40Q44 40 36 26Z", t.main, w=3.5) + circle(66, 30, 9, t.accent, w=3.5))

# ---- garlands and decorations --------------------------------------------------------------------


def bunting(t, shape="flag"):
    out = [path("M6 24Q50 44 94 24", None, "ink", 3)]
    cols = [t.main, t.accent, t.trim, "sky"]
    for k, x in enumerate((16, 32, 50, 68, 84)):
        y = 24 + 20 * (1 - ((x - 50) / 44) ** 2) * 0.5 + 2
        col = cols[k % 4]
        if shape == "flag":
            out.append(path(f"M{x - 7} {y - 2}L{x + 7} {y - 2}L{x} {y + 16}Z", col, w=3))
        elif shape == "ball":
            out.append(circle(x, y + 6, 7, col, w=3))
        else:
            out.append(shape(x, y + 6, col))
    return "".join(out)


def garland(t):
    return bunting(t, "ball")


def paper_garland(t):
    return bunting(t, lambda x, y, col: path(f"M{x - 6} {y - 6}h12l-6 14z", col, w=3) + circle(x, y + 10, 2.5, col, None))


def wreath(t):
    leaves = "".join(ellipse(50 + 26 * dx, 48 + 26 * dy, 9, 6, t.accent if k % 2 else "moss", w=3, rot=k * 45)
                     for k, (dx, dy) in enumerate(((1, 0), (.7, .7), (0, 1), (-.7, .7), (-1, 0), (-.7, -.7), (0, -1), (.7, -.7))))
    return circle(50, 48, 26, None, "moss", 10) + leaves + path("M42 74L50 66L58 74L54 86L50 78L46 86Z", t.main, w=3)


def ribbon_bow(t):
    return (path("M50 44Q30 24 20 34Q14 48 28 54Q40 56 50 48Z", t.main) + path("M50 44Q70 24 80 34Q86 48 72 54Q60 56 50 48Z", t.main)
            + path("M46 50L34 84L44 80L50 60L56 80L66 84L54 50Z", t.main) + circle(50, 46, 7, t.accent))


def wind_chime(t):
    return (line("M50 6V18", "ink", 3) + path("M30 18H70Q66 10 50 10Q34 10 30 18Z", t.main)
            + line("M36 18V56M46 18V66M56 18V60M66 18V50", "iron", 2.5)
            + rect(32, 56, 8, 16, 3, "sky", w=2.5) + rect(42, 66, 8, 18, 3, "water", w=2.5)
            + rect(52, 60, 8, 14, 3, "sky", w=2.5) + rect(62, 50, 8, 14, 3, "water", w=2.5))


def hanging_basket(t):
    return (line("M50 6L30 44M50 6L70 44", "ink", 3) + path("M26 44H74Q72 70 50 72Q28 70 26 44Z", "wood")
            + ellipse(38, 44, 9, 7, "leaf", w=3) + ellipse(60, 42, 10, 7, "leaf", w=3)
            + circle(48, 38, 5, "rose", w=3) + path("M30 52Q28 66 24 78M70 52Q74 68 78 80", None, "leaf", 4))


def rainbow(t):
    return (path("M10 80A40 40 0 0 1 90 80", None, "berry", 10) + path("M20 80A30 30 0 0 1 80 80", None, "honey", 10)
            + path("M30 80A20 20 0 0 1 70 80", None, "sky", 10)
            + ellipse(16, 80, 12, 7, "cream") + ellipse(84, 80, 12, 7, "cream"))


def balloon(t):
    return (path("M50 70Q44 80 52 92", None, "ink", 3) + ellipse(50, 38, 22, 28, t.main)
            + path("M46 65L50 71L54 65Z", t.main, w=3) + glint("M38 26Q40 18 48 16"))


def balloon_bunch(t):
    return (line("M50 90L30 50M50 90L50 40M50 90L70 52", "ink", 2.5)
            + ellipse(30, 40, 14, 17, t.main) + ellipse(70, 42, 14, 17, t.accent) + ellipse(50, 28, 15, 18, t.trim)
            + glint("M24 32Q26 26 30 25"))


def bubble_machine(t):
    return (rect(24, 52, 52, 36, 8, t.main) + circle(60, 62, 8, t.accent, w=3.5) + rect(30, 60, 16, 6, 2, "cream", w=3)
            + circle(30, 28, 10, "white", "sky", 3, .8) + circle(56, 20, 7, "white", "sky", 3, .8) + circle(74, 36, 9, "white", "sky", 3, .8))

# ---- plants -------------------------------------------------------------------------------------


def pot(col, body):
    return body + path("M30 60H70L64 90H36Z", col) + rect(26, 56, 48, 8, 3, col)


def clay_pot(t):
    return pot("bark", path("M30 60Q24 36 40 30Q40 48 50 58Q54 34 66 30Q78 40 70 60Z", "leaf"))


def flowerpot(t):
    return pot(t.main, line("M50 56V30M40 56L34 38M60 56L66 40", "moss", 4)
               + circle(50, 26, 8, "berry", w=3) + circle(34, 34, 6, "honey", w=3) + circle(66, 36, 6, "rose", w=3))


def cactus(t):
    return pot("carrot", path("M42 60V26Q42 16 50 16Q58 16 58 26V60Z", "moss")
               + path("M42 44H32Q28 44 28 38V30", None, "moss", 8) + path("M58 38H68Q72 38 72 32V26", None, "moss", 8)
               + circle(50, 14, 4, "rose", w=2.5))


def leafy_plant(t):
    return pot(t.main, path("M50 58Q20 50 24 24Q40 30 50 58Q46 20 60 10Q70 30 50 58Q76 40 80 54Q66 62 50 58Z", "leaf"))


def herb_pot(t):
    return pot("teal", "".join(ellipse(x, y, 6, 9, "leaf", w=3, rot=r) for x, y, r in ((38, 42, -20), (50, 36, 0), (62, 42, 20), (44, 50, -40), (56, 50, 40))))


def tree(t):
    return (rect(44, 66, 12, 22, 4, "bark") + path("M50 8L74 40H64L80 64H20L36 40H26Z", t.main)
            + circle(50, 8, 4, t.accent, w=2.5))


def rose_bush(t):
    roses = "".join(circle(x, y, 7, col, w=3) + path(f"M{x - 3} {y}q3 -4 6 0", None, "ink", 2)
                    for x, y, col in ((28, 44, "berry"), (50, 34, "rose"), (72, 46, "berry"), (40, 58, "rose"), (62, 60, "berry")))
    return path("M12 82Q10 40 50 30Q90 40 88 82Z", "moss") + roses + rect(10, 78, 80, 10, 4, "bark")


def trellis(t, flowers=("berry", "rose")):
    lattice = "".join(line(f"M{x} 14V86", "wood", 4) for x in (24, 50, 76)) + "".join(line(f"M18 {y}H82", "wood", 4) for y in (28, 50, 72))
    vine = path("M24 86Q40 60 30 40Q46 24 70 20", None, "moss", 4)
    roses = "".join(circle(x, y, 6, flowers[k % 2], w=3) for k, (x, y) in enumerate(((30, 66), (34, 42), (52, 28), (70, 20), (60, 50))))
    return lattice + vine + roses


def arch(t):
    return (path("M16 90V44Q16 14 50 14Q84 14 84 44V90", None, "moss", 12)
            + "".join(circle(x, y, 6, "berry" if k % 2 else "rose", w=3) for k, (x, y) in enumerate(((16, 70), (18, 44), (30, 24), (50, 16), (70, 24), (82, 44), (84, 70)))))


def fence(t, col=None):
    pickets = "".join(path(f"M{x} 86V34L{x + 7} 26L{x + 14} 34V86Z", col or t.main, w=3.5) for x in (10, 30, 50, 70))
    return line("M8 48H92M8 72H92", t.wood, 6) + pickets


def gate(t):
    return (rect(10, 22, 12, 68, 4, t.wood) + rect(78, 22, 12, 68, 4, t.wood)
            + path("M22 40Q50 24 78 40V86H22Z", "cream", t.wood, 4) + line("M36 34V86M50 30V86M64 34V86", t.wood, 4)
            + circle(16, 18, 6, t.accent, w=3) + circle(84, 18, 6, t.accent, w=3))


def garden_path(t):
    return (path("M30 90L42 20H58L70 90Z", "grass", None)
            + "".join(ellipse(50 + dx, y, w, w * .45, "stone", w=3) for dx, y, w in ((-6, 80, 14), (6, 62, 12), (-4, 46, 10), (4, 32, 8))))


def coral(t):
    return (path("M50 88V60M50 70L34 50M34 50L28 30M34 50L44 36M50 64L66 44M66 44L60 26M66 44L78 34", None, t.main, 9)
            + ellipse(50, 90, 22, 5, "sand"))

# ---- cups, food and kitchen ----------------------------------------------------------------------


def mug(t):
    return (rect(28, 36, 38, 46, 8, t.main) + path("M66 46Q82 46 80 60Q78 72 66 70", None, "ink", 5)
            + ellipse(47, 38, 17, 4, "bark", None) + line("M40 26Q36 20 40 14M52 26Q48 20 52 14", "stone", 3))


def cup(t):
    return (path("M26 40H74L68 76Q50 84 32 76Z", t.main) + ellipse(50, 40, 24, 6, t.accent)
            + ellipse(50, 84, 22, 5, t.trim) + line("M42 30Q38 22 42 14M56 30Q52 22 56 14", "stone", 3))


def teapot(t):
    return (path("M24 50Q24 30 50 30Q76 30 76 50Q76 78 50 80Q24 78 24 50Z", t.main)
            + path("M76 48Q90 44 90 32", None, "ink", 5) + path("M24 50Q10 50 12 64Q14 72 26 66", None, "ink", 5)
            + ellipse(50, 30, 14, 4, t.accent) + circle(50, 24, 4, t.accent, w=3) + heart(50, 56, 7, t.accent, w=3))


def kettle(t):
    return (path("M24 82Q20 44 50 42Q80 44 76 82Z", t.main) + path("M30 44Q50 16 70 44", None, "ink", 5)
            + path("M76 62L90 50", None, "ink", 6) + circle(50, 40, 4, t.accent, w=3) + line("M90 44Q86 36 90 28", "stone", 3))


def bottle(t, col=None, label=None):
    return (rect(42, 12, 16, 14, 3, "bark") + path("M42 24V36Q28 44 28 58V82Q28 88 36 88H64Q72 88 72 82V58Q72 44 58 36V24Z", col or "water", op=None)
            + (label or rect(34, 56, 32, 18, 3, "cream", w=3)) + glint("M36 50V66"))


def potion(t):
    return (rect(44, 12, 12, 14, 3, "bark") + path("M44 24V34Q24 42 24 62Q24 86 50 86Q76 86 76 62Q76 42 56 34V24Z", "cream")
            + path("M27 60Q50 52 73 60Q72 82 50 82Q28 82 27 60Z", t.main, None) + circle(42, 68, 4, "cream", None, op=.7)
            + circle(56, 72, 2.5, "cream", None, op=.7))


def message_bottle(t):
    return g(bottle(t, "water", rect(36, 50, 28, 20, 2, "pine", w=3) + line("M40 56H60M40 62H56", "bark", 2)), 0, 0, rot=0)


def bowl(t, food=None):
    return (path("M14 50H86Q84 84 50 86Q16 84 14 50Z", t.main) + ellipse(50, 50, 36, 9, food or "cream")
            + glint("M22 60Q26 74 38 80"))


def mixing_bowl(t):
    return bowl(t, "linen") + line("M60 50L76 18", "wood", 5) + ellipse(77, 16, 4, 6, "wood", w=3)


def cauldron(t):
    return (path("M16 42H84Q84 86 50 86Q16 86 16 42Z", "iron") + ellipse(50, 42, 34, 9, t.main)
            + circle(40, 40, 4, "cream", None, op=.6) + circle(58, 38, 3, "cream", None, op=.6)
            + line("M26 86L22 92M74 86L78 92", "iron", 5) + line("M40 28Q34 20 40 12M58 28Q52 20 58 12", t.main, 4))


def plate(t, food):
    return ellipse(50, 70, 40, 13, "cream") + ellipse(50, 68, 30, 8, t.accent, None, op=.5) + food


def picnic_plate(t):
    return plate(t, circle(36, 60, 9, "berry", w=3) + path("M48 66L58 46L68 66Z", "butter", w=3) + circle(66, 62, 6, "leaf", w=3))


def cake(t, top=None):
    return (ellipse(50, 82, 36, 8, "cream") + rect(18, 50, 64, 32, 10, t.main)
            + path("M18 58Q26 66 34 58Q42 66 50 58Q58 66 66 58Q74 66 82 58V54Q82 44 50 44Q18 44 18 54Z", "cream")
            + (top if top is not None else circle(50, 40, 6, "berry", w=3.5)))


def strawberry_cake(t):
    return cake(t, path("M44 40Q44 30 50 30Q56 30 56 40Q54 48 50 50Q46 48 44 40Z", "berry", w=3) + path("M46 31L50 26L54 31", None, "leaf", 3))


def candle_cake(t):
    return cake(t, "".join(rect(x - 3, 26, 6, 18, 2, col, w=2.5) + path(f"M{x} 16q4 5 0 9q-4 -4 0 -9z", "honey", w=2)
                           for x, col in ((36, "sky"), (50, "rose"), (64, "lime"))))


def dessert_stand(t):
    return (line("M50 10V84", "honey", 4) + ellipse(50, 84, 36, 6, t.trim) + ellipse(50, 56, 28, 5, t.trim) + ellipse(50, 30, 18, 4, t.trim)
            + circle(34, 76, 6, t.main, w=3) + circle(52, 76, 6, "cream", w=3) + circle(66, 76, 6, t.accent, w=3)
            + circle(40, 49, 5, t.accent, w=3) + circle(60, 49, 5, t.main, w=3) + circle(50, 23, 5, "berry", w=3))


def food_plate(t):
    return plate(t, path("M30 62Q30 44 50 44Q70 44 70 62Z", t.main, w=3.5) + circle(50, 42, 5, t.accent, w=3)
                 + line("M36 54H64", "cream", 3, .8))


def lunch_box(t):
    return (rect(14, 40, 72, 44, 8, t.main) + rect(20, 46, 28, 32, 4, "cream", w=3) + rect(52, 46, 28, 32, 4, "cream", w=3)
            + circle(30, 58, 5, "berry", None) + circle(38, 68, 5, "leaf", None) + ellipse(66, 62, 9, 7, "butter", w=2.5)
            + path("M36 40Q36 28 50 28Q64 28 64 40", None, "ink", 5))


def snack(t):
    return (ellipse(50, 74, 36, 10, t.trim) + circle(34, 62, 10, "pine") + circle(50, 58, 10, t.main) + circle(66, 62, 10, "cream")
            + circle(50, 44, 9, t.accent))


def cheese(t):
    return (path("M10 80V56L70 28L90 46V80Z", "butter") + path("M10 56L70 28L90 46Z", "straw")
            + circle(30, 68, 6, "honey", None) + circle(56, 62, 4, "honey", None) + circle(76, 70, 5, "honey", None))


def milk_tea(t):
    return (line("M56 6L48 30", "ink", 5) + path("M30 28H70L64 86Q50 92 36 86Z", "cream")
            + path("M33 42H67L62 82Q50 87 38 82Z", "pine", None) + circle(42, 74, 4, "bark", None) + circle(52, 78, 4, "bark", None)
            + circle(58, 70, 4, "bark", None) + rect(26, 22, 48, 8, 4, t.main))


def grape_drink(t):
    return (path("M30 20H70L60 56Q50 62 40 56Z", "cream") + path("M33 30H67L59 54Q50 58 41 54Z", "plum", None)
            + line("M50 60V84", "ink", 4) + ellipse(50, 86, 16, 5, t.trim) + circle(64, 22, 6, "plum", w=3))


def watermelon(t):
    return (ellipse(50, 60, 40, 28, "moss") + path("M16 50Q22 40 30 50Q38 40 46 50Q54 40 62 50Q70 40 78 50Q84 44 86 52", None, "leafink", 4))


def melon_slice(t):
    seeds = "".join(ellipse(x, y, 2, 3.5, "ink", None) for x, y in ((36, 56), (50, 60), (64, 56), (43, 66), (57, 66)))
    return path("M10 44H90Q88 84 50 86Q12 84 10 44Z", "moss") + path("M16 44H84Q80 78 50 80Q20 78 16 44Z", "berry", None) + seeds


def bbq(t):
    return (path("M14 40H86Q84 66 50 68Q16 66 14 40Z", "dim") + line("M14 40H86", "iron", 5)
            + line("M30 66L22 90M70 66L78 90M50 68V90", "iron", 5)
            + rect(26, 30, 20, 8, 4, "berry", w=3) + rect(52, 30, 22, 8, 4, "carrot", w=3) + line("M36 22Q32 14 36 8M62 22Q58 14 62 8", "stone", 3))


def campfire(t):
    return (line("M20 84L80 70M20 70L80 84", "bark", 9) + path("M50 14Q72 40 64 60Q58 74 50 74Q42 74 36 60Q28 40 50 14Z", "carrot")
            + path("M50 38Q60 54 56 64Q52 70 50 70Q46 70 44 64Q40 54 50 38Z", "honey", None))


def fireplace(t):
    return (rect(10, 20, 80, 70, 4, t.main) + rect(6, 14, 88, 10, 3, t.wood) + path("M26 90V56Q26 40 50 40Q74 40 74 56V90Z", "dim")
            + path("M50 56Q62 70 58 82H42Q38 70 50 56Z", "carrot", w=3) + line("M34 86H66", "bark", 5))


def firewood_pile(t):
    logs = "".join(circle(x, y, 10, "wood", w=3.5) + circle(x, y, 4, "pine", "bark", 2)
                   for x, y in ((28, 78), (50, 78), (72, 78), (39, 60), (61, 60), (50, 42)))
    return logs


def firewood_basket(t):
    return (line("M30 34Q32 24 42 30M60 30Q70 22 72 34", None, "bark", 7)
            + rect(24, 30, 14, 30, 6, "wood", w=3.5, rot=-10) + rect(58, 28, 14, 30, 6, "wood", w=3.5, rot=12) + rect(42, 24, 14, 32, 6, "wood", w=3.5)
            + path("M16 50H84L76 88H24Z", "straw") + line("M20 62H80M22 74H78", "wood", 3))


def picnic_basket(t):
    return (path("M28 44Q28 20 50 20Q72 20 72 44", None, "bark", 6) + path("M14 44H86L78 86H22Z", "straw")
            + path("M14 44H86V54H14Z", "berry", w=4) + line("M22 66H78M26 76H74", "wood", 3) + line("M30 44V54M50 44V54M70 44V54", "cream", 3))


def egg_basket(t):
    eggs = "".join(ellipse(x, y, 9, 12, col, w=3) for x, y, col in ((34, 44, "rose"), (50, 38, "sky"), (66, 44, "butter"), (42, 52, "lilac"), (58, 52, "mint")))
    return path("M28 44Q28 16 50 16Q72 16 72 44", None, "bark", 5) + eggs + path("M14 52H86L78 88H22Z", "straw") + line("M20 64H80M24 76H76", "wood", 3)


def painted_egg(t, kind=0):
    band = ("M24 50Q50 42 76 50V56Q50 48 24 56Z" if kind == 0 else "M26 38Q50 30 74 38M24 62Q50 54 76 62")
    return (ellipse(50, 52, 26, 34, t.main) + path(band, t.accent if kind == 0 else None, "ink" if kind == 0 else t.accent, 3 if kind == 0 else 5)
            + "".join(circle(x, y, 3, t.trim, None) for x, y in ((40, 70), (50, 74), (60, 70)))
            + glint("M36 30Q38 24 44 22") + ellipse(50, 88, 20, 4, "moss", None, op=.5))


def painted_egg2(t):
    return painted_egg(t, 1)

# ---- toys, dolls and figurines -------------------------------------------------------------------


def mouse_toy(t):
    return (path("M78 70Q92 66 90 54", None, "ink", 3) + ellipse(50, 68, 30, 18, "stone")
            + circle(30, 52, 9, "stone") + circle(30, 52, 4, "rose", None) + circle(22, 64, 2.5, "ink", None)
            + line("M56 50V40M50 40H62", "honey", 4) + circle(34, 86, 4, "iron", w=3) + circle(62, 86, 4, "iron", w=3))


def doll(t, ears="round"):
    ear = {"round": circle(34, 22, 8, t.main) + circle(66, 22, 8, t.main),
           "bunny": ellipse(38, 16, 6, 16, t.main) + ellipse(62, 16, 6, 16, t.main),
           "none": path("M30 28Q28 16 40 18M70 28Q72 16 60 18", None, "bark", 6)}[ears]
    return (ear + rect(28, 54, 44, 34, 14, t.accent) + circle(50, 38, 20, t.main)
            + circle(43, 36, 2.8, "ink", None) + circle(57, 36, 2.8, "ink", None) + ellipse(50, 44, 4, 3, "bark", None)
            + circle(36, 44, 3.5, "rose", None, op=.8) + circle(64, 44, 3.5, "rose", None, op=.8)
            + ellipse(26, 66, 7, 10, t.main, w=4) + ellipse(74, 66, 7, 10, t.main, w=4))


def rag_doll(t):
    """A cloth doll: yarn hair in loops, button eyes, a dress and striped stockings, no animal ears."""
    hair = "".join(circle(x, y, 6, "carrot", w=3) for x, y in ((34, 28), (40, 20), (50, 17), (60, 20), (66, 28)))
    return (rect(38, 74, 8, 18, 3, "cream", w=3) + rect(54, 74, 8, 18, 3, "cream", w=3)
            + line("M38 81H46M38 87H46M54 81H62M54 87H62", "berry", 2.5)
            + path("M50 54L28 82H72Z", t.accent) + rect(44, 52, 12, 8, 3, "cream", w=3)
            + ellipse(28, 64, 6, 9, t.main, w=4, rot=20) + ellipse(72, 64, 6, 9, t.main, w=4, rot=-20)
            + hair + circle(50, 38, 17, t.main) + path("M34 34Q36 22 50 24Q64 22 66 34", "carrot", w=3)
            + circle(44, 38, 3, "ink", None) + circle(56, 38, 3, "ink", None)
            + circle(43, 37, 1, "cream", None) + circle(55, 37, 1, "cream", None)
            + path("M45 45Q50 49 55 45", None, "berry", 2.5)
            + circle(38, 44, 3, "rose", None, op=.8) + circle(62, 44, 3, "rose", None, op=.8))


def teddy(t):
    return doll(t, "round")


def bunny_doll(t):
    return doll(t, "bunny")


def figurine(t):
    return (rect(24, 76, 52, 12, 4, t.trim) + path("M34 76Q30 52 50 48Q70 52 66 76Z", t.main)
            + circle(50, 38, 14, t.main) + path("M38 30L40 18L48 27M62 30L60 18L52 27", t.main, w=4)
            + circle(45, 37, 2.2, "ink", None) + circle(55, 37, 2.2, "ink", None))


def music_box(t):
    return (rect(16, 50, 68, 36, 6, t.main) + path("M16 50L24 34H76L84 50Z", t.accent)
            + path("M70 60V74M70 60L80 56", None, "honey", 4) + circle(66, 76, 4, "honey", None)
            + ellipse(50, 34, 8, 3, t.trim, None) + line("M50 34V22", "ink", 3) + circle(50, 20, 5, t.trim, w=3))


def drum(t, big=False):
    r = 36 if big else 26
    return (rect(50 - r, 44, 2 * r, 40, 8, t.main) + ellipse(50, 44, r, 10, "cream")
            + path(f"M{50 - r} 52L{50 - r / 2} 80L50 52L{50 + r / 2} 80L{50 + r} 52", None, "honey", 3)
            + line(f"M{60} 20L{48} 40M{76 if big else 70} 24L{58} 42", "bark", 4))


def little_drum(t):
    return drum(t)


def big_drum(t):
    return drum(t, True)


def ukulele(t):
    return (rect(46, 6, 8, 40, 3, "bark") + rect(43, 4, 14, 10, 3, "bark")
            + path("M50 40Q32 38 34 54Q28 60 34 72Q40 90 50 88Q60 90 66 72Q72 60 66 54Q68 38 50 40Z", t.main)
            + circle(50, 62, 6, "ink", None) + line("M44 78H56", "bark", 4))


def storybook(t):
    return (path("M10 70Q30 62 50 70Q70 62 90 70V78Q70 70 50 78Q30 70 10 78Z", t.main)
            + path("M14 66Q30 56 50 64V72Q30 64 14 72Z", "cream", w=3.5) + path("M86 66Q70 56 50 64V72Q70 64 86 72Z", "cream", w=3.5)
            + star(50, 40, 12, "honey", w=3.5))


def book(t):
    return (rect(20, 30, 60, 52, 5, t.main) + rect(26, 30, 6, 52, 2, t.accent, None)
            + rect(40, 42, 30, 14, 3, "cream", w=3) + line("M44 49H66", t.accent, 2.5))


def crystal_ball(t):
    return (path("M30 80L36 70H64L70 80Z", "bark") + rect(26, 78, 48, 10, 4, "bark")
            + circle(50, 46, 26, "lilac") + circle(44, 40, 8, "white", None, op=.6) + star(58, 52, 6, "cream", None))


def coin_pouch(t):
    return (path("M36 30Q20 50 24 70Q28 86 50 86Q72 86 76 70Q80 50 64 30Z", "wood") + path("M36 30Q50 24 64 30", None, "ink", 5)
            + path("M38 22L44 30M62 22L56 30", None, "bark", 4) + circle(50, 62, 10, "honey", w=3.5))


def hourglass(t):
    return (rect(24, 10, 52, 8, 3, "bark") + rect(24, 82, 52, 8, 3, "bark")
            + path("M32 18H68Q68 40 52 50Q68 60 68 82H32Q32 60 48 50Q32 40 32 18Z", "cream")
            + path("M38 30H62Q58 42 50 46Q42 42 38 30ZM36 80Q40 66 50 64Q60 66 64 80Z", "sand", None))


def broom(t):
    return (line("M68 10L44 62", "bark", 6) + path("M40 56L54 62L50 90Q30 94 22 84Z", "straw") + line("M36 70L32 86M44 70L42 88", "wood", 2.5))


def axe(t):
    return (line("M30 90L62 18", "bark", 7) + path("M54 20Q66 6 82 14Q78 32 68 40Z", "stone") + line("M64 22L72 32", "iron", 3))


def robot(t):
    return (line("M50 14V4", "ink", 3) + circle(50, 4, 3, t.accent, None) + rect(30, 14, 40, 30, 8, t.main)
            + circle(42, 28, 5, t.accent, w=3) + circle(58, 28, 5, t.accent, w=3) + rect(26, 46, 48, 34, 8, t.main)
            + rect(38, 54, 24, 14, 3, t.accent, w=3) + line("M26 56L14 68M74 56L86 68M38 80V90M62 80V90", t.trim, 5))


def rocket(t):
    return (path("M50 8Q70 26 68 60H32Q30 26 50 8Z", t.main) + circle(50, 36, 8, t.accent, w=3.5)
            + path("M32 50L18 72H34ZM68 50L82 72H66Z", t.trim) + path("M40 60L44 76H56L60 60Z", "iron")
            + path("M44 76Q50 92 56 76Z", "carrot", w=3))


def plant_space(t):
    return (path("M28 62H72L66 90H34Z", t.main) + ellipse(50, 62, 22, 5, t.trim)
            + line("M50 60V28M50 44L36 34M50 38L64 26", "teal", 4) + circle(36, 32, 6, t.accent, w=3) + circle(64, 24, 6, t.accent, w=3) + circle(50, 24, 7, "lilac", w=3))


def bike(t):
    return (circle(26, 68, 16, None) + circle(74, 68, 16, None) + path("M26 68L42 44H66L74 68M42 44L50 68H26M50 68L66 44", None, t.main, 5)
            + line("M40 38H48M64 44L62 32H70", "ink", 4) + path("M60 30H80L76 40H62Z", "straw", w=3))


def board(t):
    return (rect(14, 18, 72, 52, 4, t.wood) + rect(20, 24, 60, 40, 2, t.main)
            + line("M28 36H58M28 46H66M28 56H50", "cream", 3) + line("M30 70L22 90M70 70L78 90", t.wood, 5))


def bag(t):
    return (path("M34 40Q34 22 50 22Q66 22 66 40", None, "bark", 5) + rect(18, 38, 64, 48, 10, t.main)
            + rect(18, 38, 64, 14, 7, t.accent) + circle(50, 52, 5, "honey", w=3))


def tent_play(t):
    return (path("M10 86L50 16L90 86Z", t.main) + path("M50 16L36 86H64Z", t.accent)
            + path("M50 48L40 86H60Z", "dim", None, op=.6) + path("M50 16L52 4L64 10L52 12", t.trim, w=3))


def train(t):
    return (rect(12, 40, 40, 34, 5, t.main) + rect(18, 24, 28, 18, 4, t.accent) + rect(52, 52, 34, 22, 5, t.trim)
            + rect(56, 38, 10, 16, 2, "iron") + circle(24, 78, 8, "iron") + circle(44, 78, 8, "iron") + circle(72, 78, 8, "iron")
            + rect(22, 30, 10, 8, 2, "sky", w=2.5) + circle(61, 30, 5, "stone", None, op=.8))


def computer(t):
    return (rect(10, 14, 58, 42, 6, "iron") + rect(16, 20, 46, 30, 3, t.accent)
            + line("M39 56V66M26 68H52", "iron", 5) + rect(70, 20, 20, 64, 5, t.main) + circle(80, 30, 3, t.trim, None)
            + line("M74 44H86M74 52H86", t.trim, 2.5) + rect(12, 74, 50, 10, 3, "stone", w=3))


def headset(t):
    return (path("M20 60V50Q20 20 50 20Q80 20 80 50V60", None, t.main, 7) + rect(12, 50, 18, 30, 8, t.main)
            + rect(70, 50, 18, 30, 8, t.main) + circle(21, 65, 4, t.accent, None) + circle(79, 65, 4, t.accent, None)
            + path("M20 78Q24 90 40 88", None, "ink", 3) + circle(42, 88, 4, "iron", w=2.5))


def joystick(t):
    return (rect(14, 56, 72, 30, 10, t.main) + line("M40 56V28", "iron", 6) + circle(40, 24, 10, t.trim)
            + circle(64, 66, 5, t.accent, w=3) + circle(74, 74, 5, "honey", w=3))


def keyboard(t):
    keys = "".join(rect(14 + i * 10, 50 + j * 10, 8, 8, 2, t.accent if (i + j) % 4 == 0 else "stone", w=2) for i in range(7) for j in range(3))
    return rect(8, 44, 84, 38, 6, t.main) + keys


def monitor(t):
    return (rect(10, 14, 80, 54, 6, t.main) + rect(16, 20, 68, 42, 3, "navy")
            + path("M26 52L40 34L50 46L58 38L74 52Z", t.accent, None) + line("M50 68V78M34 82H66", "iron", 6))


def mic(t):
    return (rect(38, 10, 24, 36, 12, "stone") + line("M42 22H58M42 30H58", "iron", 2.5)
            + path("M30 32Q30 54 50 54Q70 54 70 32", None, t.main, 5) + line("M50 54V80M34 84H66", t.main, 6))


def light_bar(t):
    return (rect(14, 54, 72, 12, 6, t.main) + path("M22 54L36 16H64L78 54Z", t.accent, None, op=.35)
            + circle(50, 60, 3, t.trim, None) + line("M50 66V84M36 86H64", "iron", 5))


def trophy(t, col="honey"):
    return (path("M30 14H70V34Q70 56 50 58Q30 56 30 34Z", col) + path("M30 22Q16 22 18 34Q20 44 32 42M70 22Q84 22 82 34Q80 44 68 42", None, "ink", 4)
            + rect(44, 58, 12, 14, 2, col) + rect(30, 72, 40, 14, 4, t.main) + star(50, 32, 8, "cream", w=3))


def silver_cup(t):
    return trophy(t, "silver")


def sandcastle(t):
    return (path("M10 88V58H26V48H36V58H46V40H54V58H64V48H74V58H90V88Z", "sand")
            + path("M46 40V30H54V40", None, "ink", 3) + path("M50 30V14L62 18L50 22", "berry", w=3) + rect(44, 70, 12, 18, 6, "wood", w=3))


def bird(t):
    return (ellipse(50, 56, 26, 20, "cream") + circle(30, 42, 12, "cream") + path("M18 42L8 46L18 48Z", "honey", w=3)
            + circle(28, 40, 2.6, "ink", None) + path("M46 50Q62 44 74 54Q62 62 46 58Z", "stone", w=3.5) + path("M74 56L90 50L86 64Z", "stone", w=3.5)
            + line("M44 76V86M56 76V86", "honey", 4))


def crab(t):
    return (ellipse(50, 62, 26, 18, "berry") + path("M22 44Q12 36 18 26Q26 28 26 36ZM78 44Q88 36 82 26Q74 28 74 36Z", "berry", w=3.5)
            + line("M40 46V38M60 46V38", "ink", 3) + circle(40, 36, 4, "cream", w=2.5) + circle(60, 36, 4, "cream", w=2.5)
            + line("M26 70L14 80M28 76L20 88M74 70L86 80M72 76L80 88", "berry", 4) + path("M42 66Q50 72 58 66", None, "ink", 3))


def starfish(t):
    return star(50, 54, 36, "carrot", w=5, inner=0.45) + "".join(circle(x, y, 2, "cream", None) for x, y in ((50, 32), (34, 50), (66, 50), (42, 70), (58, 70)))


def parasol(t):
    return (line("M50 30V90", "bark", 5) + path("M8 40Q10 12 50 10Q90 12 92 40Q80 34 71 40Q60 34 50 40Q40 34 29 40Q20 34 8 40Z", t.main)
            + path("M29 40Q34 18 50 10Q66 18 71 40Q60 34 50 40Q40 34 29 40Z", t.accent, w=3.5) + ellipse(50, 90, 20, 4, "sand", None))


def umbrella(t):
    return parasol(t)


def palm(t):
    return (path("M48 90Q44 60 52 34", None, "bark", 9) + line("M44 80H54M46 66H54M48 52H56", "soil", 2.5)
            + path("M52 34Q30 20 12 34Q30 30 52 38ZM52 34Q74 18 90 32Q72 30 52 38ZM52 34Q40 10 24 12Q40 18 50 36ZM52 34Q64 8 80 12Q64 18 54 36Z", "leaf", w=3.5)
            + circle(48, 38, 5, "bark", w=3) + circle(57, 39, 5, "bark", w=3))


def goldfish_bowl(t):
    return (path("M28 20H72Q92 38 86 62Q78 86 50 86Q22 86 14 62Q8 38 28 20Z", "water")
            + ellipse(50, 20, 22, 4, "cream") + ellipse(50, 60, 11, 7, "carrot", w=3) + path("M60 60L70 52V68Z", "carrot", w=3)
            + circle(44, 58, 1.6, "ink", None) + glint("M24 40Q22 52 26 62"))


def cart(t):
    return (rect(14, 36, 64, 34, 5, t.main) + line("M78 44L92 30", "bark", 5) + circle(30, 76, 12, t.wood) + circle(64, 76, 12, t.wood)
            + circle(30, 76, 3, "ink", None) + circle(64, 76, 3, "ink", None) + line("M22 46H70M22 58H70", t.accent, 3))


def vase(t):
    return (path("M40 14H60V24Q78 36 74 60Q70 84 50 86Q30 84 26 60Q22 36 40 24Z", t.main)
            + path("M30 50Q50 42 70 50", None, t.accent, 4) + circle(50, 64, 7, t.accent, w=3) + rect(36, 10, 28, 6, 3, t.trim))


def flower(t):
    petals = "".join(ellipse(50 + 12 * dx, 32 + 12 * dy, 8, 8, t.main, w=3.5) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7)))
    return (line("M50 44V72", "moss", 5) + ellipse(38, 60, 10, 5, "leaf", w=3, rot=-30) + petals + circle(50, 32, 8, t.accent)
            + path("M32 70H68L62 90H38Z", t.trim))


def brush_rack(t):
    return (rect(14, 20, 72, 10, 4, t.wood) + line("M18 30V84M82 30V84", t.wood, 5) + rect(12, 80, 76, 8, 3, t.wood)
            + "".join(line(f"M{x} 30V60", "bark", 4) + path(f"M{x - 4} 60H{x + 4}L{x} 74Z", "dim", w=2.5) for x in (32, 44, 56, 68)))


def inkstone(t):
    return (rect(14, 44, 72, 40, 8, "iron") + rect(20, 50, 60, 28, 6, "dim", None) + ellipse(36, 64, 10, 8, "navy", None)
            + rect(56, 30, 12, 40, 4, "bark", rot=20) + path("M20 44Q30 36 40 44", None, t.main, 3))


def snow_food(t):
    return food_plate(t) + circle(50, 40, 4, "white", w=2.5)


def cart_spooky(t):
    return cart(t)


def wheel_toy(t):
    return (circle(50, 50, 30, t.main) + circle(50, 50, 20, t.accent) + circle(50, 50, 8, t.trim) + line("M50 80V90M30 90H70", t.wood, 5))
