#!/usr/bin/python3
"""Writes a town of 502 sewer lines drawn as a designer draws it for KULDO,
with head pipes drawn across other pipes without a manhole: a trunk along
y = 0 from x = 0 to its outlet at x = 760 ("Endblock"), 19 branches of 25
pipes of 20 m running north from its manholes, and 8 head pipes, each drawn
across the three branches east of the manhole it drains into. The head
pipes are drawn first, so that each has a lower number than the three pipes
it crosses. Manhole names on "MH-TEXT" and ground levels on "GELV" at every
manhole; the ground falls 0.8 % toward the outlet and 1 % toward the
trunk."""
import sys

import ezdxf

X0, Y0 = 512000.0, 4307000.0
SPACING = 40   # between the branches (m)
PIPE = 20      # a branch pipe (m)
BRANCHES = 19
PIPES = 25     # pipes of a branch
OUTLET = SPACING * BRANCHES


def ground(x, y):
    return round(90.0 + 0.008 * (OUTLET - x) + 0.01 * y, 2)


# The head pipes: (branch they drain into, row of its manhole). Each starts
# 130 m east and 15 m north of that manhole, crossing the three branches
# between.
CROSSERS = [(0, 3), (2, 8), (4, 13), (6, 18), (8, 5), (10, 10), (12, 15), (14, 20)]


def main(path):
    doc = ezdxf.new("R2000")
    for layer in ("SEWER", "MH-TEXT", "GELV"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    manholes = {}
    lines = []
    for k, (branch, row) in enumerate(CROSSERS):
        head = (SPACING * branch + 130, PIPE * row + 15)
        down = (SPACING * branch, PIPE * row)
        manholes[head] = f"X{k + 1}"
        lines.append((head, down))
    for b in range(BRANCHES):
        x = SPACING * b
        for r in range(PIPES, 0, -1):
            lines.append(((x, PIPE * r), (x, PIPE * (r - 1))))
            manholes[(x, PIPE * r)] = f"B{b + 1}-{r}"
        lines.append(((x, 0), (x + SPACING, 0)))
        manholes[(x, 0)] = f"T{b + 1}"
    manholes[(OUTLET, 0)] = "OUT"
    for a, b in lines:
        msp.add_line((X0 + a[0], Y0 + a[1]), (X0 + b[0], Y0 + b[1]), dxfattribs={"layer": "SEWER"})
    for (x, y), name in manholes.items():
        if name != "OUT":
            msp.add_text(name, dxfattribs={"layer": "MH-TEXT", "height": 2,
                                           "insert": (X0 + x + 0.3, Y0 + y + 0.2)})
        msp.add_text(f"{ground(x, y):.2f}", dxfattribs={"layer": "GELV", "height": 1.5,
                                                        "insert": (X0 + x + 0.05, Y0 + y - 0.05)})
    block = doc.blocks.new("Endblock")
    block.add_attdef("MhName", (0, 0), dxfattribs={"height": 1, "prompt": "EndPoint"})
    block.add_circle((0, 0), 1)
    msp.add_blockref("Endblock", (X0 + OUTLET, Y0)).add_auto_attribs({"MhName": "OUT"})
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1])
