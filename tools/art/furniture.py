"""Furniture: every row of the furniture sheet gets its picture in the furniture atlas (the icon
in lists, and the sprite that stands in a cat's room), and each floor or wall covering also its
room texture under content/furniture/. A piece is a kind of thing (pieces.py) in its theme's
colours with the theme's mark; the room size says how large it stands in the room."""
import csv
import os

import pieces as k
import surfaces
from svg import path, circle, ellipse, rect, line, glint, g, star, heart, snowflake, write


class Theme:
    def __init__(self, main, accent, trim, wood="wood", mark=None):
        self.main, self.accent, self.trim, self.wood = main, accent, trim, wood
        self.mark = mark

    def but(self, **kw):
        t = Theme(self.main, self.accent, self.trim, self.wood, self.mark)
        for key, value in kw.items():
            setattr(t, key, value)
        return t


def bat(x, y, s):
    return g(path("M0 4Q-6 -6 -16 -2Q-12 2 -12 8Q-6 4 0 8Q6 4 12 8Q12 2 16 -2Q6 -6 0 4Z", "dim", w=3)
             + circle(-2, 1, 1, "butter", None) + circle(2, 1, 1, "butter", None), x, y, s)


def pumpkin_mark(x, y, s):
    return g(ellipse(0, 0, 10, 8, "carrot", w=3) + line("M0 -8L2 -12", "moss", 3) + path("M-4 -1L-2 -3L0 -1M0 -1L2 -3L4 -1", None, "ink", 1.6), x, y, s)


def snow_mark(x, y, s):
    return g(circle(0, 0, 10, "sky", w=3) + snowflake(0, 0, 7, "white", 2.4), x, y, s)


def rosy_mark(x, y, s):
    return g(heart(0, 0, 9, "rose", w=3) + circle(0, -10, 2.5, "honey", w=2), x, y, s)


def blossom_mark(x, y, s):
    petals = "".join(circle(6 * dx, 6 * dy, 4.5, "rose", w=2.2) for dx, dy in ((0, -1), (.95, -.3), (.6, .8), (-.6, .8), (-.95, -.3)))
    return g(petals + circle(0, 0, 2.5, "honey", None), x, y, s)


def space_mark(x, y, s):
    return g(circle(0, 0, 7, "plum", w=3) + ellipse(0, 0, 13, 4, None, "honey", 2.5, rot=-20), x, y, s)


def coffee_mark(x, y, s):
    return g(ellipse(0, 0, 6, 9, "bark", w=3, rot=30) + path("M-2 -6Q2 0 -2 6", None, "pine", 2), x, y, s)


def picnic_mark(x, y, s):
    return g(circle(0, 0, 8, "berry", w=3) + line("M-6 0H6M0 -6V6", "cream", 2.5), x, y, s)


def egg_mark(x, y, s):
    return g(ellipse(0, 0, 7, 9, "lilac", w=3) + line("M-6 0Q0 -3 6 0", "butter", 2.5), x, y, s)


def play_mark(x, y, s):
    return g(star(0, 0, 10, "honey", w=3), x, y, s)


def rose_mark(x, y, s):
    return g(circle(0, 0, 7, "berry", w=3) + path("M-3 0q3 -4 6 0", None, "ink", 1.8) + ellipse(-8, 6, 5, 3, "leaf", w=2, rot=-30), x, y, s)


def party_mark(x, y, s):
    return g(path("M-8 8L0 -10L8 8Z", "plum", w=3) + circle(0, -11, 2.5, "honey", None) + circle(-10, -6, 2, "berry", None) + circle(10, -4, 2, "sky", None), x, y, s)


def gamer_mark(x, y, s):
    return g(path("M2 -12L-6 2H0L-2 12L6 -2H0Z", "cyan", w=2.5), x, y, s)


def shell_mark(x, y, s):
    return g(path("M0 -9L9 4Q0 10 -9 4Z", "rose", w=3) + line("M0 -7V6M0 -7L-5 5M0 -7L5 5", "ink", 1.5), x, y, s)


THEMES = {
    "unselect": Theme("berry", "cream", "bark"),
    "할로윈": Theme("purple", "carrot", "dim", "bark", bat),
    "크리스마스": Theme("berry", "moss", "cream", "wood", snow_mark),
    "럭셔리_핑크_저택": Theme("rose", "cream", "honey", "pine", rosy_mark),
    "동양풍": Theme("#c4473a", "fir", "bark", "bark", blossom_mark),
    "우주": Theme("silver", "cyan", "navy", "iron", space_mark),
    "카페테마1": Theme("#9a6a48", "cream", "bark", "wood", coffee_mark),
    "봄_소풍": Theme("lime", "rose", "cream", "wood", picnic_mark),
    "작업대": Theme("wood", "stone", "bark"),
    "부활절": Theme("lilac", "butter", "mint", "pine", egg_mark),
    "어린이날": Theme("sky", "honey", "berry", "wood", play_mark),
    "장미정원": Theme("moss", "berry", "cream", "wood", rose_mark),
    "_20m이벤트가구": Theme("plum", "honey", "sky", "wood", party_mark),
    "게이머": Theme("#4a4266", "cyan", "#ff5fa8", "iron", gamer_mark),
    "해변": Theme("water", "sand", "carrot", "wood", shell_mark),
}

# How wide a piece stands in a cat's room, in thousandths of the room's world unit (its picture
# is an icon in a 100-unit box; content/furniture/pieces.csv keeps these for the room view).
BIG, MID, SMALL, TINY = 360, 260, 170, 130
FLAT = 440

# index: (kind, room size, colour changes). Floors and walls (types 1, 2) are drawn from their
# pattern instead; carpets are rugs.
ROWS = {
    14: ("round_rug", FLAT, {"main": "carrot"}), 15: ("woven_mat", FLAT, {}),
    16: (k.clay_pot, SMALL, {}), 17: (k.flowerpot, SMALL, {"main": "sky"}),
    18: (k.desk, BIG, {}), 19: (k.bed, BIG, {"main": "sky", "accent": "rose"}), 20: (k.sofa, BIG, {"main": "teal", "accent": "mint"}),
    21: (k.chair, MID, {"main": "wood", "accent": "pine"}), 22: (k.little_shelf, MID, {}), 23: (k.bookshelf, BIG, {}),
    24: (k.round_window, MID, {}), 25: (k.cactus, TINY, {}), 26: (k.fireplace, BIG, {"main": "#d9806a"}),
    27: (k.chest, MID, {"main": "sky", "accent": "denim", "trim": "honey"}), 28: (k.rocking_chair, MID, {}),
    29: (k.tea_table, MID, {"main": "wood"}), 30: (k.floor_lamp, MID, {"main": "butter"}), 31: (k.mouse_toy, SMALL, {}),
    32: (k.corner_shelf, MID, {"main": "berry"}), 33: (k.candle, TINY, {"main": "butter", "trim": "stone"}),
    34: (k.sofa, BIG, {"main": "rose", "accent": "cream"}), 35: (k.balloon, SMALL, {"main": "berry"}),
    36: (k.bunting, MID, {"main": "berry", "accent": "honey", "trim": "leaf"}), 37: (k.paper_garland, MID, {"main": "rose", "accent": "butter", "trim": "sky"}),
    38: (k.crate, SMALL, {}), 39: (k.workbench, BIG, {}), 40: (k.old_map, TINY, {}), 41: (lambda t: k.bottle(t, "lime"), TINY, {}),
    42: (k.mixing_bowl, TINY, {"main": "sky"}), 46: (k.little_drum, SMALL, {"main": "berry"}), 47: (k.sun_lamp, SMALL, {}),
    48: (k.snack_machine, BIG, {"main": "berry"}), 50: (k.mug, TINY, {"main": "sky"}), 51: (k.broom, SMALL, {}),
    52: (k.axe, SMALL, {}), 53: (k.storybook, TINY, {"main": "denim"}), 54: (k.cauldron, SMALL, {"main": "lime"}),
    55: (k.firewood_pile, SMALL, {}), 56: (k.firewood_basket, SMALL, {}), 57: (k.picnic_plate, TINY, {"accent": "sky"}),
    58: (k.hat_hook, TINY, {}), 59: (k.crystal_ball, TINY, {}), 60: (k.coin_pouch, TINY, {}),
    61: (k.potion, TINY, {"main": "berry"}), 62: (k.potion, TINY, {"main": "denim"}), 63: (k.potion, TINY, {"main": "leaf"}),
    64: (k.hourglass, TINY, {}), 65: (k.scroll, TINY, {"main": "plum", "accent": "honey"}), 66: (k.spice_rack, BIG, {}),
    67: (k.tall_bookshelf, BIG, {}), 68: (k.coral, SMALL, {"main": "rose"}), 69: (k.coat_stand, MID, {"main": "denim", "accent": "honey"}),
    70: (k.parasol, MID, {"main": "berry", "accent": "cream"}), 71: (k.big_drum, MID, {"main": "denim"}),
    72: (k.bench, BIG, {"main": "iron"}), 73: (k.campfire, MID, {}), 74: (k.leafy_plant, TINY, {"main": "cream"}),
    75: (k.bbq, MID, {}), 76: (k.ukulele, MID, {"main": "wood"}), 77: (k.rag_doll, SMALL, {"main": "pine", "accent": "berry"}),
    78: (k.teddy, SMALL, {"main": "wood", "accent": "rose"}), 79: (k.bunny_doll, SMALL, {"main": "cream", "accent": "sky"}),
    80: (k.picnic_basket, SMALL, {}), 82: (k.wind_chime, SMALL, {"main": "teal"}), 83: (k.strawberry_cake, TINY, {"main": "rose"}),
    84: (k.trunk, MID, {"main": "wood", "trim": "iron"}), 85: (k.goldfish_bowl, SMALL, {}), 86: (k.message_bottle, TINY, {}),
    87: (k.herb_pot, TINY, {}), 88: (k.hanging_basket, SMALL, {}),
    # Spooky
    89: (k.cart, MID, {}), 90: (lambda t: k.picture(t, path("M38 71V48Q38 32 50 32Q62 32 62 48V71L56 66L50 71L44 66Z", "cream", w=3)
                                                      + circle(46, 48, 2.5, "ink", None) + circle(54, 48, 2.5, "ink", None)), MID, {}),
    91: (k.chair, MID, {"accent": "carrot"}), 92: (k.clock, MID, {}), 93: (lambda t: k.window(t.but(wood="dim")), MID, {}),
    94: (k.doll, SMALL, {"main": "stone", "accent": "purple"}), 95: (k.lantern, SMALL, {"main": "carrot"}),
    96: (k.garland, MID, {"main": "carrot", "accent": "purple"}), 97: (k.fireplace, BIG, {"main": "iron"}),
    98: (k.sofa, BIG, {"accent": "carrot"}), 99: (k.figurine, SMALL, {"main": "cream"}), 100: (k.wheel_toy, MID, {"accent": "carrot"}),
    101: (k.cake, TINY, {"main": "purple", "accent": "carrot"}), 102: (k.music_box, SMALL, {}),
    # Snowy
    103: (k.tree, MID, {"main": "fir", "accent": "honey"}), 104: (k.lantern, SMALL, {"main": "berry"}), 105: (k.snow_food, TINY, {"main": "wood", "accent": "berry"}),
    106: (k.cake, TINY, {"main": "cream", "accent": "berry"}), 107: (k.garland, MID, {}), 108: (k.cup, TINY, {"accent": "cream"}),
    109: (k.chair, MID, {"accent": "cream"}), 110: (k.figurine, SMALL, {"main": "white"}), 120: (k.music_box, SMALL, {}),
    121: (k.candlestick, SMALL, {"main": "cream", "trim": "honey"}), 122: (k.wreath, SMALL, {}), 123: (k.ribbon_bow, SMALL, {"accent": "honey"}),
    # Rosy manor
    112: (k.bed, BIG, {"accent": "cream"}), 113: (k.dessert_stand, TINY, {}), 114: (k.sofa, BIG, {}), 115: (k.cushion, SMALL, {}),
    116: (k.flower, TINY, {"accent": "honey", "trim": "cream"}), 117: (k.table, MID, {"wood": "honey"}), 118: (k.teapot, TINY, {"main": "cream", "accent": "rose"}),
    119: (k.window, MID, {"wood": "cream"}), 124: (k.lantern, SMALL, {"main": "cream", "trim": "honey"}), 125: (k.tea_table, MID, {}),
    126: (k.grape_drink, TINY, {"trim": "honey"}), 129: ("round_rug", FLAT, {"main": "rose", "accent": "cream"}),
    # Old village
    131: (k.cabinet, BIG, {}), 132: (k.candle_stand, TINY, {}), 133: (k.cup, TINY, {"main": "cream", "accent": "fir", "trim": "bark"}),
    134: (k.paper_lantern, SMALL, {"main": "cream", "accent": "#c4473a"}), 135: (k.floor_cushion, SMALL, {"accent": "honey"}),
    136: (k.snack, TINY, {"accent": "rose", "trim": "bark"}), 137: (k.low_table, MID, {"main": "bark", "trim": "#c4473a"}),
    138: (k.sliding_door, MID, {}), 139: (k.bedding, BIG, {"main": "sky", "accent": "cream"}), 140: (k.folding_screen, MID, {}),
    141: (k.cushion, SMALL, {"main": "fir", "accent": "honey"}), 142: (k.cushion, SMALL, {"accent": "honey"}),
    143: (k.flower, TINY, {"main": "rose", "accent": "honey", "trim": "#c4473a"}), 144: (k.shelf, MID, {}),
    145: (k.vase, TINY, {"main": "cream", "accent": "denim", "trim": "denim"}), 146: (k.book, TINY, {"main": "fir", "accent": "#c4473a"}),
    147: (k.brush_rack, TINY, {}), 148: (k.inkstone, TINY, {}), 149: (k.frame, MID, {"trim": "bark", "main": "fir"}),
    150: (k.paper_lantern, SMALL, {"main": "#c4473a", "accent": "honey"}), 151: (k.royal_seat, BIG, {"accent": "honey", "trim": "fir"}),
    # Starship
    154: (k.bed, BIG, {"wood": "iron", "accent": "navy"}), 155: (k.chair, MID, {"wood": "iron"}), 156: (k.stool, MID, {"wood": "iron"}),
    157: (k.lantern, SMALL, {"trim": "navy"}), 158: (k.garland, MID, {"main": "cyan", "accent": "honey", "trim": "plum"}),
    159: (k.figurine, SMALL, {"main": "silver"}), 160: (k.music_box, SMALL, {"accent": "navy"}), 161: (k.candlestick, SMALL, {"main": "cyan", "trim": "iron"}),
    162: (k.wreath, SMALL, {"main": "cyan", "accent": "silver"}), 163: (k.ribbon_bow, SMALL, {"main": "cyan", "accent": "navy"}),
    164: (k.plant_space, TINY, {}), 165: (k.robot, MID, {}), 166: (k.rocket, MID, {"accent": "sky", "trim": "berry"}),
    167: (k.table, MID, {"wood": "iron"}), 168: (lambda t: k.window(t.but(wood="iron"), True), MID, {}),
    # Cafe
    172: (k.lantern, SMALL, {}), 173: (k.garland, MID, {"main": "#9a6a48", "accent": "cream", "trim": "sage" if False else "leaf"}),
    174: (k.figurine, SMALL, {}), 175: (k.music_box, SMALL, {}), 176: (k.candlestick, SMALL, {"main": "cream", "trim": "bark"}),
    177: (k.cake, TINY, {"main": "#9a6a48"}), 178: (k.shelf, BIG, {}), 179: (k.desk, BIG, {}), 180: (k.table, MID, {"main": "cream", "wood": "bark"}),
    181: (lambda t: k.picture(t, k.g(k.mug(t.but(main="cream")), 29, 22, 0.45)), MID, {}),
    # Spring picnic
    184: (k.balloon, SMALL, {"main": "rose"}), 185: (k.balloon, SMALL, {"main": "sky"}), 186: (k.bike, BIG, {"main": "teal"}),
    187: (k.board, MID, {"main": "moss"}), 188: (k.cheese, TINY, {}), 189: (k.food_plate, TINY, {"main": "butter", "accent": "berry"}),
    190: (k.kettle, TINY, {"main": "rose", "accent": "cream"}), 191: (k.lunch_box, TINY, {"main": "sky"}),
    192: ("picnic_rug", FLAT, {}), 193: (k.milk_tea, TINY, {}), 194: (k.bag, SMALL, {"main": "rose", "accent": "cream"}),
    # Workshop
    197: (k.workbench, BIG, {}),
    # Egg hunt
    198: (k.egg_basket, SMALL, {}), 199: (k.painted_egg, SMALL, {"main": "sky", "accent": "rose", "trim": "cream"}),
    200: (k.painted_egg2, SMALL, {"main": "butter", "accent": "plum", "trim": "leaf"}), 201: (k.gate, BIG, {"accent": "lilac"}),
    202: (k.fence, MID, {"main": "cream"}), 203: (k.garden_path, MID, {}), 204: (k.stool, SMALL, {"main": "lilac"}),
    205: (k.table, MID, {"main": "mint"}), 206: (k.tree, MID, {"main": "leaf", "accent": "rose"}),
    # Playday
    209: (k.balloon_bunch, MID, {"main": "berry", "accent": "sky", "trim": "honey"}), 210: (k.cup, TINY, {"main": "sky", "accent": "honey", "trim": "berry"}),
    211: (k.lantern, SMALL, {"main": "honey", "trim": "berry"}), 212: (k.bunting, MID, {}), 213: (k.frame, MID, {}),
    214: (k.sofa, BIG, {"accent": "honey"}), 215: (k.table, MID, {"main": "honey"}), 216: (k.tent_play, BIG, {}), 217: (k.train, BIG, {}),
    # Rose garden
    222: (k.trellis, MID, {}), 223: (lambda t: k.trellis(t, ("cream", "rose")), MID, {}), 224: (k.rose_bush, MID, {}),
    225: (lambda t: k.fence(t, "cream") + "".join(circle(x, 30, 6, "berry", w=3) for x in (17, 37, 57, 77)), MID, {}), 226: (k.arch, BIG, {}),
    # Party
    227: (k.balloon_bunch, MID, {"main": "berry", "accent": "honey", "trim": "plum"}), 228: (k.bubble_machine, SMALL, {}),
    229: (k.cake, SMALL, {"main": "plum"}), 230: (k.candle_cake, SMALL, {"main": "sky"}), 231: (k.rainbow, MID, {}), 232: (k.table, MID, {"main": "honey"}),
    # Gamer
    233: (k.clock, MID, {"main": "#4a4266"}), 234: (k.computer, BIG, {}), 235: (k.desk, BIG, {"main": "#4a4266", "wood": "iron", "accent": "cyan"}),
    236: (k.headset, TINY, {}), 237: (lambda t: k.picture(t.but(trim="#4a4266"), k.g(k.joystick(t), 21, 23, 0.58)), MID, {}),
    238: (k.keyboard, TINY, {}), 239: (k.light_bar, SMALL, {}), 240: (k.mic, TINY, {}), 241: (k.monitor, TINY, {}),
    242: (k.neon_sign, SMALL, {}), 243: (k.onair_sign, MID, {}), 244: (k.shelf, BIG, {"wood": "#4a4266", "main": "cyan", "accent": "#ff5fa8"}),
    245: (k.silver_cup, TINY, {}), 246: (k.trophy, TINY, {}),
    # Beach
    249: (k.sandcastle, SMALL, {}), 250: (k.bird, SMALL, {}), 251: ("beach_mat", FLAT, {}), 252: (k.crab, SMALL, {}),
    253: (k.parasol, MID, {"main": "sky", "accent": "cream"}), 254: (k.starfish, TINY, {}),
    255: (lambda t: k.picture(t.but(trim="wood"), k.g(k.message_bottle(t), 25, 18, 0.5) + path("M21 60Q50 52 79 60V71H21Z", "water", None)), MID, {}),
    256: (k.palm, BIG, {}), 257: (k.melon_slice, TINY, {}), 258: (k.watermelon, SMALL, {}),
    81: ("runner", FLAT, {}),
}

# Which pieces carry their theme's mark, and where on the picture.
MARK_AT = (80, 20, 0.9)


def rug(kind, t):
    if kind == "round_rug":
        return ellipse(50, 70, 46, 20, t.main) + ellipse(50, 70, 34, 13, t.accent, None) + ellipse(50, 70, 20, 7, t.main, None)
    if kind == "woven_mat":
        return (rect(6, 54, 88, 32, 6, "straw") + "".join(line(f"M{x} 56V84", "wood", 2.5) for x in range(14, 90, 8))
                + line("M8 70H92", "wood", 2.5))
    if kind == "runner":
        return (rect(4, 60, 92, 22, 5, "denim") + rect(10, 64, 80, 14, 3, None, "cream", 2.5)
                + "".join(line(f"M{x} 82V88", "cream", 2) for x in range(10, 92, 7)))
    if kind == "picnic_rug":
        checks = "".join(rect(10 + i * 16, 56 + j * 10, 16, 10, 0, "berry", None) for i in range(5) for j in range(3) if (i + j) % 2 == 0)
        return rect(10, 56, 80, 30, 0, "cream", None) + checks + rect(10, 56, 80, 30, 3, None)
    if kind == "beach_mat":
        return rect(6, 58, 88, 26, 5, "cream") + "".join(rect(6 + i * 17.6, 58, 8.8, 26, 0, "teal", None) for i in range(5)) + rect(6, 58, 88, 26, 5, None)
    raise SystemExit(f"no rug {kind}")


def covering_icon(index, kind):
    """The icon of a floor (type 1) or wall (type 2): its pattern in a frame shaped for what it is."""
    pat = surfaces.pattern(index)
    if kind == 1:
        # A floor seen slanting away: the pattern squeezed into a low trapezoid-like band.
        body = g(pat(0, 0, 100, 100), 10, 40, 0.8, sx=0.8).replace("scale(0.8 0.8)", "scale(0.8 0.5)")
        return body + rect(10, 40, 80, 50, 6, None) + glint("M16 46H40")
    body = g(pat(0, 0, 100, 100), 14, 8, 0.72)
    return (body + rect(14, 8, 72, 72, 4, None) + rect(10, 78, 80, 12, 4, "wood") + glint("M20 14V30"))


def texture(index):
    pat = surfaces.pattern(index)
    return pat(0, 0, 100, 100)


def build(root, into):
    folder = os.path.join(into, "ui/furniture")
    tex_folder = os.path.join(into, "furniture")
    made, sizes = [], []
    with open(os.path.join(root, "content/sheets/Furniture.csv")) as f:
        for row in csv.DictReader(f):
            index, kind = int(row["index"]), int(row["type"])
            name = row["resName"]
            theme = THEMES[row["theme"]]
            if kind in (1, 2):
                write(os.path.join(folder, name + ".svg"), covering_icon(index, kind))
                write(os.path.join(tex_folder, name + ".svg"), texture(index), size=256)
            else:
                draw, size, changes = ROWS[index]
                t = theme.but(**changes)
                body = rug(draw, t) if isinstance(draw, str) else draw(t)
                if t.mark:
                    body += t.mark(*MARK_AT)
                write(os.path.join(folder, name + ".svg"), body)
                sizes.append(f"{name},{size}")
            made.append(name)
    with open(os.path.join(tex_folder, "pieces.csv"), "w") as f:
        f.write("resName,size\n" + "\n".join(sizes) + "\n")
    return folder, made
