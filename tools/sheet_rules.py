"""The rules the game's data must keep beyond its format: rows the code relies on, references between sheets,
prices that can be paid and a calendar without gaps. Used by check-sheets.py; each check yields
(sheet, problem) pairs."""
import calendar
import datetime

# Works the code names, and the work kinds they must have.
NAMED_WORKS = [i for i in range(67) if i != 38] + list(range(101, 113)) + [116, 117, 401, 402, 501, 999]
WORK_TYPES = {0: 1, 7: 1, 17: 1, 3: 4, 5: 4, 8: 4, 10: 4, 12: 4, 14: 4, 33: 4, 107: 8, 112: 8, 117: 8, 401: 8,
              402: 13}
NAMED_FOOD = list(range(1, 16)) + list(range(101, 116)) + list(range(201, 216)) + [999]
NAMED_ABILITIES = (list(range(22)) + list(range(100, 118)) + list(range(200, 215)) + list(range(300, 315)) +
                   [i for i in range(400, 415) if i != 411] + list(range(500, 506)) + [601] +
                   list(range(1000, 1022)) + list(range(1100, 1106)))
NAMED_EQUIP = [0] + list(range(1, 84)) + list(range(101, 199)) + list(range(201, 270)) + list(range(301, 338)) + \
              [1301, 1302, 1303]
NAMED_SHOP = (list(range(10)) + [27, 28] + list(range(31, 36)) + [38, 45, 101, 102, 103] + list(range(105, 116)) +
              list(range(118, 123)) + list(range(126, 139)))
SHOP_WITH_RECORD = [3, 4, 5, 6, 27, 28, 31, 45, 101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 120, 132,
                    133, 134]
NAMED_PACKAGES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                  27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                  51, 101, 102, 103, 105, 106, 200, 201, 202]
NAMED_SEASONS = list(range(1, 19)) + [20, 21] + list(range(501, 508)) + [995, 996, 998]
PAYABLE = {1, 2, 3, 4, 6, 11}
NEVER_GRANTED = {8, 9, 10, 11, 13, 18, 20, 25, 34, 1301, 1302}
PACKAGE_SUB_TYPE = {16: 6, 19: 5, 29: 26, 30: 27, 31: 28, 33: 32, 202: 201}
# The open-eye pictures of the resource registry's tex_eyeType; the last one's eyes never blink.
EYE_COLOURS = 7
REQUIRED_TEXTS = ["guide1", "guide2", "guide3", "guide4", "guide5", "guide7", "guide8", "msg_ads_reward",
                  "Travel_endPush", "Travel_endPush_sub"]


def ids(rows, column="index"):
    return [r[column] for r in rows]


def missing(sheet, rows, wanted, what="row"):
    have = set(ids(rows))
    for i in wanted:
        if i not in have:
            yield sheet, f"{what} {i} is missing"


def reward_targets(s):
    """Reward type -> the ids it may name."""
    return {5: set(ids(s["Equip"])), 6: set(ids(s["Furniture"])), 7: set(ids(s["Fish"])),
            12: {r["index"] for r in s["Work"] if r["type"] in (8, 11, 12)}, 14: set(ids(s["Lamp"])),
            15: set(ids(s["EventPlace"])), 17: set(ids(s["Guest"])), 21: set(ids(s["BGM"])),
            22: set(ids(s["Theme"])), 26: set(ids(s["WorkSkin"])), 27: set(ids(s["SignSkin"])),
            28: set(ids(s["TimerSkin"])), 32: set(ids(s["BalloonSkin"])), 201: set(ids(s["TowerProp"]))}


def check_reward(sheet, row, type_col, value_col, targets, plain=True):
    rt, rv = row[type_col], row[value_col]
    if rt == 6 and rv == -1 and sheet == "Shop":
        return  # a furniture stall: the piece is drawn each day
    if sheet == "SeasonEvent" and rt in (9, 20):
        return  # the holiday screens unpack their furniture bundles themselves
    if plain and rt in NEVER_GRANTED:
        yield sheet, f"row {row['index']}: reward type {rt} gives the player nothing"
    if rt in targets and not (rt == 5 and rv == 0) and rv not in targets[rt]:
        yield sheet, f"row {row['index']}: reward {rt} names {rv}, which has no row"
    if 3001 <= rt <= 3099 and rt - 3001 not in targets["travel"]:
        yield sheet, f"row {row['index']}: travel item {rt} has no row"


def rewards(s):
    targets = reward_targets(s)
    targets["travel"] = set(ids(s["TravelItem"]))
    pairs = [(name, t, "rewardIndex" if name == "Shop" else t.replace("Type", "Value")) for name, rows in s.items()
             if rows for t in rows[0] if t.startswith("rewardType")]
    for name, type_col, value_col in pairs:
        for row in s[name]:
            if name == "Recommend" and row[type_col] == -1:
                continue
            yield from check_reward(name, row, type_col, value_col, targets, plain=name not in ("Package", "Shop"))
    packages = {p["index"]: p for p in s["Package"]}
    for row in s["SeasonEvent"]:
        if row["rewardType"] in (9, 20) and row["rewardValue"] != 0:
            bundle = packages.get(row["rewardValue"])
            if not bundle or not bundle["subIndex"]:
                yield "SeasonEvent", f"row {row['index']} of season {row['season']}: bundle {row['rewardValue']} " \
                    "must be a package that lists its pieces"
        for part in row["subIndex"]:
            if part not in packages:
                yield "SeasonEvent", f"row {row['index']} of season {row['season']}: package {part} has no row"
    for row in s["Package"]:
        sub = PACKAGE_SUB_TYPE.get(row["rewardType"])
        if row["rewardType"] in (1301, 1302):
            yield "Package", f"row {row['index']}: treasure tickets cannot be spent"
        if sub is not None:
            if not row["subIndex"]:
                yield "Package", f"row {row['index']}: a package reward needs its items"
            for part in row["subIndex"]:
                if part not in targets[sub]:
                    yield "Package", f"row {row['index']}: item {part} of type {sub} has no row"
        elif row["rewardType"] in targets and not (row["rewardType"] == 5 and row["rewardValue"] == 0) \
                and row["rewardValue"] not in targets[row["rewardType"]]:
            yield "Package", f"row {row['index']}: {row['rewardValue']} has no row"


def works(s):
    rows = s["Work"]
    yield from missing("Work", rows, NAMED_WORKS, "work")
    if rows and (rows[0]["index"] != 0 or rows[0]["type"] != 1 or rows[0]["completeTime"] >= 60):
        yield "Work", "the first row must be the soup pot (0), a cooking work with a cycle under a minute"
    by_id = {r["index"]: r for r in rows}
    for index, wtype in WORK_TYPES.items():
        if index in by_id and by_id[index]["type"] != wtype:
            yield "Work", f"work {index} must be of type {wtype}"
    cooks = [r["index"] for r in rows if r["type"] == 1]
    if sorted(cooks) != [0, 7, 17]:
        yield "Work", f"cooking works are {cooks}, not 0, 7 and 17"
    speed = s["Init"][17]["value"] if len(s["Init"]) > 17 else 0.5
    skins = {"existWorkSkins": set(ids(s["WorkSkin"])), "existSignSkins": set(ids(s["SignSkin"])),
             "existTimerSkins": set(ids(s["TimerSkin"]))}
    for r in rows:
        if r["completeTime"] <= 0:
            yield "Work", f"work {r['index']}: a cycle must take time"
        if r["type"] in (1, 2, 3, 4) and r["completeTime"] * speed <= 2 and r["existTimerSkins"]:
            yield "Work", f"work {r['index']}: too quick for its timer"
        if r["type"] in (3, 8) and r["dailyCount"] != 0 and r["index"] not in (110, 111):
            yield "Work", f"work {r['index']}: a daily count stops its cycles"
        for column, known in skins.items():
            if r[column] and r[column][0] != 0:
                yield "Work", f"work {r['index']}: {column} must start with the default look"
            for skin in r[column]:
                if skin not in known:
                    yield "Work", f"work {r['index']}: {column} names skin {skin}, which has no row"
    regular = [r for r in rows if r["eventType"] == 0]
    for a, b in zip(regular, regular[1:]):
        if not (b["costDigit"] > a["costDigit"] and b["cost"] * 10.0 ** b["costDigit"] >
                a["cost"] * 10.0 ** a["costDigit"]):
            yield "Work", f"work {b['index']} must cost more, with a higher tier, than work {a['index']}"
    if 402 in by_id:
        house = by_id[402]
        if house["cost"] != 0 or house["eventType"] != 4:
            yield "Work", "the kitten house is free and stands once its needed work does (eventType 4)"
        kitten = [c["index"] for c in s["CatType"] if c["eventType"] < 0]
        if house["needUnit"] not in kitten:
            yield "Work", "the kitten house needs the kitten's cat type"
        tickets = [t["itemValue"] for t in s["TravelItem"] if t["type"] == 2]
        if any(t >= house["completeTime"] for t in tickets):
            yield "TravelItem", "a ticket saves more time than a whole trip takes"
    for index in (3, 10, 14):
        if index in by_id and by_id[index]["maxValue"] < 1:
            yield "Work", f"work {index} needs a counter of at least 1"
    for index in (10, 14, 12, 401):
        if index in by_id and by_id[index]["dailyCount"] != 0:
            yield "Work", f"work {index} counts by time, not by day"
    for index in (3, 33, 111):
        if index in by_id and by_id[index]["dailyCount"] <= 0:
            yield "Work", f"work {index} refills daily"
    # The observatory's free wishes and the treasure chest's openings read "left / a day's": a new
    # one starts with no more than a day brings.
    for index in (3, 110):
        if index in by_id and by_id[index]["maxValue"] > by_id[index]["dailyCount"]:
            yield "Work", f"work {index} starts with more than a day's count"


def food(s):
    rows = s["Food"]
    yield from missing("Food", rows, NAMED_FOOD, "food")
    work_ids = set(ids(s["Work"]))
    for r in rows:
        if r["index"] == 0:
            yield "Food", "no food may have index 0"
        if r["workIndex"] != -1 and r["workIndex"] not in work_ids:
            yield "Food", f"food {r['index']}: work {r['workIndex']} has no row"
    for t in (0, 1, 2):
        if not any(r["type"] == t and r["grade"] == 0 for r in rows):
            yield "Food", f"food type {t} needs a basic recipe (grade 0)"
    for w in s["Work"]:
        if w["type"] == 2:
            have = {r["type"] for r in rows if r["workIndex"] == w["index"]}
            if have != {0, 1, 2}:
                yield "Food", f"work {w['index']} needs a soup, a juice and a fried dish"


def abilities(s):
    rows = s["Ability"]
    yield from missing("Ability", rows, NAMED_ABILITIES, "ability")
    work_ids, food_ids = set(ids(s["Work"])), set(ids(s["Food"]))
    for r in rows:
        if r["type"] in (1, 101) and r["subIndex"] not in work_ids:
            yield "Ability", f"ability {r['index']}: work {r['subIndex']} has no row"
        if r["type"] == 3 and r["subIndex"] not in food_ids:
            yield "Ability", f"ability {r['index']}: food {r['subIndex']} has no row"
    skills = [r for r in rows if r["type"] == 101 and r["eventType"] == 0]
    if len(skills) < 2 or not any(r["subIndex"] == 1 for r in skills):
        yield "Ability", "cats need two drawable skills, one of them for work 1"
    if not any(r["type"] == 102 and r["eventType"] == 0 for r in rows):
        yield "Ability", "cats need a drawable talent (type 102)"
    top = max([r["maxLv"] for r in rows] + [10])
    if len(s["LFactor"]) < top:
        yield "LFactor", f"{len(s['LFactor'])} levels, but abilities reach level {top}"
    known = set(ids(rows))
    for sheet, column in (("Equip", "ability"), ("Collection", "ability"), ("EventPlace", "ability")):
        for r in s[sheet]:
            if r[column] not in known:
                yield sheet, f"row {r['index']}: ability {r[column]} has no row"


def balance(s):
    v = [r["value"] for r in s["Init"]]
    if len(v) < 42:
        yield "Init", f"{len(v)} balance values, the game reads 42"
        return
    rules = [(v[13] == 60, "CheckTimeSize must be 60"), (v[3] == 200, "InitGem must be 200"),
             (v[4] == 2000, "InitCoin must be 2000"), (v[14] > 7, "DayTimeLength must be above 7 for nights"),
             (v[6] > v[5], "MAXGACHACOUNT must be above MINGACHACOUNT"), (v[1] >= 100, "InitGold below 100"),
             (int(v[23]) * int(v[25]) >= 10, "TreasureOpen_Ads x FIXGACHACOUNT must reach 10"),
             (v[25] > 0, "FIXGACHACOUNT must be above 0"), (v[30] > 900, "Sloth3 must be above 900"),
             (v[35] == 1, "PerMinute_PlayPoint must be 1"), (v[16] == 2, "OfflineAdsFactor must be 2"),
             (v[37] < v[36] and v[38] < v[36], "play-point fees must stay below Max_AccessPoint")]
    for ok, why in rules:
        if not ok:
            yield "Init", why
    for r in s["DailyPlayPoint"]:
        if r["playTime"] > v[36]:
            yield "DailyPlayPoint", f"row {r['index']}: more play time than a day allows"
    hearts = s["UnitHeart"]
    if [h["level"] for h in hearts] != list(range(1, 11)) or not hearts or hearts[0]["exp"] != 0:
        yield "UnitHeart", "ten rows, levels 1 to 10, the first with exp 0"


def collections(s):
    cats = s["CatType"]
    if ids(cats) != list(range(len(cats))) or len(cats) != 52:
        yield "CatType", "52 cat types, each at the position of its index"
    for i in (14, 23, 26, 27, 36, 38, 41, 44, 47, 48, 51):
        if i >= len(cats):
            yield "CatType", f"cat type {i} is missing"
    if len(cats) > 48 and cats[48]["eventType"] >= 0:
        yield "CatType", "the kitten needs a negative eventType"
    if sum(1 for c in cats if c["eventType"] == 0) < 2:
        yield "CatType", "at least two ordinary breeds"
    for c in cats:
        if not 0 <= c["eyeColor"] < EYE_COLOURS or c["fatFactor"] >= 0.25:
            yield "CatType", f"cat type {c['index']}: eye colour 0-{EYE_COLOURS - 1} and a slim fat factor"
        for column in ("glowColorHash", "rimColorHash"):
            h = c[column]
            if h and (len(h) != 6 or any(ch not in "0123456789abcdefABCDEF" for ch in h)):
                yield "CatType", f"cat type {c['index']}: {column} must be six hex digits"
    equip = s["Equip"]
    yield from missing("Equip", equip, NAMED_EQUIP, "equipment")
    if not any(e["index"] == 0 and e["type"] == 1 for e in equip):
        yield "Equip", "row 0 must be a cloth (type 1)"
    furniture = {f["index"]: f for f in s["Furniture"]}
    if furniture.get(0, {}).get("type") != 1 or furniture.get(1, {}).get("type") != 2:
        yield "Furniture", "0 is the default floor (type 1), 1 the default wall (type 2)"
    if furniture.get(0, {}).get("eventType") == 0:
        yield "Furniture", "the default floor must not be a regular piece"
    if sum(1 for f in furniture.values() if f["eventType"] == 0) < 3:
        yield "Furniture", "at least three regular pieces"
    targets = {0: set(ids(cats)), 1: set(ids(s["Fish"])), 2: set(furniture), 3: set(ids(equip))}
    for c in s["Collection"]:
        for item in c["value"]:
            if item not in targets.get(c["type"], set()):
                yield "Collection", f"collection {c['index']}: item {item} has no row"
    equip_ids = set(ids(equip))
    for g in s["Guest"]:
        if len(g["collectValue"]) != 6 or any(e not in equip_ids for e in g["collectValue"]):
            yield "Guest", f"guest {g['index']}: six pieces of equipment"
    if not any(g["eventType"] == 2 for g in s["Guest"]):
        yield "Guest", "one guest belongs to the season 2 screen"
    fish = s["Fish"]
    ordinary = [f for f in fish if f["type"] == 0]
    if fish[:len(ordinary)] != ordinary or [f["index"] for f in ordinary] != list(range(len(ordinary))):
        yield "Fish", "ordinary fish come first, each at the position of its index"
    if not any(f["probability"] == 1000 for f in ordinary):
        yield "Fish", "one fish is always a candidate (probability 1000)"
    yield from missing("Fish", fish, list(range(18)) + [100, 101, 102, 103, 104, 105], "fish")
    for name in ("DailyReward", "CatGift"):
        if not any(r["probability"] == 1000 and r.get("isLimited", 0) == 0 for r in s[name]):
            yield name, "one row with probability 1000, or a draw can come up empty"
    limited = [g["dataIndex"] for g in s["CatGift"] if g["isLimited"] >= 1]
    if len(set(limited)) != len(limited) or any(d < 0 for d in limited):
        yield "CatGift", "limited gifts need distinct item ids"
    if any(g["rewardType"] == 7 for g in s["CatGift"]):
        yield "CatGift", "no fish in cat gifts"
    if not any(b["eventType"] == 0 for b in s["Ball"]):
        yield "Ball", "some balls must be regular"


def looks(s):
    for name in ("WorkSkin", "SignSkin", "TimerSkin", "BalloonSkin"):
        rows = s[name]
        if not rows or rows[0]["index"] != 0 or rows[0]["howAquire"] != 0:
            yield name, "the first row is the default look, always owned (howAquire 0)"
        shop_ids = set(ids(s["Shop"]))
        for r in rows:
            if r["exposePeriod"] == 5 and (r["exposePeriod_Begin"] < 0 or r["exposePeriod_End"] < 0):
                yield name, f"skin {r['index']}: a period needs real dates"
            if r["exposePeriod"] == 4 and r["exposePeriod_Shop"] not in shop_ids:
                yield name, f"skin {r['index']}: shop row {r['exposePeriod_Shop']} has no row"
    themes = s["Theme"]
    if ids(themes) != list(range(7)):
        yield "Theme", "themes 0 to 6"
    if sorted(t["index"] for t in themes if t["height"] < 0.9) != [3, 5]:
        yield "Theme", "only the shore themes 3 and 5 sit lower than 0.9"
    if ids(s["BGM"]) != list(range(1, 18)):
        yield "BGM", "tracks 1 to 17"
    if sum(1 for b in s["BGM"] if b["cost"] == 0) < 2:
        yield "BGM", "two free tracks"
    if 0 not in ids(s["Lamp"]):
        yield "Lamp", "lamp 0 is missing"
    for name in ("Theme", "BGM", "Lamp"):
        for r in s[name]:
            if r["costType"] not in PAYABLE:
                yield name, f"row {r['index']}: cost type {r['costType']} cannot be paid"


def shops(s):
    rows = s["Shop"]
    yield from missing("Shop", rows, NAMED_SHOP, "shop row")
    yield from missing("Package", s["Package"], NAMED_PACKAGES, "package")
    packages = set(ids(s["Package"]))
    by_id = {r["index"]: r for r in rows}
    for r in rows:
        if r["costType"] not in PAYABLE | {9}:
            yield "Shop", f"row {r['index']}: cost type {r['costType']} cannot be paid"
        if r["limitCount"] < 1:
            yield "Shop", f"row {r['index']}: limitCount must be at least 1"
        if r["duration"] >= 100 and r["index"] not in (45, 112):
            yield "Shop", f"row {r['index']}: month-long goods are the daily quest passes only"
        for p in r["subIndex"]:
            if p not in packages:
                yield "Shop", f"row {r['index']}: package {p} has no row"
        if r["rewardType"] in (9, 20) and not r["subIndex"]:
            yield "Shop", f"row {r['index']}: a package needs its contents"
        dated = r["shopType"] == 4 or r["shopType"] >= 100
        if dated and (r["startDay"] == -1 or r["endDay"] == -1):
            yield "Shop", f"row {r['index']}: period and curio goods need both dates"
    for index in SHOP_WITH_RECORD:
        r = by_id.get(index)
        if r and r["costType"] != 9 and r["rewardType"] not in (8, 9, 20):
            yield "Shop", f"row {index}: its effect needs a purchase record (cost type 9 or reward 8, 9, 20)"
        if r and r["duration"] == 0:
            yield "Shop", f"row {index}: duration 0 keeps no purchase"
    stalls = sorted((r["slotIndex"], r["costType"], r["rewardIndex"]) for r in rows if r["rewardType"] == 6)
    if stalls != [(0, 4, -1), (1, 4, -1), (2, 4, -1)]:
        yield "Shop", "exactly three furniture stalls, slots 0 to 2, paid in coins"
    timed = [(r["rewardType"], r["rewardIndex"]) for r in rows if r["shopType"] == 2 and r["rewardType"] in (101, 102)]
    if timed != [(101, 3600), (101, 10800), (101, 21600), (102, 3600), (102, 10800), (102, 21600)]:
        yield "Shop", "the gold and energy tab holds 1, 3 and 6 hours of each"
    for p in s["Package"]:
        if p["rewardType"] == 12 and p["rewardValue"] not in {w["index"] for w in s["Work"] if w["type"] == 8}:
            yield "Package", f"package {p['index']}: work {p['rewardValue']} is not a paid place"
    event = [r for r in s["InstantEvent"] if r["shopIndex"] == 31]
    if not event:
        yield "InstantEvent", "shop row 31 completes an instant event that must exist"
    for r in s["InstantEvent"]:
        if r["uiIndex"] < 3100:
            yield "InstantEvent", f"event {r['index']}: screen ids below 3100 belong to the game's screens"
        for p in r["otherValue"]:
            if p not in packages:
                yield "InstantEvent", f"event {r['index']}: package {p} has no row"


def quests(s):
    q = s["Quest"]
    if len(q) != 23 or ids(q) != list(range(23)):
        yield "Quest", "23 achievements, each at the position of its index"
    elif q[21]["maxValue"] != 0 or q[22]["maxValue"] != 0:
        yield "Quest", "achievements 21 and 22 are fillers with maxValue 0"
    m = s["Mission"]
    if ids(m) != list(range(8)) + [100]:
        yield "Mission", "daily missions 0 to 7 in order, then 100"
    for name in ("Quest", "Mission"):
        for r in s[name]:
            if r["rewardType"] not in (1, 2, 3, 4, 101, 102):
                yield name, f"row {r['index']}: rewards here must be money"
    for r in m:
        if r["maxValue"] < 1:
            yield "Mission", f"mission {r['index']}: a target of at least 1"
    types = {}
    for name in ("Quest", "Mission", "SeasonMission", "EventPassMission"):
        for r in s[name]:
            owner = types.setdefault(r["type"], name)
            if owner != name:
                yield name, f"type {r['type']} is also used by {owner}"
    for r in s["SeasonMission"]:
        if r["index"] == 6 or not 0 <= r["index"] <= 9:
            yield "SeasonMission", f"season {r['season']}: mission {r['index']} cannot be finished"
    for r in s["EventPassMission"]:
        if r["index"] == 12:
            yield "EventPassMission", f"season {r['season']}: nothing counts mission 12"
    for r in s["ChapterMission"]:
        if r["missiontype"] == 5:
            yield "ChapterMission", f"mission {r['index']}: nothing counts ads"
    chapters = {(r["season"], r["chapter"]) for r in s["ChapterInfo"]}
    for season, chapter in chapters:
        if sum(1 for r in s["ChapterMission"]
               if (r["season"], r["chapter"], r["missiontype"]) == (season, chapter, 11)) != 1:
            yield "ChapterMission", f"season {season} chapter {chapter} needs one all-clear"
        if not any(e["season"] == season and e["actionType"] == "chapter" and e["requireValue"] == chapter
                   for e in s["SeasonEvent"]):
            yield "SeasonEvent", f"season {season} chapter {chapter} needs its reward row"
    pp = s["PlayPoint"]
    if ids(pp) != list(range(len(pp))) or any(b["rewardValue"] <= a["rewardValue"] for a, b in zip(pp, pp[1:])):
        yield "PlayPoint", "levels from 0 without gaps, rewards rising"
    seasons = set(ids(s["SeasonTime"]))
    for name in ("SeasonEvent", "SeasonMission", "EventSeasonPass", "EventPassMission", "EventDaily_Season",
                 "DiceBoard", "StepGacha", "ChapterInfo", "ChapterMission", "EventWork"):
        for r in s[name]:
            if r["season"] not in seasons:
                yield name, f"row {r['index']}: season {r['season']} has no row"
    passes = {}
    for r in s["EventSeasonPass"]:
        passes.setdefault(r["season"], []).append(r)
    for season, steps in passes.items():
        if [r["index"] for r in steps] != list(range(len(steps))) or steps[0]["unlockValue"] != 0 or \
                any(b["unlockValue"] <= a["unlockValue"] for a, b in zip(steps, steps[1:])) or len(steps) < 4:
            yield "EventSeasonPass", f"season {season}: steps from 0, first at 0, thresholds rising"
    for name in ("EventDaily_Season", "EventBeginner"):
        tracks = {}
        for r in s[name]:
            tracks.setdefault(r["season"], []).append(r)
        for season, rows in tracks.items():
            if [r["index"] for r in rows] != [r["requireValue"] for r in rows] or \
                    [r["index"] for r in rows] != list(range(len(rows))) or len(rows) < 2:
                yield name, f"season {season}: steps from 0 with index = requireValue"
    if sorted({r["season"] for r in s["EventBeginner"]}) != list(range(6)):
        yield "EventBeginner", "tracks 0 to 5"
    steps = {}
    for r in s["StepGacha"]:
        steps.setdefault((r["season"], r["level"]), []).append(r["index"])
    for (season, level), slots in steps.items():
        if sorted(slots) != list(range(1, len(slots) + 1)):
            yield "StepGacha", f"season {season} step {level}: prizes are numbered 1 to {len(slots)}"
        if not any(r["season"] == season and r["level"] == level and r["type"] == 1 for r in s["StepGacha"]):
            yield "StepGacha", f"season {season} step {level} needs a way on (Proceed)"
    month0 = [r for r in s["Montly28Rewards"] if r["month"] == 0]
    if [r["index"] for r in month0] != list(range(28)):
        yield "Montly28Rewards", "a full default month of 28 days"


def tower_and_travel(s):
    props = s["TowerProp"]
    if 0 in ids(props):
        yield "TowerProp", "prop 0 is the built-in default"
    yield from missing("TowerProp", props, [1, 4, 7, 17], "starting prop")
    details = {p["detail"] for p in props}
    for d in range(1, 14):
        if d not in details:
            yield "TowerProp", f"no prop of detail {d}"
    for p in props:
        if p["shopScale"] == 0 or p["costType"] not in (3, 4, 6):
            yield "TowerProp", f"prop {p['index']}: a scale and a cost in gems, coins or play points"
        if p["forceEdge"] == 1 and p["type"] == 3 and min(p["objectSize_X"], p["objectSize_Y"]) != 1:
            yield "TowerProp", f"prop {p['index']}: an edge prop needs one side of one cell"
    info = s["TowerInfo"]
    for t in (1, 2, 3):
        for floor in range(1, 6):
            if not any(r["type"] == t and r["targetlayer"] == floor for r in info):
                yield "TowerInfo", f"type {t} floor {floor} is missing"
    for r in info:
        if not 1 <= r["maxLevel"] <= 4:
            yield "TowerInfo", f"row {r['index']}: 1 to 4 levels"
        for k in range(1, r["maxLevel"] + 1):
            if k <= 3 and r[f"costType_{k}"] not in PAYABLE:
                yield "TowerInfo", f"row {r['index']}: cost type {r[f'costType_{k}']} cannot be paid"
        if r["type"] == 1:
            sizes = [r[f"levelValue_{k}"] for k in range(r["maxLevel"])]
            if any(v % 4 or v < 8 for v in sizes) or min(sizes) < 0.39 * max(sizes):
                yield "TowerInfo", f"row {r['index']}: room sizes are multiples of 4 from 8"
    items = s["TravelItem"]
    if any(not 1 <= i <= 98 for i in ids(items)):
        yield "TravelItem", "item indexes run from 1 to 98"
    if sum(1 for i in items if i["type"] == 2) < 3 or {i["type"] for i in items} != {0, 1, 2}:
        yield "TravelItem", "snacks, essentials and at least three tickets"
    poses = set(ids(s["TravelPictureInfo"]))
    kinds = set()
    for d in s["TravelDestination"]:
        kinds.add(d["type"])
        if not d["pictureInfos"] or any(p not in poses for p in d["pictureInfos"]):
            yield "TravelDestination", f"destination {d['index']}: its photo poses must exist"
    if kinds != {0, 1, 2, 3, 4}:
        yield "TravelDestination", "one destination of each of the five kinds"


def window(cell, year):
    """A sheet date as a day of the given year (MM-DD) or as it stands (yyyymmdd); None for no date."""
    if cell == -1:
        return None
    if isinstance(cell, str):
        month, day = int(cell[:2]), int(cell[3:])
        return datetime.date(year, month, min(day, calendar.monthrange(year, month)[1]))
    return datetime.date(cell // 10000, cell // 100 % 100, cell % 100)


def holds(row, day):
    """Whether a row's window holds the day; a yearless window may run across New Year."""
    start, end = window(row["startDay"], day.year), window(row["endDay"], day.year)
    if start is None or end is None:
        return False
    if isinstance(row["startDay"], str) and end < start:
        return day >= start or day <= end
    return start <= day <= end


def dates(s):
    yield from missing("SeasonTime", s["SeasonTime"], NAMED_SEASONS, "season")
    for year in (2027, 2028, 2040):
        day = datetime.date(year, 1, 1)
        while day.year == year:
            if not any(r["isActive"] >= 0 and holds(r, day) for r in s["SeasonTime"]):
                yield "SeasonTime", f"no season on {day}"
            if not any(holds(r, day) for r in s["MonthlyTime"]):
                yield "MonthlyTime", f"no month on {day}"
            day += datetime.timedelta(days=1)
    months = s["MonthlyTime"]
    for r in months:
        if not any(p["month"] == r["month"] and p["season"] == r["season"] for p in s["MontlyPass"]):
            yield "MontlyPass", f"month row {r['index']} has no pass steps"
    first = {}
    for r in s["SeasonTime"]:
        if r["index"] in first:
            yield "SeasonTime", f"season {r['index']} has two rows"
        first[r["index"]] = r


def texts(s, keys):
    wanted = list(REQUIRED_TEXTS)
    for w in s["Work"]:
        wanted += [f"title_build{w['index']}", f"info_build{w['index']}"]
    wanted += [f"name_{f['resName']}" for f in s["Food"]]
    wanted += [f"title_{e['resName']}" for e in s["Equip"]]
    wanted += [f"title_{p['resName']}" for p in s["TowerProp"]]
    wanted += [f"catType{c['index']}" for c in s["CatType"]]
    wanted += [f"theme{t['index']}" for t in s["Theme"]] + [f"lamp{t['index']}" for t in s["Lamp"]]
    for kind in ("work", "sign", "timer", "balloon"):
        sheet = {"work": "WorkSkin", "sign": "SignSkin", "timer": "TimerSkin", "balloon": "BalloonSkin"}[kind]
        wanted += [f"skin{kind}_{part}_{r['index']}" for r in s[sheet] for part in ("name", "info")]
    for i in s["TravelItem"]:
        wanted += [f"title_travelItem{i['index']}", f"info_travelItem{i['index']}"]
    # A destination's displayName is shown as it is written; its name in the lists is a text.
    wanted += [f"title_{d['resName']}" for d in s["TravelDestination"]]
    wanted += [f"title_eventPlace{p['index']}" for p in s["EventPlace"]]
    for a in s["Ability"]:
        wanted += [a["name"], a["category"], a["description"]]
    for name in ("Quest", "Mission", "SeasonMission", "EventPassMission"):
        wanted += [f"quest{r['type']}" for r in s[name] if r["maxValue"] > 0]
    wanted += [f"quest{r['langtype']}" for r in s["ChapterMission"]]
    wanted += [k for c in s["ChapterInfo"] for k in (c["chapterNameKey"], c["chapterRewardKey"])]
    for r in s["Shop"]:
        wanted += [r["resName"]]
    for sheet in ("Fish", "Furniture", "Package"):
        wanted += [r["name"] for r in s[sheet]]
    for key in wanted:
        if key not in keys:
            yield "text", f"text {key} is missing"


def check(sheets, keys):
    for rule in (works, food, abilities, balance, collections, looks, shops, rewards, quests, tower_and_travel,
                 dates):
        yield from rule(sheets)
    yield from texts(sheets, keys)
