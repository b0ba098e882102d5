#!/usr/bin/python3
"""Recomputes the key plan of a drawn profile sheet from the run's inputs and
checks it in the saved file with python3-ezdxf, an independent reader.

Usage: check_profile.py entities|blocks|dxf FILE INPUTS
  entities: a drawing with the sheet drawn as plain entities in paper space
  blocks:   the same in the block target: the "Keyplan" insert and the
            sheet-index marks in model space as well
  dxf:      the profile DXF file (as paper space, at the file's origin)
INPUTS holds "keyplan scale hpos rowy minx miny maxx maxy insx insy", "pipes
colour" and one "line basey x1 y1 x2 y2 start sheet lateral" per pipe in
drawing order. The key plan may stand moved across from where its record
puts it (out of the strips): its frame tells how far. Prints one line per
problem, or "ok".
"""
import math
import sys

import ezdxf
from ezdxf import recover

PI5 = 3.14159  # the program's pi in angles
TOL = 1e-3


def read_inputs(path):
    key, colour, lines = None, None, []
    with open(path) as f:
        for row in f:
            parts = row.rstrip('\n').split(' ', 8)
            if parts[0] == 'keyplan':
                parts = row.split()
                key = [float(v) for v in parts[1:10]]
            elif parts[0] == 'pipes':
                colour = float(parts[1])
            elif parts[0] == 'line':
                base_y, x1, y1, x2, y2 = (float(v) for v in parts[1:6])
                lines.append(dict(base_y=base_y, x1=x1, y1=y1, x2=x2, y2=y2,
                                  start=parts[6] == '1', sheet=int(parts[7]),
                                  lateral=parts[8]))
    return key, colour, lines


def layer_of(colour):
    return ('%g' % colour)


def key_transform(key, base_y):
    """Plan point -> drawn point of the key plan of a strip at base_y."""
    scale, hpos, rowy, minx, miny, maxx, maxy, insx, insy = key
    scale = scale or 10
    off_x = maxx / scale - hpos
    off_y = maxy / scale - rowy - 10 * base_y
    return lambda x, y: (x / scale - off_x + insx, y / scale - off_y + insy)


def placed(key, base_y, segments):
    """The key plan's transform as drawn: the record's, moved across as far
    as its frame was (the plan moves out beside the row-label column when it
    would lie over a strip)."""
    k = key_transform(key, base_y)
    _, _, _, minx, miny, maxx, maxy, _, _ = key
    (x0, y0), (_, y1) = k(minx, miny), k(minx, maxy)
    xs = [a[0] for a, b in segments.get('3', []) if abs(a[0] - b[0]) < 1e-6
          and sorted((round(a[1], 3), round(b[1], 3))) == sorted((round(y0, 3), round(y1, 3)))]
    if not xs:
        return k
    dx = min(xs) - x0
    return lambda x, y: (k(x, y)[0] + dx, k(x, y)[1])


def near(a, b, tol=TOL):
    return all(abs(p - q) <= tol * max(1.0, abs(q)) for p, q in zip(a, b))


def has_line(lines, a, b):
    return any((near(s, a) and near(e, b)) or (near(s, b) and near(e, a)) for s, e in lines)


def line_ang(x1, y1, x2, y2):
    if x2 == x1:
        rad = PI5 / 2 if y2 >= y1 else 9.42477 / 2
    else:
        rad = math.atan((y2 - y1) / (x2 - x1))
        if x2 < x1:
            rad += PI5
    return rad, rad * 180 / PI5


def check(mode, path, inputs):
    key, colour, pipes = read_inputs(inputs)
    if mode == 'dxf':
        doc, _ = recover.readfile(path)
        space = doc.modelspace()
        key = key[:7] + [0.0, 0.0]
    else:
        doc = ezdxf.readfile(path)
        space = doc.layouts.active_layout()
    problems = []
    segments = {}
    for e in space.query('LINE'):
        segments.setdefault(e.dxf.layer, []).append(
            ((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
    texts = [(e.dxf.text, (e.dxf.insert.x, e.dxf.insert.y), e.dxf.height)
             for e in space.query('TEXT')]
    strips = sorted({p['base_y'] for p in pipes}, reverse=True)
    for base_y in strips:
        k = placed(key, base_y, segments)
        _, _, _, minx, miny, maxx, maxy, _, _ = key
        frame = [((maxx, maxy), (maxx, miny)), ((minx, maxy), (minx, miny)),
                 ((minx, miny), (maxx, miny)), ((minx, maxy), (maxx, maxy))]
        for a, b in frame:
            if not has_line(segments.get('3', []), k(*a), k(*b)):
                problems.append('frame line %s %s missing' % (k(*a), k(*b)))
        label = 'x=%.2f  y=%.2f' % (minx, maxy)
        lx, ly = k(minx, miny)
        if mode != 'blocks' and not any(t == label and near(p, (lx, ly + 20)) for t, p, _ in texts):
            problems.append('label %r at %s missing' % (label, (lx, ly + 20)))
    for p in pipes:
        k = placed(key, p['base_y'], segments)
        if not has_line(segments.get(layer_of(colour), []), k(p['x1'], p['y1']),
                        k(p['x2'], p['y2'])):
            problems.append('key-plan pipe %s missing' % p)
        if p['start'] and mode != 'blocks':
            want = k(p['x1'], p['y1'])
            if not any(t.rstrip() == p['lateral'] and near(q, want) for t, q, _ in texts):
                problems.append('lateral name %r at %s missing' % (p['lateral'], want))
    if mode == 'blocks':
        problems += check_blocks(doc, key, pipes, texts, segments)
    return problems


def check_blocks(doc, key, pipes, texts, segments):
    problems = []
    scale = key[0] or 10
    for base_y in sorted({p['base_y'] for p in pipes}, reverse=True):
        k = placed(key, base_y, segments)
        want = k(key[3], key[4])
        found = [i for i in doc.layouts.active_layout().query('INSERT')
                 if i.dxf.name.lower() == 'keyplan' and near((i.dxf.insert.x, i.dxf.insert.y), want)]
        if len(found) != 1:
            problems.append('Keyplan insert at %s: %d found' % (want, len(found)))
            continue
        i = found[0]
        if not (near((i.dxf.xscale, i.dxf.yscale), (1 / scale, 1 / scale)) and i.dxf.color == 8):
            problems.append('Keyplan insert scale %s colour %s' % (i.dxf.xscale, i.dxf.color))
    msp = doc.modelspace()
    sewer = [e for e in msp.query('LINE') if e.dxf.layer.upper().startswith('SEWER')]
    marks = [e for e in msp.query('TEXT') if e.dxf.layer == 'sheet-index']
    leaders = [e for e in msp.query('LINE') if e.dxf.layer == 'sheet-index']
    n = 0
    for p in pipes:
        if not p['start']:
            continue
        n += 1
        k = placed(key, p['base_y'], segments)
        at = k(p['x1'], p['y1'])
        named = [h for t, q, h in texts if t.rstrip() == p['lateral'] and near(q, at)]
        if named != [2.5]:
            problems.append('lateral name %r at its key-plan place: heights %s' %
                            (p['lateral'], named))
        plan = [e for e in sewer
                if {(round(e.dxf.start.x, 3), round(e.dxf.start.y, 3)),
                    (round(e.dxf.end.x, 3), round(e.dxf.end.y, 3))}
                == {(round(p['x1'], 3), round(p['y1'], 3)), (round(p['x2'], 3), round(p['y2'], 3))}]
        if len(plan) != 1:
            problems.append('plan line of %s: %d found' % (p, len(plan)))
            continue
        sp, ep = plan[0].dxf.start, plan[0].dxf.end
        r, d = line_ang(sp.x, sp.y, ep.x, ep.y)
        if 90 < d < 360:
            d -= 180
        if -90 < d < -85:
            d -= 180
        t = r + 3.14 if (0 < r <= 1.571 or -1.48 < r < 0) else r
        mark = ((sp.x + ep.x) / 2 - 6 * math.sin(t), (sp.y + ep.y) / 2 + 6 * math.cos(t))
        text = 'Prf-%d-(%d)' % (p['sheet'], n)
        hit = [m for m in marks if m.dxf.text == text and near((m.dxf.insert.x, m.dxf.insert.y), mark)]
        if len(hit) != 1:
            problems.append('mark %s at %s: %d found' % (text, mark, len(hit)))
        else:
            turn = (hit[0].dxf.rotation - d * PI5 / math.pi) % 360
            if min(turn, 360 - turn) > 1e-6:
                problems.append('mark %s rotation %s, not %s' % (text, hit[0].dxf.rotation, d))
        if not any(near((l.dxf.start.x, l.dxf.start.y), (sp.x, sp.y))
                   and near((l.dxf.end.x, l.dxf.end.y), mark) for l in leaders):
            problems.append('leader of %s missing' % text)
        if not any(t == text and abs(h - 5) < 1e-9 for t, _, h in texts):
            problems.append('paper copy of %s missing' % text)
    if n == 0 or len(marks) != n:
        problems.append('%d marks for %d path starts' % (len(marks), n))
    return problems


def main(argv):
    problems = check(argv[1], argv[2], argv[3])
    print('\n'.join(problems) if problems else 'ok')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
