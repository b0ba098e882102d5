#!/usr/bin/env python3
"""Writes sample.dxf: a small sewer network as it stands after the network has
been defined in the drawing.

Lines on layer "SEWER" run from upstream to downstream; the z of each end
point is the ground level there. A main line of six pipes falls to the outlet
in the east; two laterals of three pipes and one of two pipes join it. Each
line carries its line data ("SEWER": manhole names, own area and population
density, lateral name), its network address ("MAA": its number) and its
package ("PACKAGE" "0"). Coordinates are projected metres, as survey
drawings use them. Open it, click "Start", then "Get Data".
"""
import sys

import ezdxf

X0, Y0 = 3512000.0, 5406000.0


def ground(x, y):
    # ground falling gently to the east and a little to the south
    return round(120.0 - 0.012 * (x - X0) - 0.004 * (y - Y0), 2)


def pt(x, y):
    return (X0 + x, Y0 + y, ground(X0 + x, Y0 + y))


def sewer(from_, to, area, density, lateral):
    return [(1000, from_), (1000, to), (1040, 0.0), (1040, area), (1040, 0.0),
            (1040, density), (1040, 0.0), (1000, lateral), (1040, 0.0), (1040, 0.0),
            (1040, 0.0), (1040, 0.0), (1040, 3.0), (1040, 0.0), (1000, "")]


def maa(number):
    return [(1040, float(number)), (1040, 0.0), (1040, 0.0), (1040, 0.0), (1040, 0.0),
            (1040, 0.0), (1040, 0.0), (1000, ""), (1040, float(number)), (1000, "0")]


def main(path):
    doc = ezdxf.new("R2000")
    doc.layers.add("SEWER", color=1)
    for app in ("SEWER", "MAA", "PACKAGE"):
        doc.appids.add(app)
    msp = doc.modelspace()
    routes = [
        ("Main", "M", [(0, 300), (60, 298), (120, 296), (180, 290), (240, 285), (300, 282),
                       (360, 280)]),
        ("North", "N", [(60, 420), (60, 380), (60, 340), (60, 298)]),
        ("South", "S", [(180, 180), (180, 220), (180, 255), (180, 290)]),
        ("East", "E", [(300, 400), (300, 340), (300, 282)]),
    ]
    names = {}
    for _, prefix, points in routes:
        for k, p in enumerate(points):
            names.setdefault(p, f"{prefix}{k + 1}")
    number = 0
    for lateral, _, points in routes:
        for a, b in zip(points, points[1:]):
            number += 1
            line = msp.add_line(pt(*a), pt(*b), dxfattribs={"layer": "SEWER"})
            line.set_xdata("SEWER", sewer(names[a], names[b], 0.8, 120.0, lateral))
            line.set_xdata("MAA", maa(number))
            line.set_xdata("PACKAGE", [(1000, "0")] + [(1000, "0")] * 19)
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample.dxf")
