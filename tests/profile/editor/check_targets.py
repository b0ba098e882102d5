#!/usr/bin/python3
"""Compares the texts that profile sheets carry in several targets, read with
python3-ezdxf: profile DXF files (their entities) and saved drawings (the
paper space of a layout), each beside the pipes the test noted while the
sheets were drawn into it.

Usage: check_targets.py MANIFEST
MANIFEST holds one line per target: "target NAME FILE PIPES [LAYOUT]", and
"same NAME NAME" for two targets drawn as plain texts, whose texts must all
be the same.
PIPES holds "droprow DY" (the y of the drop row's texts from the band's
foot, in level units of 10 mm) and one line per drawn pipe: "pipe SHEET ox oy
base top xfrom xto dropfrom dropto": its sheet, the origin the sheet was
drawn at (paper mm), the band's foot and top (level units), the x of its
manholes and the drop the tables give at each ("-" for none).

A text is a TEXT entity or the value of an attribute of a block reference.
For each target, one line per problem:
- a TEXT entity without a character to show;
- two texts with the same value at one point;
- a value in the drop row at a manhole other than the drop the tables give
  there (none at a head manhole), or a drop the tables give at a pipe's
  downstream manhole missing;
and across targets, for the sheets they share:
- the drop row's values, manhole by manhole, differ;
- the level labels (plain texts of whole numbers in the band: value,
  place and height from the sheet's origin) differ;
- for two targets named "same", any text (value, height, place from its
  sheet's origin within 0.05 mm) of one is not in the other.
Prints "TARGET texts N drops N levels N" per target, then the problems (at
most 40), else "ok".
"""
import re
import sys
from collections import Counter, defaultdict

import ezdxf

from check_readable import verdict

NEAR = 8.0   # mm: the drop row's texts stand this close to their manhole
ROW = 1.0    # mm: and this close to the row's text line


class Pipe:
    def __init__(self, w):
        self.sheet = int(w[0])
        self.ox, self.oy, self.base, self.top, self.xfrom, self.xto = map(float, w[1:7])
        self.drop_from, self.drop_to = w[7], w[8]


def read_pipes(path):
    droprow, pipes = None, []
    for line in open(path):
        w = line.split()
        if not w:
            continue
        if w[0] == 'droprow':
            droprow = float(w[1])
        elif w[0] == 'pipe':
            pipes.append(Pipe(w[1:]))
    return droprow, pipes


def texts_of(path, layout):
    """(value, x, y, height, plain) of every text of the space: plain for a
    TEXT entity that stands at no attribute's point (an attribute "exploded"
    into a text leaves the attribute, empty, under it)."""
    doc = ezdxf.readfile(path)
    space = doc.modelspace() if layout is None else doc.layouts.get(layout)
    points, entities, out = set(), [], []
    for e in space:
        if e.dxftype() == 'TEXT':
            entities.append(e)
        elif e.dxftype() == 'INSERT':
            for a in e.attribs:
                points.add((round(a.dxf.insert.x, 3), round(a.dxf.insert.y, 3)))
                if a.dxf.text.strip():
                    out.append((a.dxf.text, a.dxf.insert.x, a.dxf.insert.y, a.dxf.height, False))
    for e in entities:
        x, y = e.dxf.insert.x, e.dxf.insert.y
        plain = (round(x, 3), round(y, 3)) not in points
        out.append((e.dxf.text, x, y, e.dxf.height, plain))
    return out


class Strip:
    """The pipes of one strip of one sheet as one target drew it."""

    def __init__(self, sheet, ox, oy, base, top):
        self.sheet, self.ox, self.oy, self.base, self.top = sheet, ox, oy, base, top
        self.pipes = []

    def key(self):
        return (self.sheet, round(self.base, 2))

    def manholes(self):
        """x of each manhole (from the origin) and the drops the tables give
        there: every pipe's downstream one, and its upstream one."""
        out = defaultdict(set)
        for p in self.pipes:
            out[round(p.xto, 2)].add(('to', p.drop_to))
            out[round(p.xfrom, 2)].add(('from', p.drop_from))
        return out

    def holds(self, x, y):
        xs = [p.xfrom for p in self.pipes] + [p.xto for p in self.pipes]
        return (min(xs) - 60 <= x - self.ox <= max(xs) + 60
                and 10 * (self.base - 20) <= y - self.oy <= 10 * (self.top + 1))


def strips_of(pipes):
    strips = {}
    for p in pipes:
        key = (p.sheet, round(p.base, 2), round(p.ox, 3), round(p.oy, 3))
        strips.setdefault(key, Strip(p.sheet, p.ox, p.oy, p.base, p.top)).pipes.append(p)
    return list(strips.values())


def examine(name, path, pipes_path, layout):
    droprow, pipes = read_pipes(pipes_path)
    texts = texts_of(path, layout)
    strips = strips_of(pipes)
    problems = []
    empty = [t for t in texts if not t[0].strip()]
    if empty:
        problems.append('%s: %d texts without a character, the first at (%.2f, %.2f)'
                        % (name, len(empty), empty[0][1], empty[0][2]))
    seen = Counter((t[0].strip(), round(t[1], 2), round(t[2], 2)) for t in texts
                   if t[0].strip())
    for (value, x, y), n in sorted(seen.items()):
        if n > 1:
            problems.append('%s: %r %d times at (%.2f, %.2f)' % (name, value, n, x, y))

    drops, levels = {}, {}
    for s in strips:
        found = defaultdict(list)
        manholes = s.manholes()
        row_y = None if droprow is None else s.oy + 10 * (s.base + droprow)
        lv = Counter()
        for value, x, y, h, plain in texts:
            v = value.strip()
            if row_y is not None and abs(y - row_y) <= ROW:
                near = [m for m in manholes if abs(x - s.ox - m) <= NEAR]
                if near and v:
                    m = min(near, key=lambda m: abs(x - s.ox - m))
                    found[m].append(v)
            if plain and re.fullmatch(r'-?\d+', v) and s.holds(x, y) \
                    and 10 * s.base - 1 <= y - s.oy <= 10 * s.top + 10:
                lv[(v, round(x - s.ox, 2), round(y - s.oy, 2), round(h, 2))] += 1
        for m, values in found.items():
            want = {d for _, d in manholes[m]}
            if len(values) > 1:
                problems.append('%s: sheet %d, manhole at %.2f: drops %s'
                                % (name, s.sheet, m, ', '.join(values)))
            for v in values:
                if v not in want:
                    problems.append('%s: sheet %d, manhole at %.2f: drop %r where the tables '
                                    'give %s' % (name, s.sheet, m, v, ' or '.join(sorted(want))))
        for m, want in manholes.items():
            for side, d in want:
                if side == 'to' and d != '-' and d not in found.get(m, []):
                    problems.append('%s: sheet %d, manhole at %.2f: drop %s missing'
                                    % (name, s.sheet, m, d))
        drops[s.key()] = sorted((m, v) for m, vs in found.items() for v in vs)
        levels[s.key()] = sorted(lv.elements())
    count = sum(len(v) for v in drops.values()), sum(len(v) for v in levels.values())
    return (texts, strips), drops, levels, count, problems


def by_sheet(texts, strips):
    """Each text by its sheet, as (value, height) with its places from that
    sheet's origin. Sheets stand one above the other, each clear of the
    next: a text belongs to the highest origin it stands over by at least
    the lowest reach of the first sheet."""
    out = defaultdict(list)
    origins = sorted({(s.oy, s.ox, s.sheet) for s in strips})
    if not texts or not origins:
        return out
    low = min(t[2] for t in texts) - origins[0][0]
    for value, x, y, h, _ in texts:
        oy, ox, sheet = max((o for o in origins if y >= o[0] + low - 1e-6),
                            default=origins[0])
        out[(sheet, value.strip(), round(h, 2))].append((x - ox, y - oy))
    return out


def differ(a, b):
    """The texts of `a` that `b` lacks, each text of `b` taken once."""
    missing = []
    for key, places in a.items():
        left = list(b.get(key, []))
        for x, y in places:
            match = next((p for p in left if abs(p[0] - x) < 0.05 and abs(p[1] - y) < 0.05),
                         None)
            if match is None:
                missing.append((key, round(x, 2), round(y, 2)))
            else:
                left.remove(match)
    return missing


def main(argv):
    targets, same = [], []
    for line in open(argv[1]):
        w = line.split()
        if w and w[0] == 'target':
            targets.append((w[1], w[2], w[3], w[4] if len(w) > 4 else None))
        elif w and w[0] == 'same':
            same.append((w[1], w[2]))
    problems, results, drawn = [], [], {}
    for name, path, pipes, layout in targets:
        (texts, strips), drops, levels, count, found = examine(name, path, pipes, layout)
        print('%s texts %d drops %d levels %d' % (name, len(texts), count[0], count[1]))
        problems += found
        results.append((name, drops, levels))
        drawn[name] = by_sheet(texts, strips)
    for a, b in same:
        for one, other in ((a, b), (b, a)):
            for (sheet, value, h), x, y in differ(drawn[one], drawn[other])[:10]:
                problems.append('sheet %d: %r (height %g) at (%.2f, %.2f) in %s, not in %s'
                                % (sheet, value, h, x, y, one, other))
    first, drops0, levels0 = results[0]
    for name, drops, levels in results[1:]:
        for key in sorted(set(drops0) & set(drops)):
            if drops0[key] != drops[key]:
                problems.append('drops of sheet %d, band at %.2f: %s %s, %s %s'
                                % (key[0], key[1], first, drops0[key], name, drops[key]))
            if levels0[key] != levels[key]:
                a, b = Counter(levels0[key]), Counter(levels[key])
                problems.append('level labels of sheet %d, band at %.2f: only in %s %s; only '
                                'in %s %s' % (key[0], key[1], first, sorted((a - b).elements())[:4],
                                              name, sorted((b - a).elements())[:4]))
        if not set(drops0) & set(drops):
            problems.append('%s and %s share no sheet' % (first, name))
    verdict(problems)


if __name__ == '__main__':
    main(sys.argv)
