"""The special guests' rides, seen from the side: the sleigh, the little plane and the
sweetheart carpet. Their icons are named guest_ and the guest sheet's resName."""

from svg import path, circle, ellipse, rect, line, glint, heart, star, g, draw_sheet


def sled():
    return (line("M14 74H80Q92 74 90 62", "ink", 5) + line("M26 66V74M64 66V74", "ink", 5)
            + path("M16 46H76Q84 46 84 56V62Q84 68 76 68H22Q16 68 14 60Z", "berry")
            + path("M16 46Q10 30 22 28Q26 40 30 46Z", "berry")
            + line("M24 56H76", "honey", 4)
            + rect(38, 26, 26, 22, 4, "teal") + line("M51 26V48M38 37H64", "honey", 4)
            + path("M51 26Q44 16 40 22Q44 26 51 26Q58 16 62 22Q58 26 51 26Z", "honey", w=3.5)
            + glint("M22 52Q30 49 40 50"))


def airplane():
    return (path("M20 50Q20 38 36 38H70Q84 38 88 50Q84 60 70 60H36Q20 60 20 50Z", "sky")
            + path("M40 50L28 82H40L58 50Z", "denim")
            + path("M72 40L80 22H88L86 44Z", "denim")
            + circle(58, 46, 5, "cream", w=3.5) + circle(44, 46, 5, "cream", w=3.5)
            + rect(12, 44, 9, 12, 3, "iron", w=3.5)
            + path("M10 28Q4 50 10 72", None, "ink", 4) + ellipse(10, 50, 3.5, 22, "stone", w=3)
            + glint("M30 42Q40 40 50 40"))


def carpet():
    fringe = "".join(line(f"M{x} 72L{x - 2} 80", "honey", 3) for x in range(20, 84, 8))
    return (fringe
            + path("M12 56Q30 48 50 56Q70 64 88 56L86 70Q68 78 50 70Q32 62 14 70Z", "berry")
            + path("M18 60Q32 55 50 61Q68 67 82 61", None, "honey", 3)
            + heart(34, 40, 9, "rose") + heart(58, 30, 12, "berry") + heart(76, 44, 7, "rose")
            + star(20, 30, 5, "butter", w=3))


ART = {"guest_sled": sled, "guest_airplane": airplane, "guest_carpet": carpet}


def build(root, into):
    return draw_sheet(root, into, "Guest", "ui/item",
                      lambda row: ("guest_" + row["resName"], ART[row["resName"]]()))
