"""Skill badges, named skill and the ability sheet's index. The disc says the kind (teal for a
work place's know-how, honey for its mastery, leaf for a resting place's comfort, cream cards
for recipe secrets, sky for town luck, plum for talents) and the picture says what it is for."""

import food
import ingredients as ing
from svg import path, circle, ellipse, rect, line, glint, g, star, heart, draw_sheet

# The work place of each know-how and mastery, by the ability's subIndex, as the ingredient or
# dish that stands for it.
WORKS = {0: "soup", 1: "carrot", 4: "cabbage", 7: "juice", 9: "corn", 13: "acorn", 16: "broccoli",
         17: "fry", 19: "lemon", 21: "honey", 23: "wheat", 25: "radish", 27: "pumpkin", 29: "mushroom",
         31: "celery", 35: "lotus", 37: "grape", 57: "apple", 39: "cucumber", 42: "strawberry",
         47: "garlic", 999: "eggplant"}


def work_picture(what):
    if what in ("soup", "juice", "fry"):
        return g(getattr(food, what)("basic"), 12, 12, 0.76)
    return ing.draw(what, 50, 52, 1.3)


def disc(col, inner):
    return (circle(50, 50, 43, col) + circle(50, 50, 36, None, "cream", 3, .5)
            + inner + glint("M20 36Q26 18 42 12", 5))


# Resting places, by subIndex 2..46 of the comfort skills.
def shady_tree():
    return (rect(45, 50, 10, 28, 4, "bark")
            + path("M26 54Q14 50 20 36Q18 20 36 20Q44 8 58 16Q76 14 78 32Q88 44 74 54Z", "leaf"))


def trampoline():
    return (line("M26 58L20 78M74 58L80 78M50 62V80", "iron", 5) + ellipse(50, 54, 32, 10, "denim")
            + ellipse(50, 53, 24, 6, "ink", None, op=.5) + circle(50, 30, 8, "honey", w=4) + line("M42 40Q50 46 58 40", "ink", 3))


def tv():
    return (line("M40 26L32 14M60 26L68 14", "ink", 4) + rect(20, 26, 60, 44, 10, "bark")
            + rect(27, 33, 38, 30, 6, "sky") + circle(72, 40, 3, "honey", w=2.5) + circle(72, 52, 3, "honey", w=2.5)
            + line("M30 70L26 80M70 70L74 80", "ink", 5))


def chair():
    return (path("M28 30Q28 18 50 18Q72 18 72 30V56H28Z", "berry") + rect(22, 50, 56, 18, 8, "rose")
            + rect(18, 44, 12, 26, 6, "berry") + rect(70, 44, 12, 26, 6, "berry") + line("M26 70V80M74 70V80", "bark", 5))


def sparkler():
    sparks = "".join(line(f"M{50 + dx * 0.4} {30 + dy * 0.4}L{50 + dx} {30 + dy}", "honey", 4) for dx, dy in ((-16, 0), (16, 0), (0, -16), (-11, -11), (11, -11), (-11, 11), (11, 11)))
    return rect(40, 56, 20, 22, 4, "berry") + line("M50 56V34", "iron", 4) + sparks + circle(50, 30, 5, "butter", w=3)


def hammock():
    return (line("M18 24V80M82 24V80", "bark", 6) + path("M18 34Q50 76 82 34Q50 60 18 34Z", "teal")
            + line("M26 44Q50 66 74 44", "cream", 3, .8))


def tent():
    return (path("M14 78L50 20L86 78Z", "carrot") + path("M50 20L40 78H60Z", "honey")
            + path("M50 50L42 78H58Z", "ink", None, op=.6) + line("M50 20L50 12", "ink", 4))


def hot_spring():
    return (path("M16 60Q16 46 30 48Q40 40 50 48Q62 40 70 48Q84 46 84 60Q84 78 50 78Q16 78 16 60Z", "stone")
            + ellipse(50, 58, 28, 9, "water") + line("M36 40Q30 32 36 24M50 38Q44 30 50 20M64 40Q58 32 64 24", "cream", 4))


def easel():
    return (line("M36 84L50 16L64 84M50 16V84", "bark", 5) + rect(26, 26, 48, 38, 4, "cream")
            + circle(40, 44, 6, "berry", None) + circle(56, 40, 5, "sky", None) + path("M30 60Q44 48 70 58", None, "leaf", 4))


def guitar():
    return (rect(46, 10, 8, 44, 3, "bark") + line("M44 16H56M44 22H56", "ink", 2.5)
            + path("M50 46Q30 44 32 60Q28 82 50 84Q72 82 68 60Q70 44 50 46Z", "carrot")
            + circle(50, 64, 6, "ink", None))


def carousel():
    return (path("M16 34L50 14L84 34Z", "berry") + line("M24 34V74M50 34V74M76 34V74", "honey", 4)
            + rect(16, 72, 68, 10, 4, "honey") + ellipse(36, 56, 9, 6, "cream", w=3.5) + ellipse(64, 50, 9, 6, "cream", w=3.5)
            + circle(50, 12, 4, "honey", w=3))


def snack_stall():
    stripes = "".join(path(f"M{x} 24h12l-2 16h-8z", "berry" if k % 2 == 0 else "cream", w=3) for k, x in enumerate(range(16, 84, 12)))
    return (rect(20, 40, 60, 40, 4, "wood") + stripes + rect(28, 50, 44, 14, 3, "cream", w=3.5)
            + circle(38, 57, 4, "honey", None) + circle(50, 57, 4, "berry", None) + circle(62, 57, 4, "leaf", None))


def swing():
    return (line("M14 84L24 16H76L86 84", "bark", 5) + line("M38 16V60M62 16V60", "ink", 3)
            + rect(32, 58, 36, 9, 4, "honey"))


def picnic_rug():
    checks = "".join(rect(18 + i * 16, 40 + j * 12, 16, 12, 0, "berry", None)
                     for i in range(4) for j in range(3) if (i + j) % 2 == 0)
    return (path("M14 40H86L78 78H22Z", "cream") + checks + path("M14 40H86L78 78H22Z", None)
            + rect(40, 20, 22, 18, 6, "wood") + path("M42 22Q51 10 60 22", None, "bark", 4))


def cat_wheel():
    spokes = "".join(line(f"M50 48L{50 + dx} {48 + dy}", "bark", 3) for dx, dy in ((0, -28), (0, 28), (-28, 0), (28, 0), (-20, -20), (20, 20), (-20, 20), (20, -20)))
    return circle(50, 48, 32, "wood") + circle(50, 48, 24, "pine", "bark", 3) + spokes + rect(30, 78, 40, 8, 4, "bark")


def toy_car():
    return (path("M16 64V50Q16 42 26 42L36 26H64L74 42Q84 42 84 50V64Z", "berry")
            + path("M40 31H60L66 42H34Z", "sky", w=3.5) + circle(32, 66, 9, "iron") + circle(68, 66, 9, "iron")
            + circle(32, 66, 3, "stone", None) + circle(68, 66, 3, "stone", None))


def flower_bed():
    flowers = "".join(line(f"M{x} 60V{y + 6}", "moss", 3) + circle(x, y, 7, col, w=3) + circle(x, y, 2.5, "honey", None)
                      for x, y, col in ((28, 36, "rose"), (50, 28, "berry"), (72, 36, "plum")))
    return flowers + path("M14 60H86L80 80H20Z", "bark") + ellipse(50, 60, 36, 6, "soil")


def water_mill():
    paddles = "".join(rect(36 + dx, 40 + dy, 10, 10, 2, "wood", w=3) for dx, dy in ((-18, 0), (18, 0), (0, -18), (0, 18)))
    return (rect(56, 22, 28, 56, 4, "stone") + circle(40, 50, 22, "wood") + circle(40, 50, 14, "pine", "bark", 3)
            + paddles + path("M10 76Q40 66 90 76V86H10Z", "water"))


COMFORT = {2: shady_tree, 6: trampoline, 11: tv, 15: chair, 18: sparkler, 20: hammock, 22: tent,
           24: hot_spring, 26: easel, 28: guitar, 30: carousel, 32: snack_stall, 34: swing,
           36: picnic_rug, 41: cat_wheel, 43: toy_car, 44: flower_bed, 46: water_mill}


# Town luck and talents, by subIndex (601, a cat's own charm, has 0).
def camera():
    return (rect(18, 34, 64, 42, 8, "iron") + rect(30, 26, 18, 10, 3, "iron") + circle(50, 55, 14, "cream")
            + circle(50, 55, 7, "denim", None) + circle(72, 42, 3, "honey", None))


def jar_sprite():
    return (path("M32 36H68V74Q68 82 50 82Q32 82 32 74Z", "water", op=None) + rect(30, 26, 40, 10, 4, "bark")
            + circle(44, 58, 3, "ink", None) + circle(56, 58, 3, "ink", None) + path("M46 66Q50 70 54 66", None, "ink", 3)
            + star(72, 24, 8, "butter", w=3))


def balloon():
    return (path("M50 74Q46 80 52 88", None, "ink", 3) + ellipse(50, 42, 22, 28, "berry")
            + path("M46 70L50 76L54 70Z", "berry", w=3) + glint("M38 30Q40 22 48 20"))


def house():
    return (path("M18 48L50 20L82 48Z", "berry") + rect(26, 46, 48, 34, 4, "cream")
            + rect(44, 58, 12, 22, 3, "wood") + rect(30, 52, 10, 10, 2, "sky", w=3) + rect(60, 52, 10, 10, 2, "sky", w=3))


def long_nap():
    return (path("M58 18Q30 20 30 48Q30 76 58 78Q40 66 40 48Q40 30 58 18Z", "butter")
            + line("M60 40H72L60 54H72M74 24H82L74 34H82", "ink", 3.5))


def frog():
    return (ellipse(50, 58, 28, 20, "leaf") + circle(36, 36, 9, "leaf") + circle(64, 36, 9, "leaf")
            + circle(36, 35, 4, "ink", None) + circle(64, 35, 4, "ink", None) + path("M38 60Q50 68 62 60", None, "ink", 3.5)
            + circle(30, 56, 3, "rose", None) + circle(70, 56, 3, "rose", None))


def cute():
    return (path("M22 40L26 18L40 30Q50 26 60 30L74 18L78 40Q84 64 50 72Q16 64 22 40Z", "pine")
            + circle(40, 46, 3.5, "ink", None) + circle(60, 46, 3.5, "ink", None) + path("M45 54Q50 58 55 54", None, "ink", 3)
            + heart(70, 70, 10, "rose"))


TOWN = {1001: camera, 1002: jar_sprite, 1003: balloon, 1004: house, 1005: long_nap, 1006: frog, 0: cute}


def crown():
    return path("M32 26L36 8L44 18L50 6L56 18L64 8L68 26Z", "butter", w=4) + circle(50, 6, 3, "berry", w=2.5)


def book_tag():
    """An open book at the lower right: know-how learnt from the place."""
    return (path("M60 70Q68 64 76 70Q84 64 92 70V88Q84 83 76 88Q68 83 60 88Z", "berry", w=3.5)
            + path("M63 70Q69 66 76 71V85Q69 81 63 85Z", "cream", None)
            + path("M89 70Q83 66 76 71V85Q83 81 89 85Z", "cream", None)
            + line("M76 71V87", "ink", 2.5) + line("M66 75Q70 73 73 75M79 75Q82 73 86 75", "stitch", 2))


def recipe_card(kind, what):
    return (rect(12, 14, 76, 76, 12, "cream") + path("M70 14V34L76 28L82 34V14Z", "berry", w=3.5)
            + line("M24 80H58", "stitch", 3)
            + g(getattr(food, kind)(what), 17, 14, 0.62))


RECIPE_KINDS = {2: "soup", 3: "juice", 4: "fry"}


def badge(row):
    index, kind, sub = int(row["index"]), int(row["type"]), int(row["subIndex"])
    if kind == 1 and index < 100:
        return disc("teal", g(work_picture(WORKS[sub]), 11, 9, 0.78) + book_tag())
    if kind == 1:
        return disc("lime", g(COMFORT[sub](), 14, 14, 0.72))
    if kind == 101:
        return disc("honey", g(work_picture(WORKS[sub]), 13, 16, 0.74) + crown())
    if kind == 3:
        return recipe_card(RECIPE_KINDS[index // 100], recipe_ingredient(row))
    if kind == 11:
        return disc("sky", g(TOWN[sub](), 14, 14, 0.72))
    if kind == 102:
        return disc("plum", g(TOWN[sub](), 14, 16, 0.68) + star(74, 24, 10, "butter", w=3.5))
    raise SystemExit(f"Ability.csv: no badge for skill {index}")


# The dish of each recipe secret: the ingredient by the recipe's place in its list.
RECIPE_ORDER = ["basic", "carrot", "cabbage", "corn", "acorn", "broccoli", "lemon", "honey", "wheat",
                "radish", "pumpkin", "mushroom", "celery", "lotus", "grape"]


def recipe_ingredient(row):
    return RECIPE_ORDER[int(row["index"]) % 100]


def build(root, into):
    return draw_sheet(root, into, "Ability", "ui/skills", lambda row: ("skill" + row["index"], badge(row)))
