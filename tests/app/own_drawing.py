#!/usr/bin/python3
"""Writes a sewer network drawn as a designer draws it for KULDO, with nothing
prepared: lines on layer "SEWER" in any direction, an "Endblock" insert at the
outlet, manhole names on "MH-TEXT" at the upstream ends, ground levels on
"GELV" at every manhole, two zones drawn with lines on "AREA-DENSITY" and
their densities on "DENSITY".

Options after the path draw it with one of a new user's mistakes:
  --no-density    the east zone without its density text
  --no-level T7   no level text at manhole T7 (where T6-T7 and C4-T7 end and
                  T7-T8 begins)
  --gap           the last line of run D (D3-D4) ending 0.30 m short of the
                  trunk at T8
  --on-line       run D moved 30 m east, its last line ending on the middle
                  of the trunk's line T8-T9
  --comma-level T7    the level text at T7 written with a decimal comma
  --letter-level T7   the level text at T7 written with the letter O for its
                      first 0 after the first figure ("9O.68")
  --two-levels T7     a second level text at T7, 3.00 m higher, drawn last
  --swapped-level T7  the level text at T7 written with its first two figures
                      swapped ("19.68")
  --level-on-names T7 the level text at T7 drawn on MH-TEXT, not on GELV
  --level-off T7      the level text at T7 0.15 m east of it (near enough
                      for the line starting there, not for those ending there)
  --level-centred T7  the level text at T7 centred on it: aligned there, its
                      insertion point off to the lower left
  --two-names T7      a second name text "MH-X" at T7, drawn last
  --name-twice T7     the name text at T7 written "T3", the name of another
                      manhole
  --density-blanks    the east zone's density text written "D2 = 220"
  --density-letter    the east zone's density text written "D2=22O"
  --outlet-at-head    the Endblock at the head of the trunk, T1, instead of
                      at its outlet
  --overlap           the trunk's line T3-T4 drawn a second time over its
                      first 36 m (60 %)
  --unread            run E drawn as one polyline on SEWER, an arc beside it,
                      the level at T7 written as a multiline text
  --sewer-polyline    run E drawn as one polyline on SEWER, and nothing else
  --zone-label        a text "park" on DENSITY in the west zone
  --zone-gap          the line between the zones ending 0.60 m short of the
                      frame's top
  --divider-layer0    the line between the zones on layer 0
  --zone-t            the frame's top and bottom each one line, the line
                      between the zones ending on their middles
  --zone-across       a line on AREA-DENSITY 5 m below the frame's top, from
                      10 m west of the frame to 10 m east of it, crossing its
                      west and east sides and the line between the zones
  --second-density    a second density text "D2=200" in the west zone
  --frame-layer0      the frame's west side on layer 0
  --density-astride   the east zone's density text running over the line
                      between the zones
  --density-outside   a density text "D2=500" outside the frame
  --missing-group     a text "D1=60" in the west zone, none of group 1 in the
                      east zone
  --steep-level T7    the level text at T7 written 100 m higher ("193.68")
  --ten-level T7      the level text at T7 written 10 m higher ("101.68")
  --huge-level T7     the level text at T7 written "1e308", a number no
                      pipe's slope or depth can be computed from
  --short-line        a line of 1.50 m on SEWER at the head of run A
  --long              every run three times as many lines (87 in all)
  --name-off T7       the name text at T7 0.50 m east of it
  --name-centred T7   the name text at T7 rotated 30 degrees and centred on it:
                      aligned there, its insertion point off
  --other-layer       a line of 40 m on layer SEWER-2 from a manhole A0 (with
                      its name and level texts) to the head of run A
  --crossing          a line from a manhole X1 east of run B to the head of
                      run BW, crossing B2-B3 at (240,-165) without a manhole
  --two-pieces        the trunk's line T3-T4 drawn as two pieces that nearly
                      meet at (150,0), 0.02 m apart, no text there
  --millimetres       the whole drawing in millimetres (every size a
                      thousand times, the units header saying millimetres)
  --second-outlet A1  a second Endblock "A1" at manhole A1, the head of run A
  --outlet-twice OUT  a second Endblock at the outlet; with --second-outlet M,
                      --outlet-twice M draws the second outlet at M twice
  --density-negative  the east zone's density text written "D2=-5"
  --frame-open along 0.05   the frame drawn as one open polyline whose last
                      vertex stops 0.05 short of its first along its first
                      side ("across": short of it across that side)
Options that draw ground a correct drawing may have:
  --ridge             the trunk climbs a ridge against the flow: the ground
                      rises 0.125 per m along T4-T5 and T5-T6, then falls
                      0.1 per m to the outlet
  --hill              the town on a hill 60 m high at x = 0: the head pipes
                      T1-T2 and AW1-AW2 on ground falling 0.41 per m
  --bank              the outlet under a bank: its level 2.50 m above T8
  --outlet-on-gelv    the Endblock on layer GELV
  --ground-base 69.37 the ground at the head of the trunk 69.37 (96.00
                      unless given), the town's ground as much lower: with
                      --swapped-level T7, the level 65.05 at T7 is written
                      "56.05", 9.00 m below it
  --mirrored          every text, attribute and block insert written as CAD
                      programs write a mirrored drawing: from below
                      (extrusion 0,0,-1) at (-x, y, -z) of its own plane,
                      standing where it stands, reading backwards"""
import math
import os
import sys

import ezdxf

from scale_drawing import scale

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'fixtures'))
from make_mirrored_dxf import mirror_texts  # noqa: E402

X0, Y0 = 512000.0, 4307000.0


SHAPES = set()
# The ground at the head of the trunk, where x and y are 0 (--ground-base).
BASE = [96.0]


def shape(x):
    """What a ridge or a hill adds to the ground at x."""
    if "--ridge" in SHAPES:
        if x <= 180:
            return 0.0
        if x <= 300:
            return 0.137 * (x - 180)
        return 16.44 - 0.088 * (x - 300)
    if "--hill" in SHAPES:
        return 60 - 0.398 * x if x <= 60 else 36.12 * (480 - x) / 420
    return 0.0


def ground(x, y):
    return round(BASE[0] - 0.012 * x + 0.006 * abs(y) + 0.3 * math.sin(y / 70.0) + shape(x), 2)


def steps(start, end, count):
    (x1, y1), (x2, y2) = start, end
    return [(x1 + (x2 - x1) * k / count, y1 + (y2 - y1) * k / count) for k in range(count + 1)]


# (manhole prefix, points from the head down to where the run joins)
RUNS = [
    ("T", steps((0, 0), (480, 0), 8)),
    ("A", steps((120, 300), (120, 0), 5)),
    ("AW", steps((0, 240), (120, 240), 2)),
    ("B", steps((240, -240), (240, 0), 4)),
    ("BW", steps((180, -180), (240, -180), 1)),
    ("C", steps((360, 240), (360, 0), 4)),
    ("D", steps((420, -180), (420, 0), 3)),
    ("E", steps((60, -120), (60, 0), 2)),
]


GAP = 0.30


def level_text(level, name, options):
    if name == option_value(options, "--huge-level"):
        return "1e308"
    text = f"{level:.2f}"
    if name == option_value(options, "--comma-level"):
        text = text.replace(".", ",")
    if name == option_value(options, "--letter-level"):
        text = text[0] + "O" + text[2:]
    if name == option_value(options, "--swapped-level"):
        text = text[1] + text[0] + text[2:]
    return text


def option_value(options, option):
    return options[options.index(option) + 1] if option in options else None


def main(path, options):
    SHAPES.update(o for o in options if o in ("--ridge", "--hill"))
    if "--ground-base" in options:
        BASE[0] = float(option_value(options, "--ground-base"))
    runs = RUNS
    if "--long" in options:
        runs = [(p, steps(pts[0], pts[-1], 3 * (len(pts) - 1))) for p, pts in RUNS]
    if "--on-line" in options:
        runs = [(p, steps((450, -180), (450, 0), 3)) if p == "D" else (p, pts)
                for p, pts in RUNS]
    doc = ezdxf.new("R2000")
    for layer in ("SEWER", "MH-TEXT", "GELV", "AREA-DENSITY", "DENSITY"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    names = {}
    for prefix, points in runs:
        for k, p in enumerate(points):
            names.setdefault(p, f"{prefix}{k + 1}")
    outlet = runs[0][1][-1]
    names[outlet] = "OUT"
    # Lines drawn apart from the runs: (start, end, layer).
    apart = []
    if "--other-layer" in options:
        doc.layers.add("SEWER-2")
        names[(120, 340)] = "A0"
        apart.append(((120, 340), (120, 300), "SEWER-2"))
    if "--crossing" in options:
        names[(300, -150)] = "X1"
        apart.append(((300, -150), (180, -180), "SEWER"))
    drawn = 0
    for prefix, points in runs:
        if prefix == "D" and "--gap" in options:
            (x, y) = points[-1]
            points = points[:-1] + [(x, y - GAP)]
        if prefix == "E" and ("--unread" in options or "--sewer-polyline" in options):
            msp.add_lwpolyline([(X0 + x, Y0 + y) for x, y in points], dxfattribs={"layer": "SEWER"})
            if "--unread" in options:
                msp.add_arc((X0 + 30, Y0 - 60), 10, 0, 90, dxfattribs={"layer": "SEWER"})
            continue
        for a, b in zip(points, points[1:]):
            drawn += 1
            # every third line drawn against the flow
            start, end = (b, a) if drawn % 3 == 0 else (a, b)
            if "--two-pieces" in options and {a, b} == {(120, 0), (180, 0)}:
                apart += [((120, 0), (150, 0), "SEWER"), ((150.02, 0), (180, 0), "SEWER")]
                continue
            msp.add_line((X0 + start[0], Y0 + start[1]), (X0 + end[0], Y0 + end[1]),
                         dxfattribs={"layer": "SEWER"})
    for start, end, layer in apart:
        msp.add_line((X0 + start[0], Y0 + start[1]), (X0 + end[0], Y0 + end[1]),
                     dxfattribs={"layer": layer})
    if "--short-line" in options:
        msp.add_line((X0 + 120, Y0 + 300), (X0 + 120, Y0 + 301.5), dxfattribs={"layer": "SEWER"})
    if "--overlap" in options:
        msp.add_line((X0 + 120, Y0), (X0 + 156, Y0), dxfattribs={"layer": "SEWER"})
    bare = option_value(options, "--no-level")
    for p, name in names.items():
        x, y = X0 + p[0], Y0 + p[1]
        if name == option_value(options, "--name-centred"):
            # "T7" 2.4 wide and 2 high, turned 30 degrees about its middle
            turn = math.radians(30)
            dx, dy = 1.2, 1.0
            msp.add_text(name, dxfattribs={
                "layer": "MH-TEXT", "height": 2, "rotation": 30, "halign": 1, "valign": 2,
                "insert": (x - dx * math.cos(turn) + dy * math.sin(turn),
                           y - dx * math.sin(turn) - dy * math.cos(turn)),
                "align_point": (x, y)})
        elif name != "OUT":
            drawn_name = "T3" if name == option_value(options, "--name-twice") else name
            off = 0.5 if name == option_value(options, "--name-off") else 0.3
            msp.add_text(drawn_name, dxfattribs={"layer": "MH-TEXT", "height": 2,
                                                 "insert": (x + off, y + 0.2)})
        if name == option_value(options, "--two-names"):
            msp.add_text("MH-X", dxfattribs={"layer": "MH-TEXT", "height": 2,
                                             "insert": (x + 0.2, y - 0.2)})
        if name == "T7" and "--unread" in options:
            msp.add_mtext(f"{ground(*p):.2f}", dxfattribs={"layer": "GELV", "char_height": 1.5,
                                                            "insert": (x + 0.05, y - 0.05)})
        elif name == option_value(options, "--level-off"):
            msp.add_text(level_text(ground(*p), name, options),
                         dxfattribs={"layer": "GELV", "height": 1.5, "insert": (x + 0.15, y)})
        elif name == option_value(options, "--level-centred"):
            msp.add_text(level_text(ground(*p), name, options),
                         dxfattribs={"layer": "GELV", "height": 1.5, "halign": 1, "valign": 2,
                                     "insert": (x - 2.4, y - 0.75), "align_point": (x, y)})
        elif name != bare:
            level = ground(*p) + (100 if name == option_value(options, "--steep-level") else 0)
            level += 10 if name == option_value(options, "--ten-level") else 0
            if name == "OUT" and "--bank" in options:
                level = ground(420, 0) + 2.5
            layer = "MH-TEXT" if name == option_value(options, "--level-on-names") else "GELV"
            msp.add_text(level_text(level, name, options),
                         dxfattribs={"layer": layer, "height": 1.5,
                                     "insert": (x + 0.05, y - 0.05)})
        if name == option_value(options, "--two-levels"):
            msp.add_text(f"{ground(*p) + 3:.2f}", dxfattribs={"layer": "GELV", "height": 1.5,
                                                               "insert": (x - 0.05, y + 0.05)})
    block = doc.blocks.new("Endblock")
    block.add_attdef("MhName", (0, 0), dxfattribs={"height": 1, "prompt": "EndPoint"})
    block.add_circle((0, 0), 0.5)
    block.add_circle((0, 0), 1)
    if "--outlet-at-head" in options:
        outlet = runs[0][1][0]
    layer = "GELV" if "--outlet-on-gelv" in options else "0"
    ref = msp.add_blockref("Endblock", (X0 + outlet[0], Y0 + outlet[1]), dxfattribs={"layer": layer})
    ref.add_auto_attribs({"MhName": "OUT"})
    second = option_value(options, "--second-outlet")
    if second:
        at = next(p for p, name in names.items() if name == second)
        msp.add_blockref("Endblock", (X0 + at[0], Y0 + at[1])).add_auto_attribs({"MhName": second})
    twice = option_value(options, "--outlet-twice")
    if twice:
        at = outlet if twice == "OUT" else next(p for p, name in names.items() if name == twice)
        msp.add_blockref("Endblock", (X0 + at[0], Y0 + at[1])).add_auto_attribs({"MhName": twice})
    # Two zones: west and east of x = 200, inside a frame round the network.
    corners = [(-60, -300), (200, -300), (540, -300), (540, 360), (200, 360), (-60, 360)]
    if "--zone-t" in options:
        corners = [(-60, -300), (540, -300), (540, 360), (-60, 360)]
    if "--frame-open" in options:
        along = options[options.index("--frame-open") + 1] == "along"
        gap = float(options[options.index("--frame-open") + 2])
        last = (corners[0][0] + gap, corners[0][1]) if along else (corners[0][0],
                                                                   corners[0][1] + gap)
        msp.add_lwpolyline([(X0 + x, Y0 + y) for x, y in corners + [last]],
                           dxfattribs={"layer": "AREA-DENSITY"})
        corners = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        west_side = a[0] == b[0] == -60
        layer = "0" if west_side and "--frame-layer0" in options else "AREA-DENSITY"
        msp.add_line((X0 + a[0], Y0 + a[1]), (X0 + b[0], Y0 + b[1]), dxfattribs={"layer": layer})
    if "--zone-across" in options:
        msp.add_line((X0 - 70, Y0 + 355), (X0 + 550, Y0 + 355),
                     dxfattribs={"layer": "AREA-DENSITY"})
    top = 360 - (0.6 if "--zone-gap" in options else 0)
    msp.add_line((X0 + 200, Y0 - 300), (X0 + 200, Y0 + top),
                 dxfattribs={"layer": "0" if "--divider-layer0" in options else "AREA-DENSITY"})
    msp.add_text("D2=150", dxfattribs={"layer": "DENSITY", "height": 5,
                                      "insert": (X0 + 20, Y0 + 330)})
    extra = {"--second-density": ("D2=200", 20, 300), "--density-outside": ("D2=500", 600, 0),
             "--missing-group": ("D1=60", 20, 300)}
    for option, (text, x, y) in extra.items():
        if option in options:
            msp.add_text(text, dxfattribs={"layer": "DENSITY", "height": 5,
                                          "insert": (X0 + x, Y0 + y)})
    if "--zone-label" in options:
        msp.add_text("park", dxfattribs={"layer": "DENSITY", "height": 5,
                                        "insert": (X0 + 20, Y0 + 300)})
    if "--no-density" not in options:
        east = ("D2 = 220" if "--density-blanks" in options
                else "D2=22O" if "--density-letter" in options
                else "D2=-5" if "--density-negative" in options else "D2=220")
        east_x = 190 if "--density-astride" in options else 300
        msp.add_text(east, dxfattribs={"layer": "DENSITY", "height": 5,
                                      "insert": (X0 + east_x, Y0 + 330)})
    if "--mirrored" in options:
        mirror_texts(msp)
    if "--millimetres" in options:
        scale(doc, 1000)
        doc.header["$INSUNITS"] = 4
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
