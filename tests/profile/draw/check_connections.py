#!/usr/bin/python3
"""Recomputes the connection stubs, level labels, a data-table column and
the connection and station blocks of drawn profile sheets from the line
values the test wrote beside them, and checks them in the saved file with
python3-ezdxf, an independent reader.

Usage: check_connections.py entities|dxf|blocks 1|2 FILE INPUTS
INPUTS, fields separated by "|":
  run|sheetopt|sheetbase|depth item rowy|vspace2|hpos number
  line|i|from|to|status|grup|grdown|invup|invdown|dia|slope|down|up|join2|
      join3|outup|outdown|sheet|chainage
  outer|j|from|to|invdown|dia|slope
  pos|k|line|datum|xfrom|xto|basey|txth|nextinv|posfrom|posto|dir|next|ox|oy
(ox, oy: the offset of the sheet: the insertion point, or the DXF origin).
Type 1 checks the labels, "FROM"/"TO" stubs, branch texts and the outer
stubs' packages (a label missing where it would stand over a text drawn
before it was left out); type 2 the DEPTH column; blocks the "NEXT-LAST",
"FROM" and "TEXT1" attributes. Prints one line per problem, or "ok".
"""
import math
import os
import struct
import sys

import ezdxf
from ezdxf import recover

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from text_length import text_length  # noqa: E402

TOL = 2e-3


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def fnum(x, d):
    n = round(x * 10 ** d)
    s = '%.*f' % (d, abs(n) / 10 ** d)
    return '-' + s if n < 0 else s


def bare(x):
    s = '%.15g' % x
    if s.startswith('0.'):
        s = s[1:]
    elif s.startswith('-0.'):
        s = '-' + s[2:]
    return s


def print_num(x):
    return (' ' if x >= 0 else '') + bare(x)


def sta(m):
    return fnum(m / 1000, 3).replace('.', '+')


def spm(slope):
    return round(slope * 10000) / 10


def read(path):
    run, lines, outer, pos = {}, {}, {}, []
    with open(path) as f:
        for row in f:
            v = row.rstrip('\n').split('|')
            if v[0] == 'run':
                run = dict(sheetopt=int(v[1]), sheetbase=float(v[2]), rowy=float(v[3]),
                           vspace2=float(v[4]), hpos=float(v[5]))
            elif v[0] == 'line':
                n = [float(x) for x in v[5:]]
                lines[int(v[1])] = dict(frm=v[2], to=v[3], status=v[4], grup=n[0], grdown=n[1],
                                        invup=n[2], invdown=n[3], dia=n[4], slope=n[5],
                                        down=int(n[6]), up=int(n[7]), join2=int(n[8]),
                                        join3=int(n[9]), outup=int(n[10]), outdown=int(n[11]),
                                        sheet=n[12], chainage=n[13])
            elif v[0] == 'outer':
                n = [float(x) for x in v[4:]]
                outer[int(v[1])] = dict(frm=v[2], to=v[3], invdown=n[0], dia=n[1], slope=n[2])
            elif v[0] == 'pos':
                n = [float(x) for x in v[1:]]
                pos.append(dict(k=int(n[0]), line=int(n[1]), datum=n[2], xfrom=n[3], xto=n[4],
                                basey=n[5], txth=n[6], nextinv=n[7], posfrom=int(n[8]),
                                posto=int(n[9]), dir=int(n[10]), next=int(n[11]), ox=n[12],
                                oy=n[13]))
    return run, lines, outer, pos


def thickness(l):
    return l['dia'] / 1000 / math.cos(math.atan(10 * l['slope']))


def beside_end(p, x, text, h, reach):
    """x of a text beside the connection line at a run's end: it ends within
    `reach`, moving no nearer than 2 mm to the manhole."""
    return min(max(reach - text_length(text, h), min(p['xto'] + 2, x)), x)


def reach_of(p, lines, pos_by_k):
    """How far right texts at the run's end may reach: 1 mm short of the level
    numbers of the next path in the strip, left to right."""
    nxt = pos_by_k.get(p['k'] - 1)
    if p['dir'] == 2 or p['k'] <= p['posto'] or nxt is None:
        return float('inf')
    whole = math.trunc(lines[nxt['line']]['grup'])
    widest = max(len('%d' % whole), len('%d' % (whole - 14)))
    return nxt['xfrom'] - 22 - widest * p['txth'] / 2 - 1


def expected(run, lines, outer, pos):
    """(text, x, y, offset) of the texts of type 1 and the blocks."""
    texts, blocks = [], []
    pos_by_k = {(q['ox'], q['oy'], q['k']): q for q in pos}
    for p in pos:
        reach = reach_of(p, lines, {k: q for (ox, oy, k), q in pos_by_k.items()
                                    if (ox, oy) == (p['ox'], p['oy'])})
        l = lines[p['line']]
        h, s = p['txth'], (1 if p['dir'] == 2 else -1)
        off = (p['ox'], p['oy'])
        texts.append(('G.E. ' + fnum(l['grdown'], 2), p['xto'] - 3.6, p['basey'] - 3, off))
        texts.append(('I.E. ' + fnum(l['invdown'], 2), p['xto'] + 3 + h, p['basey'] - 3, off))
        texts.append((l['to'].strip(), p['xto'] - 1, p['basey'], off))
        continues = l['down'] == p['next']
        inv_rel = l['invup'] - p['datum']
        # the texts of a line arriving under the band's foot stand over it
        def lift(stub):
            return max(0.0, p['basey'] + 0.3 - (stub - 1 - h))

        if p['k'] == p['posfrom'] and l['up'] > 0 and l['outup'] == 0:
            u = lines[l['up']]
            stub = inv_rel + 10 * u['slope'] + f32(u['invdown'] - l['invup'])
            up = lift(stub)
            texts.append(('FROM ' + u['frm'].strip(), p['xfrom'] + 18 * s,
                          stub - 0.6 + h / 2 + up, off))
            # the block takes the texts the other targets write
            blocks.append(('NEXT-LAST', p['xfrom'], stub + thickness(u) + up, off, {
                'MH': 'FROM ' + u['frm'].strip(), 'DIA': '%%c' + bare(u['dia']),
                'SLOPE': bare(spm(u['slope'])) + ' o/oo',
                'DWG': 'DWG# ' + bare(run['sheetbase'] + u['sheet'])}))
        if (p['k'] == p['posfrom'] and l['up'] > 0 and l['outup'] == 0) or l['up'] == 0:
            depth = f32(l['grup'] - l['invup'])
            blocks.append(('TEXT1', p['xfrom'], p['basey'], off, {
                'STAITION/MANHOLE': l['frm'].strip(), 'INVERT1': fnum(l['invup'], 2),
                'KM': sta(l['chainage']),
                'COVER': '%.15g' % (float(fnum(depth, 2)) - l['dia'] / 1000)}))
        if l['outup'] > 0:
            o = outer[l['outup']]
            stub = inv_rel + 10 * o['slope'] + f32(o['invdown'] - l['invup'])
            up = lift(stub)
            texts.append(('FROM ' + o['frm'].strip(), p['xfrom'] + 18 * s,
                          stub - 0.6 + h / 2 + up, off))
            texts.append(('Pacage 1', p['xfrom'] + 18 * s, stub - 1 - h + up, off))
        if continues and l['down'] > 0:
            for side, j in ((0.7, l['join2']), (-0.7, l['join3'])):
                if j == 0:
                    break
                b = lines[j]
                yb = b['invdown'] - p['datum']
                y10 = p['basey'] + 10
                o = 0 if run['sheetopt'] in (1, 3) else 1.2
                if y10 - yb > 4:
                    w, e = 2.2, (y10 - yb + 5 if y10 - yb < 15 else 15)
                else:
                    w = b['invdown'] - l['invdown'] - l['dia'] / 1000 - o
                    e = w + 5
                    if yb - w > y10 - 15:
                        w = y10 - 10.5 - yb
                        e = w + 5
                x = p['xto'] + 10 * side
                text = ('FROM ' + b['frm'].rstrip() + ' %%C' + bare(b['dia']) + '-'
                        + print_num(spm(b['slope'])))
                # the texts stand inside the band, 0.3 clear of its foot and top
                length = max(text_length(text, h - 0.05),
                             text_length('I.E. ' + fnum(b['invdown'], 2), h - 0.05))
                top = p['basey'] + 16 - 0.3 - length / 10
                foot = min(max(yb + w, p['basey'] + 0.3), max(top, p['basey'] + 0.3))
                texts.append((text, x - 3, foot, off))
                blocks.append(('FROM', x, yb + e - 1, off, {
                    'MH': 'From ' + b['frm'],
                    'DIAS': '%%C' + bare(b['dia']) + '-' + fnum(b['slope'] * 1000, 1) + ' o/oo',
                    'INV': 'I.E.' + fnum(b['invdown'], 2),
                    'DWG': '(DWG#' + print_num(run['sheetbase'] + b['sheet']) + ')'}))
        run_end = p['k'] == p['posto'] or (l['down'] != p['next'] and l['outdown'] == 0)
        if run_end and l['down'] > 0:
            d = lines[l['down']]
            stub = p['nextinv'] if 'F' in d['status'].upper() else p['nextinv'] - 10 * d['slope']
            label = p['xto'] - 5 if p['dir'] == 2 else p['xto'] + 5
            text = 'TO ' + d['to'].strip()
            up = max(0.0, p['basey'] + 0.3 - (stub - 1.3))
            texts.append((text, beside_end(p, label + h / 2, text, h, reach), stub - 0.7 + up,
                          off))
            blocks.append(('NEXT-LAST', p['xto'], stub + thickness(d) + up, off, {
                'MH': 'TO ' + d['to'].strip(), 'DIA': '%%c' + bare(d['dia']),
                'SLOPE': bare(spm(d['slope'])) + ' o/oo',
                'DWG': 'DWG# ' + bare(run['sheetbase'] + d['sheet'])}))
        if l['outdown'] > 0:
            o = outer[l['outdown']]
            stub = p['nextinv'] - 10 * o['slope']
            end = p['xto'] - 12 if p['dir'] == 2 else p['xto'] + 10
            label = p['xto'] - 5 if p['dir'] == 2 else p['xto'] + 5
            text = 'TO ' + o['to'].strip()
            up = max(0.0, p['basey'] + 0.3 - (stub - 1.3))
            texts.append((text, beside_end(p, end + h / 2, text, h, reach), stub - 0.7 + up, off))
            texts.append(('Package 1', beside_end(p, label + 2, 'Package 1', h, reach),
                          stub - 1.3 + up, off))
    return texts, blocks


def text_bounds(e):
    """The bounds of a text's box: as long as it reads, its height across."""
    h, a = e.dxf.height, math.radians(e.dxf.get('rotation', 0))
    w = text_length(e.dxf.text, h)
    x, y = e.dxf.insert.x, e.dxf.insert.y
    xs = [x, x + w * math.cos(a), x - h * math.sin(a), x + w * math.cos(a) - h * math.sin(a)]
    ys = [y, y + w * math.sin(a), y + h * math.cos(a), y + w * math.sin(a) + h * math.cos(a)]
    return min(xs), min(ys), max(xs), max(ys)


def main(argv):
    mode, ptype, path, inputs = argv[1], argv[2], argv[3], argv[4]
    run, lines, outer, pos = read(inputs)
    if mode == 'dxf':
        doc, _ = recover.readfile(path)
        space = doc.modelspace()
    else:
        doc = ezdxf.readfile(path)
        space = doc.layouts.active_layout()

    def at(x, y, off):
        return (x + off[0], 10 * y + off[1])

    drawn = [(e.dxf.text, (e.dxf.insert.x, e.dxf.insert.y)) for e in space.query('TEXT')]
    boxes = [text_bounds(e) for e in space.query('TEXT') if e.dxf.text.strip()]
    near = lambda a, b: abs(a[0] - b[0]) <= TOL and abs(a[1] - b[1]) <= TOL * 10
    want_texts, want_blocks = expected(run, lines, outer, pos)
    height = max((p['txth'] for p in pos), default=0)
    problems = []
    if mode != 'blocks' and ptype == '1':
        for text, x, y, off in want_texts:
            if any(t == text and near(q, at(x, y, off)) for t, q in drawn):
                continue
            # a label that would stand over a text drawn before it is left out
            x1, y1 = at(x, y, off)
            x2, y2 = x1 + text_length(text, height), y1 + height
            if not any(a < x2 and x1 < c and b < y2 and y1 < d for a, b, c, d in boxes):
                problems.append('text %r at %s missing' % (text, at(x, y, off)))
    if mode != 'blocks' and ptype == '2':
        for p in pos:
            l = lines[p['line']]
            text = fnum(f32(l['grdown'] - l['invdown']), 2)
            want = at(p['xto'] - run['hpos'] - 0.1 - p['txth'],
                      p['basey'] - run['rowy'] + run['vspace2'], (p['ox'], p['oy']))
            if not any(t == text and near(q, want) for t, q in drawn):
                problems.append('depth cell %r at %s missing' % (text, want))
    if mode == 'blocks':
        inserts = list(space.query('INSERT'))
        for name, x, y, off, attrs in want_blocks:
            want = at(x, y, off)
            found = [i for i in inserts if i.dxf.name.upper() == name
                     and near((i.dxf.insert.x, i.dxf.insert.y), want)
                     and all(any(a.dxf.tag == tag and a.dxf.text == value for a in i.attribs)
                             for tag, value in attrs.items())]
            if not found:
                problems.append('%s block at %s with %s missing' % (name, want, attrs))
        if not any(i.dxf.name.upper() == 'FROM' for i in inserts):
            problems.append('no FROM block')
    if not pos or not want_texts:
        problems.append('%d positions' % len(pos))
    print('\n'.join(problems) if problems else 'ok')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
