#!/usr/bin/python3
"""Recomputes the profile band of a drawn sheet from the values the test wrote
beside it and checks it in the saved file with python3-ezdxf.

Usage: check_band.py entities|blocks|dxf FILE INPUTS [all]
INPUTS holds one line per drawn pipe, "pipe datum xfrom xto grup grdown invup
invdown dia slope dir", one per band frame, "frame x1 x2 basey heightstep",
one per elevation scale, "scale x groundy grup txth", and, where the run drew
them: "asbuilt datum xfrom xto abgrup abgrdown abinvup abinvdown abdia dia
txth" for a pipe with as-built values, "worklevel datum xfrom xto uplevel
level systype" for an existing pipe below another, and "break x0 olddatum
newdatum invup dia slope upinvdown updia upslope tickcolour basey heightstep
groundy grup xfrom txth" for a profile break. The ground line lies on layer
2 (drawing item 18), the crown, invert and level lines on layer 3 (items 20
and 17), the as-built lines on layer 1, the work level on layer 6, the cut
marks on the layer of their colour; y = 10 (level - datum), x as drawn (the
same in the DXF file). With "all" an as-built pipe, a work level and a break
must be among them. A number of the scale after a break stands clear of the
profile's sloping lines: where one runs through its place it is left out.
Prints one line per problem, or "ok".
"""
import math
import os
import sys

import ezdxf
from ezdxf import recover

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from text_length import text_length  # noqa: E402

TOL = 0.01  # mm


def near(a, b):
    return all(abs(p - q) <= TOL for p, q in zip(a, b))


def has_line(lines, a, b):
    return any((near(s, a) and near(e, b)) or (near(s, b) and near(e, a)) for s, e in lines)


def thickness(dia, slope):
    return dia / 1000 / math.cos(math.atan(10 * slope))


def label_at(texts, x, ground, grup, h, k, beside=None):
    """Whether label k of the elevation scale at station x is drawn, 0.2 over
    the line of its level: 22 mm and half its length left of the station,
    or starting at `beside` (a scale after a break beside its station)."""
    label = '%d' % (math.trunc(grup) - k)
    line = ground - (grup - math.trunc(grup)) - k
    at = ((x - 22 - len(label) * h / 2) if beside is None else beside, 10 * (line + 0.2))
    return any(s == label and near(q, at) for s, q in texts)


BESIDE = 1.5  # mm from a break's station to its scale where it stands beside it


def beside_at(texts, x, ground, grup):
    """Where the numbers of the scale after a break at station x start when
    they stand beside the station, over the pipe after it: the x of its
    first number there; None where they stand at their places."""
    label = '%d' % math.trunc(grup)
    y = 10 * (ground - (grup - math.trunc(grup)) + 0.2)
    xs = [q[0] for s, q in texts if abs(q[1] - y) <= TOL and q[0] >= x + BESIDE - TOL
          and s == label]
    return min(xs) if xs else None


def crossed(sloping, x, y, w, h):
    """Whether a line of `sloping` runs through the box from (x, y), w long
    and h high."""
    for (ax, ay), (bx, by) in sloping:
        if max(ax, bx) < x or min(ax, bx) > x + w:
            continue
        # the line's y over the box's x range
        xa, xb = max(x, min(ax, bx)), min(x + w, max(ax, bx))
        ya = ay + (by - ay) * (xa - ax) / (bx - ax)
        yb = ay + (by - ay) * (xb - ax) / (bx - ax)
        if max(ya, yb) >= y and min(ya, yb) <= y + h:
            return True
    return False


def labels(texts, x, ground, grup, h, count, top=math.inf, broken=False, sloping=()):
    """The problems of an elevation scale of `count` labels at station x:
    a label whose level has its line in the band (at `top` or under it)
    missing, or one whose level has none there. The numbers of a scale after
    a break stand together at their places or beside the station; there a
    number a line of the profile runs through is left out."""
    problems = []
    beside = None
    if broken and not label_at(texts, x, ground, grup, h, 0):
        beside = beside_at(texts, x, ground, grup)
    for k in range(count):
        has_line = ground - (grup - math.trunc(grup)) - k <= top + 1e-4
        label = '%d' % (math.trunc(grup) - k)
        at_x = x - 22 - len(label) * h / 2 if beside is None else beside
        at_y = 10 * (ground - (grup - math.trunc(grup)) - k + 0.2)
        if broken and has_line and crossed(sloping, at_x, at_y, text_length(label, h), h):
            continue
        if label_at(texts, x, ground, grup, h, k, beside) != has_line:
            problems.append('scale label %d of %g at %g %s' % (
                k, grup, x, 'missing' if has_line else 'without its line'))
    return problems


def main(argv):
    mode, path, inputs = argv[1], argv[2], argv[3]
    if mode == 'dxf':
        doc, _ = recover.readfile(path)
        space = doc.modelspace()
    else:
        doc = ezdxf.readfile(path)
        space = doc.layouts.active_layout()
    lines = {}
    for e in space.query('LINE'):
        lines.setdefault(e.dxf.layer, []).append(
            ((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
    texts = [(e.dxf.text, (e.dxf.insert.x, e.dxf.insert.y)) for e in space.query('TEXT')]
    problems, frames, pipes = [], 0, 0
    asbuilts = worklevels = breaks = 0
    with open(inputs) as f:
        for row in f:
            kind, *v = row.split()
            v = [float(x) for x in v]
            if kind == 'pipe':
                pipes += 1
                d, xf, xt, gu, gd, iu, idn, dia, slope, direction = v
                side = -1 if direction == 2 else 1
                t = dia / 1000 / math.cos(math.atan(10 * slope))
                p = lambda x, y: (x, 10 * y)
                want = [
                    ('2', p(xf, gu - d), p(xt, gd - d), 'ground'),
                    ('3', p(xf + side, iu - d + t - 2 * slope), p(xt - side, idn - d + t), 'crown'),
                    ('3', p(xf - side, iu - d), p(xt - side, idn - d), 'invert'),
                ]
                for layer, a, b, what in want:
                    if not has_line(lines.get(layer, []), a, b):
                        problems.append('%s line %s %s missing' % (what, a, b))
            elif kind == 'frame':
                frames += 1
                x1, x2, base, step = v
                for i in range(int(15 + 4 * step)):
                    y = 10 * (base + i)
                    if not has_line(lines.get('3', []), (x1, y), (x2, y)):
                        problems.append('level line at %s missing' % y)
            elif kind == 'scale':
                x, ground, grup, h = v
                problems += labels(texts, x, ground, grup, h, 1)
            elif kind == 'asbuilt':
                asbuilts += 1
                d, xf, xt, gu, gd, iu, idn, abdia, dia, h = v
                p = lambda x, y: (x, 10 * (y - d))
                c = abdia / 1000
                for a, b, what in [(p(xf, gu), p(xt, gd), 'ground'),
                                   (p(xf, iu + c), p(xt, idn + c), 'crown'),
                                   (p(xf, iu), p(xt, idn), 'invert')]:
                    if not has_line(lines.get('1', []), a, b):
                        problems.append('as-built %s line %s %s missing' % (what, a, b))
                text = '%g' % abdia
                at = p((xf + xt) / 2, iu + c + 0.6 - h)
                shown = any(s == text and near(q, at) for s, q in texts)
                # the block target writes no texts of its own there
                if mode != 'blocks' and shown != (abdia != dia):
                    problems.append('as-built diameter %s at %s: %s' % (text, at, shown))
            elif kind == 'worklevel':
                worklevels += 1
                d, xf, xt, up, level, system = v
                a, b = (xf, 10 * (up - d)), (xt, 10 * (level - d))
                if (system > 1) != has_line(lines.get('6', []), a, b):
                    problems.append('work level %s %s at system type %g' % (a, b, system))
            elif kind == 'break':
                breaks += 1
                (x0, old, new, iu, dia, slope, uinv, udia, uslope, _colour, base, step, ground,
                 grup, xf, h) = v
                rise = ground - base - 4 * step - (grup - math.trunc(grup))
                if abs(grup - new - ground) > 1e-4 or min(abs(rise - 10), abs(rise - 15)) > 1e-4:
                    problems.append('break datum %s puts the ground at %s' % (new, ground))
                end = 0.5 if abs(rise - 10) < 1e-4 else 5
                p = lambda x, y: (x, 10 * y)
                i = iu - old
                k = i + thickness(dia, slope) - 2 * slope
                j = i - 7 * slope
                i2 = uinv - new
                k2 = i2 + thickness(udia, uslope)
                j2 = i2 + 5 * uslope
                marks = [(p(x0 - 1, i), p(x0 + end, j)),
                         (p(x0 + 1, k), p(x0 + end, j + thickness(dia, slope))),
                         (p(x0 - 1, i2), p(x0 - 0.5, j2)),
                         (p(x0 - 1, k2), p(x0 - 0.5, j2 + thickness(udia, uslope)))]
                drawn = [l for on in lines.values() for l in on]
                for a, b in marks:
                    if not has_line(drawn, a, b):
                        problems.append('cut mark %s %s missing' % (a, b))
                # a break's scale (after an invert break, its ground 15 over
                # the band's foot) has no number where the band has no line
                sloping = [l for on in lines.values() for l in on
                           if abs(l[0][1] - l[1][1]) > 1e-6 and abs(l[0][0] - l[1][0]) > 0.01]
                problems += labels(texts, xf, ground, grup, h, 9, base + 14 + 4 * step, True,
                                   sloping)
                if label_at(texts, xf, ground, grup, h, 9):
                    problems.append('a tenth label on the scale after the break')
    if pipes == 0 or frames == 0:
        problems.append('%d pipes, %d frames' % (pipes, frames))
    if len(argv) > 4 and argv[4] == 'all':
        if asbuilts == 0 or worklevels == 0 or breaks == 0:
            problems.append('%d as-built pipes, %d work levels, %d breaks' %
                            (asbuilts, worklevels, breaks))
    if mode == 'blocks':
        rl = [i for i in space.query('INSERT') if i.dxf.name.upper() == 'RL']
        if len(rl) != 15 * frames:
            problems.append('%d RL inserts for %d frames' % (len(rl), frames))
    print('\n'.join(problems) if problems else 'ok')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
