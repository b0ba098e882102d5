#!/usr/bin/env python3
"""Writes sample.dxf: a small sewer network drawn as a user draws one.

Lines on layer "SEWER" run from upstream to downstream; the z of each end
point is the ground level there. A main line of six pipes falls to the outlet
in the east; two laterals of three pipes and one of two pipes join it.
Coordinates are projected metres, as survey drawings use them.
"""
import sys

import ezdxf

X0, Y0 = 3512000.0, 5406000.0


def ground(x, y):
    # ground falling gently to the east and a little to the south
    return round(120.0 - 0.012 * (x - X0) - 0.004 * (y - Y0), 2)


def pt(x, y):
    return (X0 + x, Y0 + y, ground(X0 + x, Y0 + y))


def main(path):
    doc = ezdxf.new("R2000")
    doc.layers.add("SEWER", color=1)
    msp = doc.modelspace()
    main_line = [(0, 300), (60, 298), (120, 296), (180, 290), (240, 285), (300, 282), (360, 280)]
    laterals = [
        [(60, 420), (60, 380), (60, 340), (60, 298)],
        [(180, 180), (180, 220), (180, 255), (180, 290)],
        [(300, 400), (300, 340), (300, 282)],
    ]
    for route in [main_line] + laterals:
        for (xa, ya), (xb, yb) in zip(route, route[1:]):
            msp.add_line(pt(xa, ya), pt(xb, yb), dxfattribs={"layer": "SEWER"})
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample.dxf")
