#!/usr/bin/python3
"""Checks the profile output with python3-ezdxf, an independent reader.

  check_output.py frame FILE [FIRST RISE COUNT]
      a profile DXF file: a TABLES section first, then ENTITIES, the four
      footer lines, every line ended by CR LF; prints problems, then
      "entities N" (read with recover), "repairs N" (what ezdxf had to mend
      or found wrong) and "linetype NAME N" for the LINEs of each linetype;
      with FIRST, RISE and COUNT the file holds COUNT sheets placed RISE
      apart from y = FIRST: "sheet N" entities in each RISE, then "apart"
      when each sheet's highest point (text tops included) lies below the
      next sheet's lowest, else "overlap K" for the first sheet K reaching
      into the next
  check_output.py layout FILE NAME
      a drawing: "entities N" of paper-space layout NAME, "layer NAME COLOUR"
      for each layer, "active LAYER"
  check_output.py compare DRAWING NAME PROFILE INSX INSY ORGX ORGY
      the LINEs and TEXTs of layout NAME, drawn at insertion point INS,
      against those of the profile DXF file with origin ORG: the same points
      moved by ORG - INS, the texts with the same string (leading blanks
      cut), height and rotation; prints "lines N M", "texts N M", "ratio A B"
      (width : height of the box of all line ends and text points of each),
      then "ok" or the first mismatches
  check_output.py rows PROFILE
      the data-table texts of a profile DXF file (those between two row
      lines, horizontal LINEs of layer 2 at most 20 apart): "rows N" texts
      looked at, then one line per text taller than its row
  check_output.py contents DRAWING NAME
      every entity of paper-space layout NAME, one line each, sorted: its
      kind, layer, points (to 0.01) and text (a block reference: its name
      and its attributes' values)
"""
import sys

import ezdxf
from ezdxf import recover

TOL = 0.02


def frame(path, placement):
    raw = open(path, 'rb').read()
    lines = raw.split(b'\r\n')
    if lines and lines[-1] == b'':
        lines.pop()
    else:
        print('last line not ended by CR LF')
    if any(b'\n' in l or b'\r' in l for l in lines):
        print('a line not ended by CR LF')
    if lines[:4] != [b' 0 ', b'SECTION', b' 2 ', b'TABLES'] or b'ENTITIES' not in lines:
        print('header', lines[:4])
    if lines[-4:] != [b' 0 ', b'ENDSEC', b' 0 ', b'EOF']:
        print('footer', lines[-4:])
    doc, auditor = recover.readfile(path)
    print('entities', len(doc.modelspace()))
    again = doc.audit()
    print('repairs', len(auditor.fixes) + len(auditor.errors) + len(again.fixes)
          + len(again.errors))
    linetypes = {}
    for e in doc.modelspace().query('LINE'):
        if e.dxf.hasattr('linetype'):
            linetypes[e.dxf.linetype] = linetypes.get(e.dxf.linetype, 0) + 1
    for name in sorted(linetypes):
        print('linetype', name, linetypes[name])
    if placement:
        sheets(doc, *placement)


def layout(path, name):
    doc = ezdxf.readfile(path)
    print('entities', len(doc.layouts.get(name)))
    for layer in doc.layers:
        print('layer', layer.dxf.name, layer.dxf.color)
    print('active', doc.header.get('$CLAYER', '0'))


def contents(path, name):
    """Every entity of the layout: kind, layer, place (to 0.01) and text,
    a block reference with its name and its attributes' values; sorted."""
    doc = ezdxf.readfile(path)
    out = []
    for e in doc.layouts.get(name):
        kind = e.dxftype()
        if kind == 'LINE':
            place = (e.dxf.start, e.dxf.end)
            what = ''
        elif kind in ('TEXT', 'INSERT'):
            place = (e.dxf.insert,)
            what = e.dxf.text if kind == 'TEXT' else e.dxf.name + ' ' + '|'.join(
                a.dxf.text for a in e.attribs)
        elif kind == 'SOLID':
            place = (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2)
            what = ''
        elif kind == 'VIEWPORT':
            place = (e.dxf.center,)
            what = ''
        else:
            place = ()
            what = ''
        points = ' '.join('%.2f,%.2f' % (p[0], p[1]) for p in place)
        out.append('%s %s %s %s' % (kind, e.dxf.layer, points, what))
    for line in sorted(out):
        print(line)


def key(t):
    return tuple(round(v, 1) if isinstance(v, float) else v for v in t)


def drawn(space, dx, dy):
    lines, texts = [], []
    for e in space:
        if e.dxftype() == 'LINE':
            s, en = e.dxf.start, e.dxf.end
            lines.append((s[0] + dx, s[1] + dy, en[0] + dx, en[1] + dy))
        elif e.dxftype() == 'TEXT':
            p = e.dxf.insert
            texts.append((e.dxf.text.lstrip(' '), p[0] + dx, p[1] + dy, e.dxf.height,
                          e.dxf.rotation))
    return sorted(lines, key=key), sorted(texts, key=key)


def ratio(lines, texts):
    xs = [l[0] for l in lines] + [l[2] for l in lines] + [t[1] for t in texts]
    ys = [l[1] for l in lines] + [l[3] for l in lines] + [t[2] for t in texts]
    return (max(xs) - min(xs)) / (max(ys) - min(ys))


def differ(a, b):
    return any(abs(x - y) > TOL if isinstance(x, float) else x != y for x, y in zip(a, b))


def unmatched(these, those):
    """The items of `these` that no item of `those` matches (each matched
    once; both sorted by their rounded values, a match may stand a few
    places away where a value lies at a rounding's edge), with the item of
    `those` at their place."""
    free = list(those)
    out = []
    for i, a in enumerate(these):
        near = range(max(0, i - 8), min(len(free), i + 9))
        k = next((k for k in near if free[k] is not None and not differ(a, free[k])), None)
        if k is None:
            out.append((a, those[i] if i < len(those) else None))
        else:
            free[k] = None
    return out


def compare(drawing, name, profile, insx, insy, orgx, orgy):
    paper = drawn(ezdxf.readfile(drawing).layouts.get(name), orgx - insx, orgy - insy)
    pdoc, _ = recover.readfile(profile)
    out = drawn(pdoc.modelspace(), 0, 0)
    print('lines', len(paper[0]), len(out[0]))
    print('texts', len(paper[1]), len(out[1]))
    print('ratio %.4f %.4f' % (ratio(*paper), ratio(*out)))
    bad = [(a, b) for p, o in zip(paper, out) for a, b in unmatched(p, o)]
    if any(len(p) != len(o) for p, o in zip(paper, out)) or bad:
        for a, b in bad[:5]:
            print('mismatch', a, b)
    else:
        print('ok')


def rows(profile):
    doc, _ = recover.readfile(profile)
    space = doc.modelspace()
    ys = sorted({round(e.dxf.start[1], 3) for e in space.query('LINE[layer=="2"]')
                 if abs(e.dxf.start[1] - e.dxf.end[1]) < 1e-6})
    bands = [(lo, hi) for lo, hi in zip(ys, ys[1:]) if hi - lo <= 20]
    looked = 0
    for t in space.query('TEXT'):
        y = t.dxf.insert[1]
        for lo, hi in bands:
            if lo < y < hi:
                looked += 1
                if t.dxf.height > hi - lo:
                    print('taller', t.dxf.text, t.dxf.height, 'in a row of', hi - lo)
    print('rows', looked)


def reach(e):
    if e.dxftype() == 'LINE':
        return min(e.dxf.start[1], e.dxf.end[1]), max(e.dxf.start[1], e.dxf.end[1])
    y, h = e.dxf.insert[1], e.dxf.height
    along = len(e.dxf.text) * h
    if abs(e.dxf.rotation) < 1e-3:
        return y, y + h
    if abs(e.dxf.rotation - 90) < 1e-3:
        return y, y + along
    return y - along - h, y + along + h


def sheets(doc, first, rise, count):
    spans = [[0, float('inf'), -float('inf')] for _ in range(count)]
    for e in doc.modelspace():
        low, high = reach(e)
        k = int((low - first) // rise)
        if 0 <= k < count:
            spans[k] = [spans[k][0] + 1, min(spans[k][1], low), max(spans[k][2], high)]
    for n, _, _ in spans:
        print('sheet', n)
    over = [k for k in range(count - 1) if spans[k][2] >= spans[k + 1][1]]
    print('overlap %d' % over[0] if over else 'apart')


def main(argv):
    if argv[1] == 'frame':
        placement = argv[3:6]
        frame(argv[2], (float(placement[0]), float(placement[1]), int(placement[2]))
              if placement else None)
    elif argv[1] == 'layout':
        layout(argv[2], argv[3])
    elif argv[1] == 'rows':
        rows(argv[2])
    elif argv[1] == 'contents':
        contents(argv[2], argv[3])
    else:
        compare(argv[2], argv[3], argv[4], *(float(v) for v in argv[5:9]))


if __name__ == '__main__':
    main(sys.argv)
