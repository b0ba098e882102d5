#!/usr/bin/python3
"""Reads profile sheets as a contractor reads them, with python3-ezdxf: a
profile DXF file (its entities) or a saved drawing (the paper space of a
layout), beside the stations the test wrote while the sheets were drawn.

Usage: check_readable.py FILE STATIONS [LAYOUT]
       check_readable.py --list LIST   (LIST: one "FILE STATIONS [LAYOUT]" a line)
STATIONS holds "ground LAYER" (the layer of the ground line), "row LOW HIGH
KIND NAME" for each row of the data table (its lower and upper line from the
band's foot in level units, KIND "manhole" for a row of the manholes' values
or "span" for one of the pipes'; none: a profile without the table), and one
line per drawn pipe: "station ox oy
base top bottom x xto grup dir txth", the origin the sheet was drawn at
(paper mm), the band's foot, top and the table's foot (level units of 10 mm),
the x of the pipe's upstream and downstream manholes, its upstream ground
level, its drawing direction (2: right to left) and the profile's text height.
Where the test gives them, "value ox oy base manhole X - TEXT" and "value ox
oy base span X1 X2 TEXT" name a text the manhole at X, or the pipe from X1 to
X2, may show (x from the origin), "drop ox oy base X TEXT" the drop of
the manhole at X, and "need ox oy base manhole X ROW TEXT" and "need ox oy
base span X1 X2 ROW TEXT" a value the row named ROW must show there.
A text is a TEXT entity or a block's attribute with a value.

Checks, one line per problem (at most 40), else "ok":
- every layer an entity names is in the LAYER table;
- level labels (whole numbers beside a station in its band: 22 mm left of
  it, 12 mm right of it right to left, or after a break over the pipe that
  starts there) stand 0 to 3.5 mm above the band line of their level; the
  level of a line comes from the ground line drawn at the station and the
  pipe's ground level;
- the ground line of every pipe, where it starts, read on the scale before
  it (the last with numbers in the drawing direction), stands at the
  pipe's ground level within 0.05 m, or its strip's note counts the
  "level scales" left out, one for each break whose pipes read off;
- no two texts say the same at one point in one height;
- no two texts overlap (boxes of their height and as long as they read),
  apart from the texts of one data-table cell (one row, one manhole);
- no text in the row-label column but the row labels (the first manhole's
  cells reach 6 mm into it);
- the key plan (its frame around the "x= y=" label, which has two decimals)
  lies clear of every band with its level numbers and the texts over it,
  and of every data table with its row-label column;
- the slope and diameter labels along a pipe (in its span, in its band)
  and the level numbers of every scale cross none of the sloping lines
  there: the ground, the pipe's crown and invert, connection lines.
With values given:
- every text in a row of the data table stands inside its row, wholly in
  one manhole's column (half way to the manholes beside it; 6 mm beyond
  the first and the last) or one pipe's span, and is a value of that
  manhole or pipe: no value stands in another manhole's column;
- every drop stands in the drop row in its manhole's column, unless the
  manhole stands less than 4 mm after the one before it (its column has no
  room for a text);
- no line of the profile runs through the table (or through the labels
  under a band without one): none sloping, no wall beside a manhole.
With values needed:
- every value needed stands in its row and in its manhole's column or its
  pipe's span, or a key "(n)" stands there and the note under the table
  reads the key and the value; what a strip leaves out is what the note
  under its table ("values left out at this scale: see the listing", the
  counts by row under it) counts, and a note counts nothing where nothing
  is left out.
In the profile without the data table:
- every manhole's ground level label ("G.E. 123.45") stands just before its
  manhole (after it, right to left), or the note under its strip counts it
  among the "ground levels" left out, as many as the strip leaves out.
Prints "levels N", "texts N", "in notes N" (the values found in notes),
"left out in FILE: COUNTS" for each file (the
values of the table it leaves out by row and the ground levels, as the
notes count them) and "left
out N, COUNTS" for all before the verdict.
"""
import math
import os
import re
import sys
from collections import defaultdict

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from text_length import text_length  # noqa: E402

LIFT = 3.5       # mm a level label may stand above its line
COLUMN = 80      # mm, the row-label column
CELL = 6         # mm: texts of one cell lie this close to their manhole


def chars(text):
    text = re.sub(r'%%[cCdDpP]', 'o', text)
    return len(text.rstrip())


def box(e):
    """The corners of a text's box: its height across, its length along."""
    h = e.dxf.height
    a = math.radians(e.dxf.get('rotation', 0))
    w = text_length(e.dxf.text, h)
    x, y = e.dxf.insert.x, e.dxf.insert.y
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    return [(x, y), (x + w * ux, y + w * uy), (x + w * ux + h * vx, y + w * uy + h * vy),
            (x + h * vx, y + h * vy)]


def bounds(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def overlap(p, q):
    """Whether two convex quadrilaterals overlap (separating axes)."""
    for poly in (p, q):
        for i in range(4):
            ax, ay = poly[i]
            bx, by = poly[(i + 1) % 4]
            nx, ny = ay - by, bx - ax
            a = [nx * x + ny * y for x, y in p]
            b = [nx * x + ny * y for x, y in q]
            if max(a) <= min(b) + 1e-6 or max(b) <= min(a) + 1e-6:
                return False
    return True


OPEN = 6          # mm a column reaches beyond the first and the last manhole
ROOM = 4          # mm after the manhole before it a drop needs
EDGE = 0.01       # mm a text may reach over its row or column
SAME = 0.01       # mm between the ends of two pipes at one manhole


class Band:
    def __init__(self, ox, oy, base, top, bottom, direction, txth):
        self.ox, self.oy = ox, oy
        self.txth = txth
        self.y1, self.y2 = oy + 10 * bottom, oy + 10 * top
        self.base = oy + 10 * base
        self.dir = direction
        self.stations = []  # (x, xto, grup) in file units
        self.values = defaultdict(set)  # ('manhole', x) or ('span', x1, x2): texts
        self.drops = {}  # x: the drop text
        self.needs = set()  # ('manhole', x, x, row, text) or ('span', x1, x2, row, text)

    def manholes(self):
        """The manholes' x, one for the ends of two pipes that meet (they
        may differ in the last digits a file writes)."""
        out = []
        for x in sorted(x for s in self.stations for x in s[:2]):
            if not out or x - out[-1] > SAME:
                out.append(x)
        return out

    def values_at(self, m):
        """The texts the manhole at m may show, its drop among them."""
        out = set()
        for key, texts in self.values.items():
            if key[0] == 'manhole' and abs(key[1] - m) <= SAME:
                out |= texts
        return out | {d for x, d in self.drops.items() if abs(x - m) <= SAME}

    def drop_at(self, m):
        return next((d for x, d in self.drops.items() if abs(x - m) <= SAME), None)

    def column(self, x1, x2):
        """The manhole whose column holds x1 .. x2 wholly, or None."""
        ms = self.manholes()
        for i, m in enumerate(ms):
            lo = (ms[i - 1] + m) / 2 if i > 0 else m - OPEN
            hi = (m + ms[i + 1]) / 2 if i + 1 < len(ms) else m + OPEN
            if lo - EDGE <= x1 and x2 <= hi + EDGE:
                return m
        return None

    def span(self, x1, x2):
        """The pipe whose span holds x1 .. x2 wholly, or None."""
        for a, b, _ in self.stations:
            lo, hi = min(a, b), max(a, b)
            if lo - EDGE <= x1 and x2 <= hi + EDGE:
                return lo, hi
        return None

    def span_values(self, lo, hi):
        out = set()
        for key, texts in self.values.items():
            if key[0] == 'span' and abs(key[1] - lo) <= SAME and abs(key[2] - hi) <= SAME:
                out |= texts
        return out

    def xspan(self):
        xs = [s[0] for s in self.stations] + [s[1] for s in self.stations]
        first = max(xs) if self.dir == 2 else min(xs)
        label = (first, first + COLUMN) if self.dir == 2 else (first - COLUMN, first)
        return min(xs + list(label)), max(xs + list(label)), label

    def boxes(self):
        """What the strip covers: the band with its level numbers (30 mm
        before the first manhole, or after it right to left) and the texts
        over it, and the data table with the row-label column."""
        xs = [s[0] for s in self.stations] + [s[1] for s in self.stations]
        lo, hi = min(xs) - 20, max(xs) + 20
        if self.dir == 2:
            band = (lo, self.base, max(xs) + 30, self.y2 + 50)
            table = (lo, self.y1, max(xs) + COLUMN, self.base)
        else:
            band = (min(xs) - 30, self.base, hi, self.y2 + 50)
            table = (min(xs) - COLUMN, self.y1, hi, self.base)
        return band, table


class Rows:
    """The rows of the data table: their names, and their lines from the
    band's foot (level units) with the kind of values they hold."""

    def __init__(self):
        self.names = set()
        self.bands = []  # (low, high, kind, name)

    def __bool__(self):
        return bool(self.names)

    def __contains__(self, name):
        return name in self.names

    def at(self, band, y):
        """The row whose lines hold y (file units) under `band`, or None."""
        for low, high, kind, name in self.bands:
            if band.base + 10 * low <= y <= band.base + 10 * high:
                return band.base + 10 * low, band.base + 10 * high, kind, name
        return None


def read(path, stations, layout):
    ground, rows, bands = None, Rows(), {}

    def band_of(w):
        return bands.get((round(float(w[1]), 3), round(float(w[2]), 3), round(float(w[3]), 3)))

    for line in open(stations):
        w = line.split()
        if not w:
            continue
        if w[0] == 'ground':
            ground = w[1]
        elif w[0] == 'row':
            low, high, kind, name = line.split(None, 4)[1:]
            rows.names.add(name.strip())
            rows.bands.append((float(low), float(high), kind, name.strip()))
        elif w[0] == 'station':
            ox, oy, base, top, bottom, x, xto, grup, d, txth = map(float, w[1:])
            key = (round(ox, 3), round(oy, 3), round(base, 3))
            band = bands.setdefault(key, Band(ox, oy, base, top, bottom, d, txth))
            band.stations.append((ox + x, ox + xto, grup))
        elif w[0] == 'value':
            band = band_of(w)
            text = line.rstrip('\n').split(' ', 7)[7]
            if band and w[4] == 'manhole':
                band.values[('manhole', round(band.ox + float(w[5]), 3))].add(text.strip())
            elif band:
                a, b = band.ox + float(w[5]), band.ox + float(w[6])
                band.values[('span', round(min(a, b), 3), round(max(a, b), 3))].add(text.strip())
        elif w[0] == 'need':
            band = band_of(w)
            if band and w[4] == 'manhole':
                x = round(band.ox + float(w[5]), 3)
                row, text = line.rstrip('\n').split(' ', 7)[6:8]
                band.needs.add(('manhole', x, x, row, text.strip()))
            elif band:
                a, b = band.ox + float(w[5]), band.ox + float(w[6])
                row, text = line.rstrip('\n').split(' ', 8)[7:9]
                band.needs.add(('span', round(min(a, b), 3), round(max(a, b), 3), row,
                                   text.strip()))
        elif w[0] == 'drop':
            band = band_of(w)
            if band:
                band.drops[round(band.ox + float(w[4]), 3)] = w[5]
    doc = ezdxf.readfile(path)
    space = doc.modelspace() if layout is None else doc.layouts.get(layout)
    return doc, space, ground, rows, list(bands.values())


def texts_of(space):
    """The TEXT entities and the attributes with a value of the block
    references of the space."""
    out = list(space.query('TEXT'))
    for e in space.query('INSERT'):
        out += [a for a in e.attribs if a.dxf.text.strip()]
    return out


def layer_problems(doc):
    names = {l.dxf.name.upper() for l in doc.layers}
    used = set()
    for layout in doc.layouts_and_blocks():
        for e in layout:
            used.add(e.dxf.layer)
            if e.dxftype() == 'INSERT':
                for a in e.attribs:
                    used.add(a.dxf.layer)
    return ['layer %s used, not in the LAYER table' % n for n in sorted(used)
            if n.upper() not in names]


def band_of(bands, x, y):
    for b in bands:
        lo, hi, _ = b.xspan()
        if lo - 40 <= x <= hi + 40 and b.y1 - 5 <= y <= b.y2 + 50:
            yield b


def by_key(items, key):
    """Items in buckets of `key` (whole numbers), for look-ups near a value."""
    buckets = defaultdict(list)
    for item in items:
        buckets[key(item)].append(item)
    return buckets


def nearby(buckets, k):
    return buckets.get(k - 1, []) + buckets.get(k, []) + buckets.get(k + 1, [])


def on_line(y):
    """How far from a line a point may read and lie on it: 0.05 mm, or the
    rounding of a number the file writes in single precision (seven digits:
    a tenth of a mm beyond 100 m)."""
    return max(0.05, 1e-7 * abs(y))


BESIDE = 1.5  # mm from a break's station to a number of its scale beside it


def label_station(t, b):
    """The station of the scale a level number of band `b` belongs to: its
    numbers stand 22 mm and half their length (at the profile's text height)
    left of it, or 12 mm right of it when the profile runs right to left;
    those of a scale after a break may stand beside the station instead,
    over the pipe that starts there, at least 1.5 mm from it."""
    text, x = t.dxf.text.strip(), t.dxf.insert.x
    want = x - 12 if b.dir == 2 else x + 22 + len(text) * b.txth / 2
    near = [s for s in b.stations if abs(s[0] - want) < 0.5]
    if near:
        return min(near, key=lambda s: abs(s[0] - want))
    x1, x2 = x, x + text_length(text, t.dxf.height)
    over = [s for s in b.stations if min(s[0], s[1]) <= x1 and x2 <= max(s[0], s[1])
            and (x1 - s[0] >= BESIDE - 0.01 if b.dir != 2 else s[0] - x2 >= BESIDE - 0.01)]
    return over[0] if over else None


def ground_at(grounds, b, station):
    """The y of the ground line where the pipe `station` of band `b` starts:
    the line of the ground's colour from its station to its far manhole
    falling as far as the ground does there, not a band or connection line
    of its colour beside it."""
    sx, sxto, grup = station
    side = -1 if b.dir == 2 else 1
    start = [(p, q) for p, q in nearby(grounds, math.floor(sx))
             if abs(p.x - sx) < 0.02 and (q.x - p.x) * side > 0
             and b.base - 60 <= p.y <= b.y2 + 60]
    if not start:
        return None
    after = [g for x, _, g in b.stations if abs(x - sxto) <= SAME]
    fall = 10 * (after[0] - grup) if after else None
    # the ground of the pipe before ends where this one's starts
    arriving = [p.y for p, q in nearby(grounds, math.floor(sx))
                if abs(p.x - sx) < 0.02 and (q.x - p.x) * side < 0]
    return min(start, key=lambda e: (round(abs(e[0].x - sx), 2), round(abs(e[1].x - sxto), 1),
                                      0 if fall is None else abs(e[1].y - e[0].y - fall),
                                      min((abs(e[0].y - y) for y in arriving), default=0)))[0].y


def level_problems(texts, lines, bands, ground):
    # the ground lines by the x of either end, the level lines by their y
    grounds = by_key([(p, q) for l in lines if l.dxf.layer == ground
                      for p, q in ((l.dxf.start, l.dxf.end), (l.dxf.end, l.dxf.start))],
                     lambda e: math.floor(e[0].x))
    levels = by_key([l for l in lines if abs(l.dxf.start.y - l.dxf.end.y) < 1e-6
                     and abs(l.dxf.start.x - l.dxf.end.x) > 1],
                    lambda l: math.floor(l.dxf.start.y))
    problems, count = [], 0
    for t in texts:
        if not re.fullmatch(r'-?\d+', t.dxf.text.strip()):
            continue
        x, y = t.dxf.insert.x, t.dxf.insert.y
        for b in bands:
            if not b.base - 1 <= y <= b.y2 + 1:
                continue
            station = label_station(t, b)
            if station is None:
                continue
            sx, sxto, grup = station
            gy = ground_at(grounds, b, station)
            if gy is None:
                problems.append('no ground line at the station %.2f of label %s' %
                                (sx, t.dxf.text))
                break
            level = int(t.dxf.text)
            line_y = gy + 10 * (level - grup)
            count += 1
            lift = y - line_y
            if not -1e-6 <= lift <= LIFT + 1e-6:
                problems.append('level label %s at (%.2f, %.2f) stands %.2f mm above its line'
                                % (t.dxf.text, x, y, lift))
            elif not any(abs(l.dxf.start.y - line_y) < on_line(line_y)
                         and min(l.dxf.start.x, l.dxf.end.x) - 1 <= sx
                         <= max(l.dxf.start.x, l.dxf.end.x) + 1
                         for l in nearby(levels, math.floor(line_y))):
                problems.append('level label %s at (%.2f, %.2f): no band line at %.2f'
                                % (t.dxf.text, x, y, line_y))
            break
    return count, problems


def scales_of(texts, b):
    """The level scales of band `b`: (station x, level, y of its line) of
    each level number, by the station it stands at."""
    out = []
    for t in texts:
        if not re.fullmatch(r'-?\d+', t.dxf.text.strip()):
            continue
        y = t.dxf.insert.y
        if not b.base - 1 <= y <= b.y2 + 1:
            continue
        station = label_station(t, b)
        if station is not None:
            out.append((station[0], int(t.dxf.text), y - 2))
    return out


SCALE_KIND = 'level scales'  # what a note counts a break's scale left out as


def ground_problems(texts, lines, bands, ground):
    """Each pipe's ground where it starts, read on the level scale a reader
    reads it against (the last one with numbers before it in the drawing
    direction), against its ground level: within 0.05 m. A ground read off
    is one of a break whose scale the sheet left out: the pipes after that
    break read one offset on the scale before it; the strip's note must
    count as many "level scales" as there are such offsets. Returns the
    problems and the level scales left out."""
    grounds = by_key([(p, q) for l in lines if l.dxf.layer == ground
                      for p, q in ((l.dxf.start, l.dxf.end), (l.dxf.end, l.dxf.start))],
                     lambda e: math.floor(e[0].x))
    problems, left = [], 0
    for b in bands:
        scales = scales_of(texts, b)
        side = -1 if b.dir == 2 else 1
        off, reads = set(), []
        for sx, sxto, grup in b.stations:
            before = [s for s in scales if (sx - s[0]) * side >= -SAME]
            if not before:
                continue
            at = max(s[0] * side for s in before) * side
            _, level, line_y = next(s for s in before if abs(s[0] - at) <= SAME)
            gy = ground_at(grounds, b, (sx, sxto, grup))
            if gy is None:
                continue
            read_level = level + (gy - line_y) / 10
            if abs(read_level - grup) > 0.05:
                off.add((round(at, 2), round(read_level - grup, 1)))
                reads.append('the ground %.2f at %.2f (%.2f) reads %.2f on the scale at %.2f'
                             % (grup, sx, b.base, read_level, at))
        noted = left_out_note(texts, b)[0].get(SCALE_KIND, 0)
        left += noted
        if len(off) != noted:
            problems += reads
            problems.append('the strip at %.2f reads the grounds of %d breaks off their scales, '
                            'its note counts %d level scales' % (b.base, len(off), noted))
    return problems, left


def same_cell(s, t, bands):
    """Two texts of one data-table cell: in one table row band, at one manhole."""
    for b in bands:
        if not (b.y1 - 1 <= s.dxf.insert.y <= b.base and b.y1 - 1 <= t.dxf.insert.y <= b.base):
            continue
        for x, xto, _ in b.stations:
            for m in (x, xto):
                if abs(s.dxf.insert.x - m) <= CELL and abs(t.dxf.insert.x - m) <= CELL \
                        and abs(s.dxf.insert.y - t.dxf.insert.y) < 1:
                    return True
    return False


def text_problems(texts, bands, rows):
    problems = []
    seen = {}
    for t in texts:
        key = (t.dxf.text, round(t.dxf.insert.x, 2), round(t.dxf.insert.y, 2),
               round(t.dxf.height, 3))
        if key in seen:
            problems.append('text %r twice at (%.2f, %.2f), height %g' % key)
        seen[key] = t
    boxes = [(t, box(t)) for t in texts if chars(t.dxf.text) > 0]
    grid = defaultdict(list)
    cell = 20.0
    for i, (t, b) in enumerate(boxes):
        x1, y1, x2, y2 = bounds(b)
        for gx in range(int(math.floor(x1 / cell)), int(math.floor(x2 / cell)) + 1):
            for gy in range(int(math.floor(y1 / cell)), int(math.floor(y2 / cell)) + 1):
                grid[(gx, gy)].append(i)
    pairs = set()
    for members in grid.values():
        for a in range(len(members)):
            for c in range(a + 1, len(members)):
                i, j = members[a], members[c]
                if (i, j) in pairs:
                    continue
                pairs.add((i, j))
                s, p = boxes[i]
                t, q = boxes[j]
                if overlap(p, q) and not same_cell(s, t, bands):
                    problems.append('texts %r at (%.2f, %.2f) and %r at (%.2f, %.2f) overlap' % (
                        s.dxf.text, s.dxf.insert.x, s.dxf.insert.y,
                        t.dxf.text, t.dxf.insert.x, t.dxf.insert.y))
    for b in bands if rows else []:
        _, _, (c1, c2) = b.xspan()
        for t in texts:
            x, y = t.dxf.insert.x, t.dxf.insert.y
            x1, _, x2, _ = bounds(box(t))
            if x1 < c2 - CELL and x2 > c1 and b.y1 - 1 <= y < b.base \
                    and t.dxf.text.strip() not in rows:
                problems.append('text %r at (%.2f, %.2f) in the row-label column' %
                                (t.dxf.text, x, y))
    return problems


def keyplan_problems(texts, lines, bands):
    problems = []
    labels = [t for t in texts if t.dxf.text.startswith('x=')]
    # the lines by the x of either end
    ends = by_key([(l, p, q) for l in lines
                   for p, q in ((l.dxf.start, l.dxf.end), (l.dxf.end, l.dxf.start))],
                  lambda e: math.floor(e[1].x))
    for t in labels:
        if not re.fullmatch(r'x=-?\d+\.\d\d  y=-?\d+\.\d\d', t.dxf.text):
            problems.append('key-plan label %r' % t.dxf.text)
        x, y = t.dxf.insert.x, t.dxf.insert.y - 20
        at = [(l, p, q) for l, p, q in nearby(ends, math.floor(x))
              if abs(p.x - x) < 0.01 and abs(p.y - y) < 0.01]
        right = [l for l, p, q in at if abs(q.y - y) < 0.01 and q.x > p.x]
        up = [l for l, p, q in at if abs(q.x - x) < 0.01 and q.y > p.y]
        if not right or not up:
            problems.append('no key-plan frame under %r' % t.dxf.text)
            continue
        x2 = max(max(l.dxf.start.x, l.dxf.end.x) for l in right)
        y2 = max(max(l.dxf.start.y, l.dxf.end.y) for l in up)
        for b in bands:
            for (lo, low, hi, high) in b.boxes():
                if x < hi and x2 > lo and y < high and y2 > low:
                    problems.append('key plan (%.1f, %.1f)-(%.1f, %.1f) over the strip at %.1f'
                                    % (x, y, x2, y2, b.base))
    return problems


def crosses(quad, a, b):
    """Whether the segment from a to b runs into the convex quadrilateral."""
    seg = [a, b]
    axes = []
    for i in range(4):
        (x1, y1), (x2, y2) = quad[i], quad[(i + 1) % 4]
        axes.append((y1 - y2, x2 - x1))
    axes.append((a[1] - b[1], b[0] - a[0]))
    for nx, ny in axes:
        q = [nx * x + ny * y for x, y in quad]
        s = [nx * x + ny * y for x, y in seg]
        if max(q) <= min(s) + 1e-6 or max(s) <= min(q) + 1e-6:
            return False
    return True


PIPE_LABEL = re.compile(r'%%[cC]\d+|.*(o/oo|%o)')


def sloping_lines(lines):
    """The sloping lines of a drawing (ground, crowns and inverts, connection
    lines) by the x of their left ends, 20 mm a bucket."""
    return by_key([l for l in lines if abs(l.dxf.start.y - l.dxf.end.y) > 1e-6
                   and abs(l.dxf.start.x - l.dxf.end.x) > 0.01],
                  lambda l: math.floor(min(l.dxf.start.x, l.dxf.end.x) / 20))


def crossed_line(q, sloping):
    """The first sloping line that runs into the text box q, or None."""
    x1, _, x2, _ = bounds(q)
    for k in range(math.floor(x1 / 20) - 50, math.floor(x2 / 20) + 1):
        for l in sloping.get(k, []):
            a = (l.dxf.start.x, l.dxf.start.y)
            b = (l.dxf.end.x, l.dxf.end.y)
            if max(a[0], b[0]) < x1 or min(a[0], b[0]) > x2:
                continue
            if crosses(q, a, b):
                return a, b
    return None


def label_problems(texts, lines, bands):
    sloping = sloping_lines(lines)
    problems = []
    for t in texts:
        # along a pipe: turned as the pipe, never upright as a connection's
        upright = abs(t.dxf.get('rotation', 0) % 180 - 90) < 1e-3
        if upright or not PIPE_LABEL.fullmatch(t.dxf.text.strip()):
            continue
        q = box(t)
        x1, y1, x2, y2 = bounds(q)
        cx = (x1 + x2) / 2
        if not any(b.base <= y1 and y2 <= b.y2 and any(min(x, xto) < cx < max(x, xto)
                                                       for x, xto, _ in b.stations)
                   for b in bands):
            continue
        crossed = crossed_line(q, sloping)
        if crossed:
            (ax, ay), (bx, by) = crossed
            problems.append('label %r at (%.2f, %.2f) crosses the line (%.2f, %.2f)-(%.2f, %.2f)'
                            % (t.dxf.text, t.dxf.insert.x, t.dxf.insert.y, ax, ay, bx, by))
    return problems


def scale_problems(texts, lines, bands):
    """The level numbers in a band (of every scale, a break's among them,
    whatever station they read as) stand clear of the sloping lines: a
    number a pipe or the ground runs through reads neither."""
    sloping = sloping_lines(lines)
    problems = []
    for t in texts:
        if not re.fullmatch(r'-?\d+', t.dxf.text.strip()):
            continue
        x, y = t.dxf.insert.x, t.dxf.insert.y
        if not any(b.base - 1 <= y <= b.y2 + 1 and b.xspan()[0] - 40 <= x <= b.xspan()[1] + 40
                   for b in bands):
            continue
        crossed = crossed_line(box(t), sloping)
        if crossed:
            (ax, ay), (bx, by) = crossed
            problems.append('level number %s at (%.2f, %.2f) crosses the line '
                            '(%.2f, %.2f)-(%.2f, %.2f)'
                            % (t.dxf.text, t.dxf.insert.x, y, ax, ay, bx, by))
    return problems


def table_problems(texts, bands, rows):
    """Texts of the table outside their row or another manhole's (or pipe's)
    column, and drops missing from their cell."""
    problems = []
    for b in bands:
        if not b.values:
            continue
        lo = min(min(s[0], s[1]) for s in b.stations) - OPEN
        hi = max(max(s[0], s[1]) for s in b.stations) + OPEN
        found = defaultdict(list)  # drops by manhole
        for t in texts:
            x1, y1, x2, y2 = bounds(box(t))
            row = rows.at(b, (y1 + y2) / 2)
            if row is None or x2 < lo or x1 > hi or t.dxf.text.strip() in rows:
                continue
            low, high, kind, name = row
            text = t.dxf.text.strip()
            where = '%r at (%.2f, %.2f)' % (text, t.dxf.insert.x, t.dxf.insert.y)
            if y1 < low - EDGE or y2 > high + EDGE:
                problems.append('text %s leaves its row %s' % (where, name))
            if KEY.fullmatch(text):
                continue  # a key to a note under the table (need_problems)
            if kind == 'manhole':
                m = b.column(x1, x2)
                if m is None:
                    problems.append('text %s crosses a column of row %s' % (where, name))
                elif text not in b.values_at(m):
                    problems.append('text %s in the column of the manhole at %.2f, not its value'
                                    % (where, m))
                elif name.upper() == 'DROP':
                    found[m].append(text)
            else:
                s = b.span(x1, x2)
                if s is None:
                    problems.append('text %s leaves its span in row %s' % (where, name))
                elif text not in b.span_values(*s):
                    problems.append('text %s in the span %.2f-%.2f, not its value'
                                    % (where, s[0], s[1]))
        ms = b.manholes() if any(r[3].upper() == 'DROP' for r in rows.bands) else []
        for i, m in enumerate(ms):
            drop = b.drop_at(m)
            room = i == 0 or m - ms[i - 1] >= ROOM
            if drop is not None and drop not in found.get(m, []) and room:
                problems.append('drop %s of the manhole at %.2f (%.2f) not in its cell: %s'
                                % (drop, m, b.base, found.get(m, [])))
    return problems


KEY = re.compile(r'\(\d+\)')
LEFT_OUT = 'values left out at this scale: see the listing'
COUNT = re.compile(r'(\d+) (.+)')
NOTES_BELOW = 150  # mm under a table its notes may stand


def left_out_note(texts, b):
    """The counts by row of the note under the table of band `b` that says
    values were left out ({} with none), and whether there is one."""
    lo, hi, _ = b.xspan()
    for t in texts:
        x, y = t.dxf.insert.x, t.dxf.insert.y
        if t.dxf.text.strip() != LEFT_OUT or not lo - 40 <= x <= hi \
                or not b.y1 - NOTES_BELOW <= y <= b.y1:
            continue
        under = [u for u in texts if abs(u.dxf.insert.x - x) < 0.01
                 and 0 < y - u.dxf.insert.y < 3 * t.dxf.height]
        counts = {}
        for u in under[:1]:
            for part in u.dxf.text.strip().split(', '):
                m = COUNT.fullmatch(part)
                if m:
                    counts[m.group(2)] = int(m.group(1))
        return counts, True
    return {}, False


def notes_of(texts):
    """The notes among `texts`: a key "(n)" and the text that follows it on
    its line (at most two heights on), by key."""
    lines = by_key(texts, lambda t: math.floor(t.dxf.insert.y))
    notes = {}
    for t in texts:
        if not KEY.fullmatch(t.dxf.text.strip()) or abs(t.dxf.get('rotation', 0)) > 1e-6:
            continue
        x2 = bounds(box(t))[2]
        after = [u for u in nearby(lines, math.floor(t.dxf.insert.y)) if u is not t
                 and abs(u.dxf.insert.y - t.dxf.insert.y) < 0.01
                 and 0 <= u.dxf.insert.x - x2 <= 2 * t.dxf.height]
        if after:
            notes[t.dxf.text.strip()] = min(after, key=lambda u: u.dxf.insert.x).dxf.text.strip()
    return notes


noted_values = [0]  # values found in notes under their tables, over all files


def need_problems(texts, bands, rows):
    """Values of the data table missing from their cells: neither the value
    nor a key "(n)" to the note "(n) value" under the table stands in the
    value's row, in its manhole's column or its pipe's span. What a strip
    leaves out must be what the note under its table counts, row by row.
    Returns the problems and the values left out by row."""
    problems, missing = [], defaultdict(int)
    for b in bands:
        if not b.needs:
            continue
        lo, hi, _ = b.xspan()
        in_rows = defaultdict(list)  # row: (text, x1, x2)
        under = []  # the texts under the table
        for t in texts:
            x1, y1, x2, y2 = bounds(box(t))
            if x2 < lo - 40 or x1 > hi + 40:
                continue
            text = t.dxf.text.strip()
            row = rows.at(b, (y1 + y2) / 2)
            if row is not None:
                in_rows[row[3]].append((text, x1, x2))
            elif b.y1 - NOTES_BELOW <= t.dxf.insert.y < b.y1:
                under.append(t)
        notes = notes_of(under)
        left, lost = defaultdict(int), []
        for kind, x1, x2, row, text in sorted(b.needs):
            found = False
            for s, a, c in in_rows.get(row, []):
                if kind == 'manhole':
                    m = b.column(a, c)
                    own = m is not None and abs(m - x1) <= SAME
                else:
                    sp = b.span(a, c)
                    own = sp is not None and abs(sp[0] - x1) <= SAME and abs(sp[1] - x2) <= SAME
                if own and s == text:
                    found = True
                    break
                if own and KEY.fullmatch(s) and notes.get(s) == text:
                    found = True
                    noted_values[0] += 1
                    break
            if not found:
                left[row] += 1
                missing[row] += 1
                lost.append('value %s of row %s at the %s at %.2f (%.2f) not on the sheet'
                            % (text, row, kind, x1, b.base))
        counts, noted = left_out_note(texts, b)
        # the note counts the labels it left out too
        counts = {row: n for row, n in counts.items() if row in rows}
        noted = noted and bool(counts)
        if noted and not left:
            problems.append('the strip at %.2f notes values left out, none is' % b.base)
        elif left and not noted:
            problems += lost[:10]
        elif left and counts != dict(left):
            problems.append('the strip at %.2f leaves out %s, its note counts %s'
                            % (b.base, dict(sorted(left.items())), counts))
    return problems, missing


GROUND_LABEL = 'G.E. '
GROUND_KIND = 'ground levels'  # as the note under a strip counts them
# mm before its manhole (after it, right to left) a ground label may stand,
# turned up, its box before its insertion point: 3.6 mm, at a path's first
# manhole 6.6 mm
LABEL_BEFORE, LABEL_BEYOND = 10, 0.01


def ground_label_problems(texts, bands, rows):
    """In the profile without the data table: every manhole's ground level
    ("G.E. 123.45", its ground as a pipe ending there gives it) stands
    beside its manhole, or the note under its strip counts it among the
    ground levels left out, as many as the strip leaves out. Returns the
    problems and the labels left out."""
    problems, missing = [], defaultdict(int)
    if rows:
        return problems, missing
    labels = [t for t in texts if t.dxf.text.startswith(GROUND_LABEL)]
    for b in bands:
        if not b.values:
            continue
        ms = b.manholes()
        side = -1 if b.dir == 2 else 1
        near = by_key([t for t in labels if b.y1 - 1 <= t.dxf.insert.y <= b.base],
                      lambda t: math.floor(t.dxf.insert.x))
        used, left = set(), 0
        for m in ms:
            own = b.values_at(m)
            cands = [t for t in nearby(near, math.floor(m))
                     + [u for k in range(2, LABEL_BEFORE + 2)
                        for u in near.get(math.floor(m) - side * k, [])]
                     if id(t) not in used and t.dxf.text.strip() in own
                     and -LABEL_BEFORE <= side * (t.dxf.insert.x - m) <= LABEL_BEYOND]
            if cands:
                used.add(id(min(cands, key=lambda t: abs(t.dxf.insert.x - m))))
            else:
                left += 1
        for t in nearby_all(near):
            x = t.dxf.insert.x
            if id(t) not in used and ms[0] - 20 <= x <= ms[-1] + 20:
                problems.append('ground label %r at (%.2f, %.2f) beside no manhole of that ground'
                                % (t.dxf.text, x, t.dxf.insert.y))
        counts, _ = left_out_note(texts, b)
        noted = counts.get(GROUND_KIND, 0)
        if left:
            missing[GROUND_KIND] += left
        if noted != left:
            problems.append('the strip at %.2f leaves out %d ground levels, its note counts %d'
                            % (b.base, left, noted))
    return problems, missing


def nearby_all(buckets):
    return [t for items in buckets.values() for t in items]


def through_problems(lines, bands):
    """Lines of the profile that run under a band's foot, through its table
    or the labels under it."""
    problems = []
    for b in bands:
        if not b.values:
            continue
        ms = b.manholes()
        lo, hi = ms[0] - 20, ms[-1] + 20
        for l in lines:
            (ax, ay), (bx, by) = (l.dxf.start.x, l.dxf.start.y), (l.dxf.end.x, l.dxf.end.y)
            if max(ax, bx) < lo or min(ax, bx) > hi:
                continue
            if min(ay, by) >= b.base - 0.05 or max(ay, by) <= b.y1 + 0.05:
                continue
            if abs(ay - by) < 1e-6:
                continue
            if abs(ax - bx) < 0.01:
                off = min(abs(ax - m) for m in ms)
                if not 0.3 < off < 1.7:
                    continue
            problems.append('line (%.2f, %.2f)-(%.2f, %.2f) under the band at %.2f'
                            % (ax, ay, bx, by, b.base))
    return problems


def check(path, stations, layout):
    doc, space, ground, rows, bands = read(path, stations, layout)
    texts = texts_of(space)
    lines = list(space.query('LINE'))
    problems = layer_problems(doc)
    # the level numbers are plain texts in every target
    count, levels = level_problems([t for t in texts if t.dxftype() == 'TEXT'], lines, bands,
                                   ground)
    problems += levels
    grounds, scales_left = ground_problems([t for t in texts if t.dxftype() == 'TEXT'], lines,
                                           bands, ground)
    problems += grounds
    problems += text_problems(texts, bands, rows)
    problems += keyplan_problems(texts, lines, bands)
    problems += label_problems(texts, lines, bands)
    problems += scale_problems([t for t in texts if t.dxftype() == 'TEXT'], lines, bands)
    problems += table_problems(texts, bands, rows)
    problems += through_problems(lines, bands)
    needs, missing = need_problems(texts, bands, rows)
    problems += needs
    labels, unlabelled = ground_label_problems(texts, bands, rows)
    problems += labels
    for kind, n in unlabelled.items():
        missing[kind] += n
    if scales_left:
        missing[SCALE_KIND] += scales_left
    return count, len(texts), problems, missing


def main(argv):
    if argv[1] == '--list':
        runs = [l.split() for l in open(argv[2]) if l.strip()]
    else:
        runs = [argv[1:4]]
    problems, count, texts, left, each = [], 0, 0, defaultdict(int), []
    for run in runs:
        n, t, found, missing = check(run[0], run[1], run[2] if len(run) > 2 else None)
        count, texts = count + n, texts + t
        for row, k in missing.items():
            left[row] += k
        name = run[0].rsplit('/', 1)[-1]
        each.append('left out in %s: %s' % (name, counts_text(missing)))
        problems += ['%s: %s' % (name, p) for p in found]
    print('levels %d' % count)
    print('texts %d' % texts)
    print('in notes %d' % noted_values[0])
    for line in each:
        print(line)
    print('left out %d%s' % (sum(left.values()), ''.join(
        ', %d %s' % (k, row) for row, k in sorted(left.items()))))
    verdict(problems)


def counts_text(counts):
    """Counts by row as the sheets' notes write them: "12 Distance, 9 Slope"."""
    return ', '.join('%d %s' % (k, row) for row, k in sorted(counts.items()))


def verdict(problems):
    """The problems, at most 40 (then how many more), or "ok"."""
    for p in problems[:40]:
        print(p)
    if len(problems) > 40:
        print('%d more' % (len(problems) - 40))
    if not problems:
        print('ok')


if __name__ == '__main__':
    main(sys.argv)
