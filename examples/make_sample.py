#!/usr/bin/python3
"""Writes sample.dxf: the sewer network of a small town, drawn and prepared
as a designer leaves it before "Start".

Lines on layer "SEWER" run from upstream to downstream; the z of each end
point is the ground level there. A main line of twelve pipes falls east to
the outlet M13, where an "Endblock" insert names it; twelve laterals and
sub-laterals from the higher ground north, south and west join it, 64 lines
in all. Each line carries its line data ("SEWER": manhole names, its own
area and population density of group 2, lateral name), its network address
("MAA": its number) and its package ("PACKAGE" "0"). The first pipe of the
lateral "E" is an existing 300 mm pipe ("E", its diameter and slopes given).

On layer KULDO the project carriers: nine diameter circles (200 to 800 mm,
with minimum slopes, maximum velocity 3 m/s, Manning n 0.013, filling 0.7 or
0.8, prices) and the settings text "KULDO" (150 l per person and day, full
connection, minimum cover 1.2 m, minimum velocity 0.6 m/s from h/D 0.3,
manhole head loss 3 cm, peak factor at most 4, infiltration 20 m3 per day and
km, densities as persons per ha, strategy "Medume", conventional system).

Coordinates are projected metres, as survey drawings use them. Open it,
click "Start", "Edit", "Match", "Get Data", then "Solve". Run it again to
write the same drawing (the random areas and densities are seeded).
"""
import math
import random
import sys

import ezdxf

X0, Y0 = 3512000.0, 5406000.0


def ground(x, y):
    # falling east toward the outlet, rising north and south away from the
    # main line, with a gentle wave
    z = 124.0 - 0.010 * x + 0.008 * abs(y) + 0.6 * math.sin(x / 90.0) * math.cos(y / 110.0)
    return round(z, 2)


def pt(x, y):
    return (X0 + x, Y0 + y, ground(x, y))


def sewer(from_, to, area, density, lateral, dia=0.0, slope=0.0, slope2=0.0, status=""):
    return [(1000, from_), (1000, to), (1040, 0.0), (1040, 0.0), (1040, area), (1040, 0.0),
            (1040, density), (1000, lateral), (1040, dia), (1040, slope), (1040, 0.0),
            (1040, slope2), (1040, 3.0), (1040, 0.0), (1000, status)]


def maa(number):
    return [(1040, float(number)), (1040, 0.0), (1040, 0.0), (1040, 0.0), (1040, 0.0),
            (1040, 0.0), (1040, 0.0), (1000, ""), (1040, float(number)), (1000, "0")]


def steps(start, end, count):
    (x1, y1), (x2, y2) = start, end
    return [(x1 + (x2 - x1) * k / count, y1 + (y2 - y1) * k / count) for k in range(count + 1)]


# (lateral name, manhole prefix, points from the head down to the junction)
ROUTES = [
    ("Main", "M", steps((0, 0), (840, 0), 12)),
    ("A", "A", steps((140, 420), (140, 0), 6)),
    ("AW", "AW", steps((-70, 280), (140, 280), 3)),
    ("B", "B", steps((280, -330), (280, 0), 5)),
    ("BW", "BW", steps((140, -198), (280, -198), 2)),
    ("C", "C", steps((420, 455), (420, 0), 7)),
    ("CW", "CW", steps((210, 195), (420, 195), 3)),
    ("D", "D", steps((560, -390), (560, 0), 6)),
    ("DW", "DW", steps((350, -260), (560, -260), 3)),
    ("E", "E", steps((700, 325), (700, 0), 5)),
    ("F", "F", steps((770, -240), (770, 0), 4)),
    ("G", "G", steps((70, -240), (70, 0), 4)),
    ("H", "H", steps((630, 260), (630, 0), 4)),
]

# Diameter circles: diameter, minimum slope, filling ratio, pipe price,
# construction and manhole cost per metre.
DIAMETERS = [
    (200, 0.005, 0.7, 45, 120, 600), (250, 0.004, 0.7, 60, 135, 620),
    (300, 0.0033, 0.7, 80, 150, 650), (350, 0.0028, 0.8, 100, 165, 680),
    (400, 0.0025, 0.8, 125, 180, 700), (500, 0.002, 0.8, 170, 210, 760),
    (600, 0.0017, 0.8, 230, 240, 820), (700, 0.0015, 0.8, 300, 270, 880),
    (800, 0.0012, 0.8, 380, 300, 950),
]


def settings_groups():
    def reals(values):
        return [(1040, float(v)) for v in values]

    criteria = reals([0, 150, 100, 100, 0, 1, 1.2, 0.6, 0.3, 0.03]) + [(1000, "N"), (1040, 4.0)]
    runoff = reals([0, 0, 0, 0, 0, 180, 0, 0, 0, 0.5, 4, 1])
    infiltration = reals([1, 40, 20, 0, 0, 0, 0, 0, 0, 1, 0])
    population = reals([1, 0, 0, 0, 0, 1, 0, 0, 0, 0])
    title = [(1000, "Sample town sewer"), (1000, "KULDO"), (1000, "2024"), (1000, "0"),
             (1000, "0"), (1000, "1"), (1000, "0")] + reals([0, 0, 3, 0])
    sheetindex = reals([0, 0, 0, 0, 0, 0, 0])
    return [("Criteria", criteria), ("Runoff", runoff), ("Infiltration", infiltration),
            ("Population", population), ("Title", title), ("Sheetindex", sheetindex)]


# The applications of the carriers' extended data.
CARRIER_APPS = ("Diameter", "Criteria", "Runoff", "Infiltration", "Population", "Title",
                "Sheetindex")


def add_carriers(msp, p0):
    """The project carriers on layer KULDO (the layer and the applications of
    CARRIER_APPS in the drawing), centred on p0: the diameter circles and the
    settings text."""
    for dia, mins, hdmax, price, cons, mh in DIAMETERS:
        circle = msp.add_circle(p0, dia / 20.0, dxfattribs={"layer": "KULDO"})
        circle.set_xdata("Diameter", [(1040, float(v)) for v in
                                      (dia, mins, 3.0, hdmax, 0.013, price, cons, mh, 1.5, 1.2)])
    text = msp.add_text("KULDO", dxfattribs={"layer": "KULDO", "height": 100})
    text.set_placement(p0, align=ezdxf.enums.TextEntityAlignment.MIDDLE)
    for app, items in settings_groups():
        text.set_xdata(app, items)


def main(path):
    rng = random.Random(20240611)
    doc = ezdxf.new("R2000")
    doc.layers.add("SEWER", color=1)
    doc.layers.add("KULDO")
    for app in ("SEWER", "MAA", "PACKAGE") + CARRIER_APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    add_carriers(msp, (X0 + 1100.0, Y0 + 600.0))

    names = {}
    for _, prefix, points in ROUTES:
        for k, p in enumerate(points):
            names.setdefault(p, f"{prefix}{k + 1}")
    number = 0
    for lateral, _, points in ROUTES:
        for k, (a, b) in enumerate(zip(points, points[1:])):
            number += 1
            area = round(rng.uniform(0.8, 2.2) if lateral != "Main" else rng.uniform(0.3, 0.8), 2)
            density = float(rng.randrange(150, 290, 10))
            data = sewer(names[a], names[b], area, density, lateral)
            if lateral == "E" and k == 0:
                data = sewer(names[a], names[b], area, density, lateral, 300.0, 0.008, 0.008, "E")
            line = msp.add_line(pt(*a), pt(*b), dxfattribs={"layer": "SEWER"})
            line.set_xdata("SEWER", data)
            line.set_xdata("MAA", maa(number))
            line.set_xdata("PACKAGE", [(1000, "0")] + [(1000, "0")] * 19)

    block = doc.blocks.new("Endblock")
    block.add_attdef("MhName", (0, 0), dxfattribs={"height": 1, "prompt": "EndPoint"})
    block.add_circle((0, 0), 0.5)
    block.add_circle((0, 0), 1)
    outlet = ROUTES[0][2][-1]
    ref = msp.add_blockref("Endblock", pt(*outlet))
    ref.add_auto_attribs({"MhName": names[outlet]})
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample.dxf")
