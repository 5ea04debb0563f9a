#!/usr/bin/env python3
"""Checks the data sheets in content/sheets and the English texts in content/text/en.

Every sheet must have exactly the columns listed below, in this order; every cell must fit its column's
kind; row keys must be unique; comma lists must have no empty piece; dates must be real days. Every text
file must have the header "key,text" and no key twice. Then the rules in sheet_rules.py: the rows the game
relies on exist, references between sheets resolve and the calendar has no gap.

usage: tools/check-sheets.py [CONTENT_DIR]     (default: content beside this script's folder)
"""
import calendar
import csv
import sys
from pathlib import Path

# Column kinds: i int, f float, s text, l comma list of ints, d full date (yyyymmdd or -1),
# w window date (MM-DD, yyyymmdd or -1), p three comma-separated ints.
SKIN = "index:i name:s resName:s howAquire:i howAquire_Value:i exposePeriod:i exposePeriod_Season:i " \
       "exposePeriod_Shop:i exposePeriod_Begin:d exposePeriod_End:d uiQuickOpen:i DisplayPriority:i"
TRACK = "index:i season:i needUnitCount:i requireValue:i rewardType:i rewardValue:i rewardTypeP1:i " \
        "rewardValueP1:i rewardTypeP2:i rewardValueP2:i"

COLUMNS = {
    "Work": "index:i name:s completeTime:i needUnit:i type:i maxValue:i cost:f costDigit:i workAnim:s "
            "reloadAnim:s riding:i dailyCount:i baseTile:i eventType:i needWork:i haveSound:i haveLamp:i "
            "existWorkSkins:l existSignSkins:l existTimerSkins:l hidebutterfly:i",
    "WorkSkin": SKIN + " BaseTile:i",
    "SignSkin": SKIN,
    "TimerSkin": SKIN + " birdDiff_X:i birdDiff_Y:i birdDiff_Z:i",
    "BalloonSkin": SKIN,
    "Lamp": "index:i name:s resName:s cost:i costType:i",
    "Food": "index:i name:s resName:s type:i grade:i cost:f price:i costDigit:i workIndex:i",
    "Ability": "index:i name:s category:s description:s type:i subIndex:i initValue:i maxLv:i eventType:i",
    "LFactor": "index:i value:i",
    "Init": "index:i value:f",
    "AdsFactor": "index:i value:i",
    "UnitHeart": "index:i exp:i level:i materialUp:i energyUp:i priceUp:i criticalUp:i",
    "Theme": "index:i resName:s cost:i costType:i eventType:i height:f grassFactor:f base_matIndex:i "
             "back_matIndex:i",
    "BGM": "index:i resName:s cost:i costType:i eventType:i",
    "EventPlace": "index:i resName:s baseTile:i ability:i",
    "EventWork": "index:i resName:s workIndex:i season:i level:i requireValue:i costType:i costValue:i",
    "CatType": "index:i resName:s fatFactor:f earSizeX:f earSizeY:f earSizeZ:f headSize:f neckSize:f "
               "cheekSize:f eyeColor:i skill:i type:s tail:i eventType:i alphaFactor:f glowColorHash:s "
               "glowFactor:f rimColorHash:s rimFactor:f",
    "Sample": "index:i name:s nation:s catType:i head:i body:i acce:i bg:i anim:i",
    "Equip": "index:i name:s resName:s type:i ability:i hideEar:i hideAcce:i eventType:i travel_snackType:i",
    "CatGift": "index:i resName:s probability:i rewardType:i rewardValue:i isLimited:i dataIndex:i season:i",
    "Collection": "index:i resName:s type:i value:l subindex:i ability:i abilityLv:i",
    "PictureBook": "index:i name:s type:i limitValue:l textIndex:i rewardType:i rewardValue:i",
    "Fish": "index:i name:s type:i probability:i heartValue:i grade:i size:f group:i rewardType:i rewardValue:i",
    "Ball": "index:i resName:s probability:i rewardType:i rewardValue:i eventType:i",
    "Furniture": "index:i theme:s name:s resName:s type:i onTable:i eventType:i subType:i cost:i",
    "Guest": "index:i resName:s targetLevel:i eventType:i collectType:i collectValue:l",
    "TowerProp": "index:i name:s resName:s theme:i type:i detail:i objectSize_X:i objectSize_Y:i objectSize_Z:i "
                 "forceEdge:i maxStorage:i actionType:s shopScale:f uiPos_X:i uiPos_Y:i uiPos_Z:i costType:i "
                 "cost:i eventType:i navSupport:i",
    "TowerInfo": "index:i name:s type:i targetlayer:i maxLevel:i levelValue_0:i levelValue_1:i levelValue_2:i "
                 "levelValue_3:i costType_1:i costType_2:i costType_3:i costValue_1:i costValue_2:i costValue_3:i",
    "TravelDestination": "index:i name:s resName:s displayName:s type:i colorHash:s pictureInfos:l",
    "TravelItem": "index:i name:s resName:s type:i itemValue:i price:i",
    "TravelPictureInfo": "index:i pose:s zoom:f pos:p petSide:i pet_MinPos:i pet_MaxPos:i",
    "Shop": "index:i name:s resName:s cost:i slotIndex:i costType:i shopType:i rewardType:i rewardIndex:i "
            "productID:s duration:i bonus:i subIndex:l startDay:w endDay:w needWork:i eventType:i vipPoint:i "
            "specialEffect:i withdrawal:i limitCount:i bannerIndex:i",
    "ShopAds": "index:i name:s category:i requireValue:i rewardType:i rewardValue:i slotIndex:i",
    "Package": "index:i name:s rewardType:i rewardValue:i period:i subIndex:l",
    "Recommend": "index:i season:i rewardType1:i rewardValue1:i rewardType2:i rewardValue2:i",
    "DailyReward": "index:i resName:s probability:i rewardType:i rewardValue:i",
    "PlayPoint": "index:i grade:i costType:i cost:i rewardType:i rewardValue:i",
    "DailyPlayPoint": "index:i playTime:i rewardType:i rewardValue:i",
    "PushEvent": "index:i rewardType:i rewardValue:i startTime:i endTime:i dayIndex:i",
    "Quest": "index:i name:s type:i maxValue:i addFactor:i subFactor:i rewardType:i rewardValue:i maxLv:i",
    "Mission": "index:i name:s type:i rewardType:i rewardValue:i maxValue:i",
    "SeasonTime": "index:i resName:s type:i startDay:w endDay:w isActive:i eventPush:i eventAdsCount:i "
                  "maxCurrency:i",
    "SeasonEvent": "index:i season:i name:s actionType:s enableCount:i requireValue:i rewardType:i "
                   "rewardValue:i subIndex:l costType:i costValue:i",
    "SeasonMission": "index:i name:s season:i type:i rewardType:i rewardValue:i maxValue:i",
    "EventBeginner": TRACK,
    "EventDaily_Season": TRACK,
    "EventSeasonPass": "index:i season:i unlockValue:i costType:i costValue:i rewardType:i rewardValue:i "
                       "rewardTypeP:i rewardValueP:i",
    "EventPassMission": "index:i name:s season:i type:i rewardPoint:i rewardType:i rewardValue:i maxValue:i",
    "MonthlyTime": "index:i month:i season:i startDay:w endDay:w",
    "MontlyPass": "index:i month:i season:i costType:i costValue:i rewardType:i rewardValue:i rewardTypeP:i "
                  "rewardValueP:i",
    "Montly28Rewards": "index:i month:i season:i costType:i costValue:i rewardType:i rewardValue:i",
    "InstantEvent": "index:i shopIndex:i name:s resName:s uiIndex:i otherValue:l startDay:w endDay:w isActive:i",
    "DiceBoard": "index:i name:s season:i type:i rewardType:i rewardValue:i",
    "StepGacha": "index:i name:s season:i type:i level:i rewardType:i rewardValue:i enableCount:i",
    "ChapterInfo": "index:i name:s season:i chapter:i resName:s catType:i chapterNameKey:s chapterRewardKey:s "
                   "unlockPrice:i",
    "ChapterMission": "index:i name:s season:i chapter:i missiontype:i langtype:i rewardType:i rewardValue:i "
                      "maxValue:i",
}

# Sheets whose rows are keyed by more than their index.
KEYS = {
    "SeasonEvent": ("season", "index"),
    "SeasonMission": ("season", "index"),
    "EventBeginner": ("season", "index"),
    "EventDaily_Season": ("season", "index"),
    "EventSeasonPass": ("season", "index"),
    "EventPassMission": ("season", "index"),
    "MontlyPass": ("month", "season", "index"),
    "Montly28Rewards": ("month", "index"),
    "DiceBoard": ("season", "type", "index"),
    "StepGacha": ("season", "level", "index"),
    "ChapterMission": ("season", "index"),
}


class Report:
    def __init__(self):
        self.errors = 0

    def __call__(self, path, line, reason):
        self.errors += 1
        print(f"{path}:{line}: {reason}" if line else f"{path}: {reason}")


def is_int(text):
    try:
        int(text)
        return True
    except ValueError:
        return False


def is_float(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def int_list(text):
    """True when the cell is empty or a comma list of ints with no empty piece."""
    return text == "" or all(is_int(piece) and piece.strip() == piece for piece in text.split(","))


def full_date(text):
    if not is_int(text):
        return False
    value = int(text)
    if value == -1:
        return True
    year, month, day = value // 10000, value // 100 % 100, value % 100
    return 2000 <= year <= 2099 and 1 <= month <= 12 and 1 <= day <= calendar.monthrange(year, month)[1]


def window_date(text):
    """A yearless MM-DD (02-29 stands for the last day of February), a full date, or -1."""
    if len(text) == 5 and text[2] == "-" and text[:2].isdigit() and text[3:].isdigit():
        month, day = int(text[:2]), int(text[3:])
        return 1 <= month <= 12 and 1 <= day <= calendar.monthrange(2028, month)[1]
    return full_date(text)


def three_ints(text):
    pieces = text.split(",")
    return len(pieces) == 3 and all(is_int(p) for p in pieces)


KIND_CHECK = {
    "i": (is_int, "a whole number"),
    "f": (is_float, "a number"),
    "s": (lambda t: True, "text"),
    "l": (int_list, "a comma list of whole numbers with no empty piece"),
    "d": (full_date, "a date yyyymmdd or -1"),
    "w": (window_date, "a date MM-DD, yyyymmdd or -1"),
    "p": (three_ints, "three comma-separated whole numbers"),
}


def check_sheet(path, columns_text, key, report):
    columns = [c.split(":") for c in columns_text.split()]
    names = [n for n, _ in columns]
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if not rows:
        report(path, 1, "empty file")
        return
    if rows[0] != names:
        report(path, 1, f"header {rows[0]} should be {names}")
        return
    seen = {}
    for line, row in enumerate(rows[1:], start=2):
        if len(row) != len(names):
            report(path, line, f"{len(row)} cells, {len(names)} columns")
            continue
        for (name, kind), cell in zip(columns, row):
            test, wanted = KIND_CHECK[kind]
            if not test(cell):
                report(path, line, f"{name} = {cell!r} is not {wanted}")
        ident = tuple(row[names.index(k)] for k in key)
        if ident in seen:
            report(path, line, f"key {dict(zip(key, ident))} repeats line {seen[ident]}")
        seen.setdefault(ident, line)
    if len(rows) == 1:
        report(path, 1, "no rows")


def check_texts(folder, report):
    keys = {}
    for path in sorted(folder.glob("*.csv")):
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        if not rows or rows[0] != ["key", "text"]:
            report(path, 1, 'header should be "key,text"')
            continue
        for line, row in enumerate(rows[1:], start=2):
            if len(row) != 2 or not row[0] or not row[1]:
                report(path, line, "a row needs a key and a text")
            elif row[0] in keys:
                report(path, line, f"key {row[0]} already in {keys[row[0]]}")
            else:
                keys[row[0]] = f"{path.name}:{line}"
    return keys


def load(path):
    """The rows of a sheet as dicts of typed values, in sheet order."""
    name = path.stem
    kinds = dict(c.split(":") for c in COLUMNS[name].split())
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for raw in csv.DictReader(f):
            row = {}
            for column, cell in raw.items():
                kind = kinds[column]
                if kind in ("i", "d"):
                    row[column] = int(cell)
                elif kind == "f":
                    row[column] = float(cell)
                elif kind in ("l", "p"):
                    row[column] = [int(p) for p in cell.split(",")] if cell else []
                elif kind == "w":
                    row[column] = cell if "-" in cell[1:] else int(cell)
                else:
                    row[column] = cell
            rows.append(row)
    return rows


def main(argv):
    content = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    report = Report()
    folder = content / "sheets"
    present = {p.stem for p in folder.glob("*.csv")}
    for name in sorted(present - COLUMNS.keys()):
        report(folder / f"{name}.csv", 1, "no such sheet")
    for name in sorted(COLUMNS.keys() - present):
        report(folder / f"{name}.csv", 0, "sheet missing")
    for name in sorted(present & COLUMNS.keys()):
        check_sheet(folder / f"{name}.csv", COLUMNS[name], KEYS.get(name, ("index",)), report)
    texts = check_texts(content / "text" / "en", report)
    if not report.errors:
        sys.path.insert(0, str(Path(__file__).resolve().parent))
        import sheet_rules

        sheets = {name: load(folder / f"{name}.csv") for name in COLUMNS}
        for problem in sheet_rules.check(sheets, texts):
            report(folder / f"{problem[0]}.csv", 0, problem[1])
    print(f"{len(present)} sheets, {report.errors} problems")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
