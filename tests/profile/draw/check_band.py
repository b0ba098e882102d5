#!/usr/bin/python3
"""Recomputes the profile band of a drawn sheet from the values the test wrote
beside it and checks it in the saved file with python3-ezdxf.

Usage: check_band.py entities|blocks|dxf FILE INPUTS
INPUTS holds one line per drawn pipe, "pipe datum xfrom xto grup grdown invup
invdown dia slope dir", one per band frame, "frame x1 x2 basey heightstep",
and one per elevation scale, "scale x groundy grup txth". The ground line
lies on layer 2 (drawing item 18), the crown, invert and level lines on layer
3 (items 20 and 17); y = 10 (level - datum), x as drawn (ten times in the
DXF file). Prints one line per problem, or "ok".
"""
import math
import sys

import ezdxf
from ezdxf import recover

TOL = 0.01  # mm


def near(a, b):
    return all(abs(p - q) <= TOL for p, q in zip(a, b))


def has_line(lines, a, b):
    return any((near(s, a) and near(e, b)) or (near(s, b) and near(e, a)) for s, e in lines)


def main(argv):
    mode, path, inputs = argv[1], argv[2], argv[3]
    if mode == 'dxf':
        doc, _ = recover.readfile(path)
        space, fx = doc.modelspace(), 10
    else:
        doc = ezdxf.readfile(path)
        space, fx = doc.layouts.active_layout(), 1
    lines = {}
    for e in space.query('LINE'):
        lines.setdefault(e.dxf.layer, []).append(
            ((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
    texts = [(e.dxf.text, (e.dxf.insert.x, e.dxf.insert.y)) for e in space.query('TEXT')]
    problems, frames, pipes = [], 0, 0
    with open(inputs) as f:
        for row in f:
            kind, *v = row.split()
            v = [float(x) for x in v]
            if kind == 'pipe':
                pipes += 1
                d, xf, xt, gu, gd, iu, idn, dia, slope, direction = v
                side = -1 if direction == 2 else 1
                t = dia / 1000 / math.cos(math.atan(10 * slope))
                p = lambda x, y: (fx * x, 10 * y)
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
                    if not has_line(lines.get('3', []), (fx * x1, y), (fx * x2, y)):
                        problems.append('level line at %s missing' % y)
            elif kind == 'scale':
                x, ground, grup, h = v
                label = '%d' % math.trunc(grup)
                at = (fx * (x - 22 - len(label) * h / 2), 10 * (ground + 0.2))
                if not any(s == label and near(q, at) for s, q in texts):
                    problems.append('scale label %s at %s missing' % (label, at))
    if pipes == 0 or frames == 0:
        problems.append('%d pipes, %d frames' % (pipes, frames))
    if mode == 'blocks':
        rl = [i for i in space.query('INSERT') if i.dxf.name.upper() == 'RL']
        if len(rl) != 15 * frames:
            problems.append('%d RL inserts for %d frames' % (len(rl), frames))
    print('\n'.join(problems) if problems else 'ok')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
