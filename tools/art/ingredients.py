"""The thirty things the cats cook with, each drawn round (0, 0) in a box about 44 units wide,
with the colour its soup, juice and fry take."""
from svg import path, circle, ellipse, rect, line, glint, g, star

W = 4  # lines of a garnish are a little lighter than an icon's


def carrot():
    return (path("M-4 -12Q-10 -22 -14 -20M0 -13Q0 -24 4 -22M4 -12Q12 -20 14 -16", "leaf", w=W)
            + path("M-9 -12Q0 -17 9 -12Q6 6 0 22Q-6 6 -9 -12Z", "carrot", w=W)
            + line("M-4 -4H1M-2 6H3", "#c0743c", 3))


def cabbage():
    """A round head wrapped in two big outer leaves that curl open at the top."""
    return (circle(0, -2, 13, "lime", w=W)
            + path("M-2 -8Q-8 -2 -4 8M3 -10Q8 -2 4 6", None, "moss", 2.5)
            + path("M-4 20Q-22 16 -20 -2Q-18 -14 -8 -16Q-14 -4 -10 8Q-6 16 0 20Z", "leaf", w=W)
            + path("M4 20Q22 16 20 -2Q18 -14 8 -16Q14 -4 10 8Q6 16 0 20Z", "leaf", w=W)
            + path("M-14 0Q-12 10 -4 16M14 0Q12 10 4 16", None, "lime", 2.5)
            + glint("M-6 -10Q-2 -13 3 -13"))


def corn():
    return (path("M-6 -20Q6 -22 8 -4Q8 14 0 20Q-8 14 -8 -4Q-8 -18 -6 -20Z", "butter", w=W)
            + line("M-4 -12H4M-5 -4H5M-5 4H5M-3 12H3", "honey", 3)
            + path("M-2 20Q-18 10 -14 -10Q-8 6 0 18ZM2 20Q18 10 14 -10Q8 6 0 18Z", "leaf", w=W))


def acorn():
    return (path("M-12 -4Q-12 18 0 22Q12 18 12 -4Z", "wood", w=W)
            + path("M-15 -4Q-15 -16 0 -16Q15 -16 15 -4Z", "bark", w=W)
            + line("M0 -16L2 -22", "bark", W) + glint("M-7 2Q-7 10 -3 14"))


def broccoli():
    return (path("M-5 4L-4 20H4L5 4Z", "lime", w=W)
            + path("M-16 4Q-22 -6 -12 -10Q-10 -20 0 -18Q10 -20 12 -10Q22 -6 16 4Z", "moss", w=W)
            + circle(-6, -8, 3, "leaf", None) + circle(6, -10, 3, "leaf", None) + circle(0, -2, 3, "leaf", None))


def lemon():
    return (ellipse(0, 0, 19, 14, "butter", w=W, rot=-20)
            + path("M13 -10L19 -14M-13 10L-19 14", None, w=W) + glint("M-10 -4Q-6 -10 2 -11"))


def honey():
    return (path("M-14 -8H14V12Q14 20 0 20Q-14 20 -14 12Z", "honey", w=W)
            + rect(-16, -16, 32, 9, 4, "bark", w=W)
            + path("M-10 -6Q-10 2 -6 4Q-2 2 -2 -6Z", "butter", None) + glint("M-9 2V12"))


def wheat():
    grains = "".join(ellipse(sx * 5, y, 4, 6.5, "straw", w=3, rot=sx * 25)
                     for y in (-14, -6, 2) for sx in (-1, 1))
    return line("M0 -20L0 22", "bark", W) + grains + ellipse(0, -21, 3.5, 6, "straw", w=3)


def radish():
    return (path("M-4 -10Q-12 -22 -16 -16M0 -12Q0 -24 6 -22M4 -10Q14 -18 14 -12", "leaf", w=W)
            + path("M-14 0Q-14 -12 0 -12Q14 -12 14 0Q12 14 0 22Q-12 14 -14 0Z", "cream", w=W)
            + path("M-13 -4Q0 -14 13 -4Q14 -12 0 -12Q-14 -12 -13 -4Z", "rose", None)
            + glint("M-8 2Q-6 10 -2 14"))


def pumpkin():
    return (line("M0 -14Q0 -20 4 -22", "bark", W)
            + path("M-19 2Q-19 -14 -6 -14Q0 -16 6 -14Q19 -14 19 2Q19 18 0 18Q-19 18 -19 2Z", "carrot", w=W)
            + path("M-6 -13Q-10 2 -6 17M6 -13Q10 2 6 17", None, "#c0743c", 3))


def mushroom():
    return (path("M-6 0Q-8 16 -4 20H4Q8 16 6 0Z", "cream", w=W)
            + path("M-20 2Q-20 -18 0 -18Q20 -18 20 2Z", "berry", w=W)
            + circle(-9, -7, 3, "cream", None) + circle(5, -11, 3.5, "cream", None) + circle(11, -3, 2.5, "cream", None))


def celery():
    return (path("M-8 -8L-6 22H6L8 -8Z", "lime", w=W) + line("M-2 -6V20M3 -6V20", "leaf", 2.5)
            + path("M-12 -8Q-18 -20 -6 -16Q0 -26 6 -16Q18 -20 12 -8Z", "leaf", w=W))


def lotus():
    holes = "".join(circle(x, y, 3.2, "pine", "ink", 2.5) for x, y in ((0, 0), (-8, -5), (8, -5), (-8, 6), (8, 6), (0, -10), (0, 10)))
    return circle(0, 0, 19, "linen", w=W) + circle(0, 0, 15, "cream", "pine", 2) + holes


def grape():
    bunch = "".join(circle(x, y, 6, "plum", w=3) for x, y in ((-10, -6), (0, -7), (10, -6), (-5, 3), (5, 3), (0, 12)))
    return line("M0 -13L2 -20", "bark", W) + path("M2 -18Q12 -24 16 -16Q8 -14 2 -18Z", "leaf", w=3) + bunch


def cucumber():
    return (path("M-20 8Q-14 -16 16 -14Q22 -12 18 -6Q4 14 -16 14Q-22 12 -20 8Z", "moss", w=W)
            + circle(-6, 0, 1.6, "lime", None) + circle(4, -6, 1.6, "lime", None) + circle(8, 2, 1.6, "lime", None)
            + circle(12, 10, 9, "lime", w=3) + circle(12, 10, 5, "#e5f4b8", None))


def cane():
    return (rect(-14, -20, 9, 42, 4, "lime", w=W, rot=-12) + rect(2, -22, 9, 44, 4, "leaf", w=W, rot=10)
            + line("M-14 -6L-5 -8M-12 8L-3 6M3 -8L12 -6M1 6L10 8", "moss", 3))


def strawberry():
    return (path("M-16 -6Q-16 -14 0 -12Q16 -14 16 -6Q14 10 0 20Q-14 10 -16 -6Z", "berry", w=W)
            + path("M-10 -12L-6 -18L0 -13L6 -18L10 -12Z", "leaf", w=3)
            + "".join(ellipse(x, y, 1.3, 2, "butter", None) for x, y in ((-7, -3), (0, 0), (7, -3), (-4, 8), (4, 8), (0, -7))))


def oat():
    """A little sack of rolled oats, heaped flakes at its open mouth (wheat is the ear)."""
    flakes = "".join(ellipse(x, y, 5, 3.2, "cream", w=2.5, rot=r)
                     for x, y, r in ((-7, -13, -20), (2, -16, 10), (9, -12, 30), (-2, -10, 0)))
    return (path("M-14 -8Q-18 10 -14 18Q0 24 14 18Q18 10 14 -8Z", "sand", w=W)
            + path("M-15 -8Q0 -4 15 -8", None, "bark", 3) + flakes
            + line("M-6 2Q0 6 6 2", "bark", 2.5) + glint("M-10 0Q-11 8 -9 14"))


def garlic():
    return (path("M0 -20Q2 -12 10 -6Q20 2 14 14Q8 20 0 20Q-8 20 -14 14Q-20 2 -10 -6Q-2 -12 0 -20Z", "cream", w=W)
            + line("M0 -10Q-6 4 -4 18M0 -10Q6 4 4 18", "stone", 2.5) + line("M-6 20L-8 23M0 20V24M6 20L8 23", "pine", 2.5))


def pineapple():
    return (path("M-6 -10L-10 -24L-2 -16L0 -26L2 -16L10 -24L6 -10Z", "moss", w=W)
            + ellipse(0, 6, 14, 17, "honey", w=W)
            + line("M-10 -4L10 16M-12 8L2 22M-2 -10L12 4M10 -4L-10 16M12 8L-2 22M2 -10L-12 4", "#c98a2a", 2.5))


def papaya():
    seeds = "".join(circle(x, y, 2.2, "ink", None) for x, y in ((-3, -2), (3, 0), (-2, 6), (3, 7), (0, 12)))
    return (path("M0 -20Q14 -14 14 6Q14 22 0 22Q-14 22 -14 6Q-14 -14 0 -20Z", "lime", w=W)
            + path("M0 -14Q9 -9 9 6Q9 17 0 17Q-9 17 -9 6Q-9 -9 0 -14Z", "carrot", None) + seeds)


def sesame():
    seeds = "".join(ellipse(x, y, 3, 5, "linen", w=2.5, rot=r)
                    for x, y, r in ((-12, -8, -20), (-2, -12, 10), (9, -8, 30), (-8, 4, 40), (4, 2, -10), (13, 6, 15), (-2, 14, 60), (8, 15, -30)))
    return ellipse(0, 2, 20, 17, "bark", w=W) + seeds


def cheese():
    return (path("M-20 16V0L14 -16L20 -4V16Z", "butter", w=W) + path("M-20 0L14 -16L20 -4Z", "straw", w=W)
            + circle(-8, 8, 3.5, "honey", None) + circle(6, 4, 2.5, "honey", None) + circle(12, 11, 2, "honey", None))


def apple():
    return (line("M0 -12Q0 -18 3 -22", "bark", W) + path("M3 -18Q12 -24 16 -16Q8 -12 3 -18Z", "leaf", w=3)
            + path("M0 -12Q-6 -16 -12 -14Q-20 -10 -18 4Q-16 18 -6 20Q0 18 0 18Q0 18 6 20Q16 18 18 4Q20 -10 12 -14Q6 -16 0 -12Z", "berry", w=W)
            + glint("M-10 -6Q-12 0 -10 6"))


def redbean():
    beans = "".join(ellipse(x, y, 7, 5, "#b04a4a", w=3, rot=r) + circle(x + 2, y - 1, 1.4, "cream", None)
                    for x, y, r in ((-9, 6, -20), (6, 8, 15), (-2, -4, 5), (10, -6, -30), (-12, -8, 25)))
    return beans


def mangosteen():
    return (circle(0, 4, 17, "#7a3d6e", w=W)
            + path("M-10 -12L-4 -9L0 -14L4 -9L10 -12L8 -6H-8Z", "moss", w=3)
            + path("M-8 6Q0 -2 8 6Q8 14 0 14Q-8 14 -8 6Z", "cream", w=2.5) + glint("M-11 -2Q-12 4 -10 9"))


def asparagus():
    spear = lambda x, r: g(path("M-3 -18Q0 -24 3 -18L4 20H-4Z", "leaf", w=3) + line("M-3 -6L1 -8M-3 6L1 4", "moss", 2), x, 0, rot=r)
    return spear(-9, -10) + spear(0, 0) + spear(9, 10) + rect(-12, 8, 24, 6, 2, "berry", w=3)


def potato():
    return (path("M-18 2Q-20 -12 -4 -14Q14 -16 18 -2Q20 14 2 16Q-16 18 -18 2Z", "wood", w=W)
            + circle(-8, -4, 1.8, "bark", None) + circle(6, -6, 1.8, "bark", None) + circle(4, 7, 1.8, "bark", None)
            + glint("M-10 -9Q-4 -11 2 -11"))


def eggplant():
    return (path("M-4 -14Q8 -16 14 -4Q22 12 8 20Q-8 24 -14 10Q-18 -2 -4 -14Z", "purple", w=W)
            + path("M-8 -12Q-4 -22 6 -18Q8 -12 2 -10Q-4 -8 -8 -12Z", "moss", w=3) + line("M2 -18L4 -24", "moss", W)
            + glint("M-10 2Q-8 10 -2 14"))


def basic():
    """A bunch of herbs: what a plain dish is made of."""
    return (line("M0 20L-8 -10M0 20L0 -14M0 20L8 -10", "moss", 3)
            + ellipse(-9, -12, 5, 8, "leaf", w=3, rot=-20) + ellipse(0, -16, 5, 8, "leaf", w=3)
            + ellipse(9, -12, 5, 8, "leaf", w=3, rot=20) + rect(-5, 8, 10, 6, 2, "berry", w=3))


# name: (drawing, colour of its soup, juice and fry)
ALL = {
    "basic": (basic, "#e9d7a8"), "carrot": (carrot, "carrot"), "cabbage": (cabbage, "lime"),
    "corn": (corn, "butter"), "acorn": (acorn, "wood"), "broccoli": (broccoli, "leaf"),
    "lemon": (lemon, "butter"), "honey": (honey, "honey"), "wheat": (wheat, "straw"),
    "radish": (radish, "#f4d6d8"), "pumpkin": (pumpkin, "carrot"), "mushroom": (mushroom, "#c99b78"),
    "celery": (celery, "lime"), "lotus": (lotus, "linen"), "grape": (grape, "plum"),
    "cucumber": (cucumber, "#cde89a"), "cane": (cane, "#e8e0a0"), "strawberry": (strawberry, "rose"),
    "oat": (oat, "pine"), "garlic": (garlic, "cream"), "pineapple": (pineapple, "honey"),
    "papaya": (papaya, "carrot"), "sesame": (sesame, "#d9c08c"), "cheese": (cheese, "butter"),
    "apple": (apple, "berry"), "redbean": (redbean, "#b04a4a"), "mangosteen": (mangosteen, "#b883b0"),
    "asparagus": (asparagus, "lime"), "potato": (potato, "pine"), "eggplant": (eggplant, "purple"),
}


def draw(name, x, y, s=1.0):
    return g(ALL[name][0](), x, y, s)


def colour(name):
    return ALL[name][1]
