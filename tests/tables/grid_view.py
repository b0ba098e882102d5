#!/usr/bin/python3
"""Prints what the grid window's tables left in a saved drawing or wrote
beside it, for the tests of the grid window, read with independent readers:

  grid_view.py lines FILE   python3-ezdxf: every LINE in drawing order, one
                            line per value: "N start X,Y,Z", "N end X,Y,Z",
                            "N APP K VALUE" (items of SEWER and ASBILT, K
                            from 1, texts in single quotes)
  grid_view.py kuldo FILE   the entities on layer KULDO in drawing order:
                            "circle X,Y R ITEM1 ... ITEM10" (its "Diameter" items)
                            and "text TEXT"
  grid_view.py csv FILE     Python's csv module: "crlf yes|no", then one
                            line per row, its fields joined by TAB
"""
import csv
import sys

import ezdxf


def num(v):
    v = round(float(v), 6)
    return str(int(v)) if v.is_integer() else repr(v)


def value(v):
    return "'" + v + "'" if isinstance(v, str) else num(v)


def point(p):
    return ','.join(num(c) for c in p)


def lines(path):
    doc = ezdxf.readfile(path)
    n = 0
    for e in doc.modelspace():
        if e.dxftype() != 'LINE':
            continue
        n += 1
        print(n, 'start', point(e.dxf.start))
        print(n, 'end', point(e.dxf.end))
        for app in ('SEWER', 'asbilt'):
            if e.has_xdata(app):
                for k, tag in enumerate(e.get_xdata(app), start=1):
                    print(n, app.upper(), k, value(tag.value))


def kuldo(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        if e.dxf.layer.upper() != 'KULDO':
            continue
        if e.dxftype() == 'CIRCLE':
            items = [num(t.value) for t in e.get_xdata('Diameter')] if e.has_xdata(
                'Diameter') else []
            centre = point((e.dxf.center.x, e.dxf.center.y))
            print('circle', centre, num(e.dxf.radius), ' '.join(items))
        elif e.dxftype() == 'TEXT':
            print('text', e.dxf.text)


def table(path):
    with open(path, 'rb') as f:
        raw = f.read()
    body = raw.split(b'\r\n')
    print('crlf', 'yes' if raw.endswith(b'\r\n') and all(b'\n' not in l for l in body) else 'no')
    with open(path, newline='', encoding='utf-8') as f:
        for row in csv.reader(f):
            print('\t'.join(row))


if __name__ == '__main__':
    {'lines': lines, 'kuldo': kuldo, 'csv': table}[sys.argv[1]](sys.argv[2])
