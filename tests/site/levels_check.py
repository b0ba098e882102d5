#!/usr/bin/python3
"""Reads drawings of the ground-level tests with python3-ezdxf, an
independent DXF reader, and computes the node levels of "Elv-set" on its own.

  levels_check.py lines FILE     every LINE of model space not on ERROR, in
                                 file order: "LAYER z-start z-end"
  levels_check.py markers FILE   the error markers (LINEs on ERROR), in file
                                 order: "COLOUR x y" of the points they mark
                                 (a marker runs from the project's
                                 reference point to its point)
  levels_check.py texts FILE     the TEXTs on GELV, in file order:
                                 "STRING|COLOUR"
  levels_check.py rule FIXTURE SAVED HALF
                                 the levels of the nodes of the drawing
                                 FIXTURE by the quadrant rule with the window
                                 half-size HALF, compared with the drawing
                                 SAVED after "Elv-set": first
                                 "counts TOTAL NOLEVEL FOUND", then "same", or
                                 one line per difference
"""
import re
import sys

import ezdxf

SEWER = 'SEWER-1'
NUMBER = re.compile(r'[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?')


def level_of(text):
    m = NUMBER.match(text.replace(' ', '').replace('\t', ''))
    if not m:
        return 0.0
    return float(m.group(0).replace('d', 'e').replace('D', 'e'))


def on(e, layer):
    return e.dxf.layer.upper() == layer.upper()


def lines(path):
    for e in ezdxf.readfile(path).modelspace().query('LINE'):
        if not on(e, 'ERROR'):
            print('%s %.4f %.4f' % (e.dxf.layer, e.dxf.start.z, e.dxf.end.z))


def markers(path):
    for e in ezdxf.readfile(path).modelspace().query('LINE'):
        if on(e, 'ERROR'):
            print('%d %.3f %.3f' % (e.dxf.color, e.dxf.end.x, e.dxf.end.y))


def texts(path):
    for e in ezdxf.readfile(path).modelspace().query('TEXT'):
        if on(e, 'GELV'):
            print('%s|%d' % (e.dxf.text, e.dxf.color))


def two_decimals(v):
    r = round(v * 100) / 100  # half to even, as the program rounds
    s = '%.2f' % r
    return '0.00' if s == '-0.00' else s


def node_level(node, spots):
    """(rule, level) of a node without level from the spots of its window,
    in drawing order: 'near', 'mean', 'single' or None."""
    quadrants = [[], [], [], []]
    for x, y, level in spots:
        dx, dy = x - node[0], y - node[1]
        d = (dx * dx + dy * dy) ** 0.5
        if d < 2 and level != 0:
            return 'near', level
        if dx >= 0 and dy >= 0:
            q = quadrants[0]
        elif dx < 0 and dy > 0:
            q = quadrants[1]
        elif dx < 0 and dy < 0:
            q = quadrants[2]
        elif dx > 0 and dy < 0:
            q = quadrants[3]
        else:
            continue
        if len(q) < 5:
            q.append((d, level))
            continue
        for k in range(4):
            if q[k][0] > d:
                q[k] = (d, level)
                break
    usable = [(d, level) for q in quadrants for d, level in q if level > 0 and d > 0]
    if len(usable) >= 2:
        w = sum(1 / (d * d) for d, _ in usable)
        wz = sum(level / (d * d) for d, level in usable)
        return 'mean', round(wz / w * 100) / 100
    if len(usable) == 1 and usable[0][0] < 10:
        return 'single', usable[0][1]
    return None, 0.0


def rule(fixture, saved, half):
    msp = ezdxf.readfile(fixture).modelspace()
    sewer = [e for e in msp.query('LINE') if on(e, SEWER)]
    edit = [e for e in msp.query('LINE') if on(e, 'EDIT')]
    outlets = [e for e in msp.query('INSERT') if e.dxf.name.upper() == 'ENDBLOCK']
    spots = [(e.dxf.insert.x, e.dxf.insert.y, level_of(e.dxf.text))
             for e in msp.query('TEXT') if on(e, 'ELEVATION')]
    nodes = [('line', e.dxf.start) for e in sewer + edit] + \
            [('outlet', e.dxf.insert) for e in outlets]

    no_level = found = 0
    levels, singles = [], []
    for _, p in nodes:
        level = p.z
        if level == 0:
            no_level += 1
            window = [s for s in spots
                      if abs(s[0] - p.x) <= half and abs(s[1] - p.y) <= half]
            how, level = node_level((p.x, p.y), window)
            if how is not None:
                found += 1
            if how == 'single':
                singles.append((p.x, p.y, level))
        levels.append(level)
    print('counts %d %d %d' % (len(nodes), no_level, found))

    out = ezdxf.readfile(saved).modelspace()
    faults = []
    saved_lines = [e for e in out.query('LINE') if on(e, SEWER)] + \
                  [e for e in out.query('LINE') if on(e, 'EDIT')]
    for k, e in enumerate(saved_lines):
        if e.dxf.start.z != levels[k]:
            faults.append('line %d: start z %r, expected %r' % (k + 1, e.dxf.start.z, levels[k]))
    expected = [(x, y, z, None) for x, y, z in singles] + \
               [(p.x, p.y, levels[k], two_decimals(levels[k])) for k, (_, p) in enumerate(nodes)]
    got = [e for e in out.query('TEXT') if on(e, 'GELV')]
    if len(got) != len(expected):
        faults.append('%d level texts, expected %d' % (len(got), len(expected)))
    for k, (e, (x, y, z, text)) in enumerate(zip(got, expected)):
        at = e.dxf.insert
        same_text = level_of(e.dxf.text) == z if text is None else e.dxf.text == text
        if not same_text or abs(at.x - x) > 1e-9 or abs(at.y - y) > 1e-9 or at.z != z:
            faults.append('text %d: %r at %r, expected %r at %r' %
                          (k + 1, e.dxf.text, tuple(at), text or z, (x, y, z)))
    print('\n'.join(faults) if faults else 'same')


def main(argv):
    cmd = argv[1]
    if cmd == 'lines':
        lines(argv[2])
    elif cmd == 'markers':
        markers(argv[2])
    elif cmd == 'texts':
        texts(argv[2])
    elif cmd == 'rule':
        rule(argv[2], argv[3], float(argv[4]))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
