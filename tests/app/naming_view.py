#!/usr/bin/python3
"""Prints what the naming commands left in a saved drawing, read with
python3-ezdxf (an independent DXF reader), one model-space entity a line in
drawing order, for the tests of "Match", "Set-lateral", "By Len" and
"Mhname":

  line LAYER COLOUR X1,Y1 X2,Y2 maa=I1,...,I9 from=F to=T name=N apps=A,B
  text LAYER TEXT X,Y ROTATION_DEGREES HEIGHT
  insert BLOCK LAYER X,Y ROTATION_DEGREES TAG=VALUE ...
  record DICTIONARY KEY VALUE ...

Numbers are rounded to 3 decimals; whole "MAA" numbers print without a
decimal point; an empty text prints as "-".
"""
import math
import sys

import ezdxf


def num(v):
    if isinstance(v, str):
        return v if v else '-'
    if float(v).is_integer():
        return str(int(v))
    return str(round(float(v), 3))


def xy(p):
    return num(round(p[0], 3)) + ',' + num(round(p[1], 3))


def items(e, app):
    if not e.has_xdata(app):
        return []
    return [t.value for t in e.get_xdata(app)]


def line(e):
    maa = items(e, 'MAA')
    sewer = items(e, 'SEWER')
    apps = sorted(a.upper() for a in e.xdata.data.keys()) if e.xdata else []
    return ' '.join([
        'line', e.dxf.layer, str(e.dxf.get('color', 256)), xy(e.dxf.start), xy(e.dxf.end),
        'maa=' + ','.join(num(v) for v in maa[:9]),
        'from=' + num(sewer[0] if sewer else ''), 'to=' + num(sewer[1] if len(sewer) > 1 else ''),
        'name=' + num(sewer[7] if len(sewer) > 7 else ''), 'apps=' + ','.join(apps)])


def main(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        t = e.dxftype()
        if t == 'LINE':
            print(line(e))
        elif t == 'TEXT':
            print('text', e.dxf.layer, num(e.dxf.text), xy(e.dxf.insert),
                  num(round(e.dxf.get('rotation', 0.0), 3)), num(e.dxf.height))
        elif t == 'INSERT':
            attribs = ' '.join(a.dxf.tag + '=' + num(a.dxf.text) for a in e.attribs)
            print('insert', e.dxf.name, e.dxf.layer, xy(e.dxf.insert),
                  num(round(e.dxf.get('rotation', 0.0), 3)), attribs)
    for name, d in doc.rootdict.items():
        if name.upper().startswith('ACAD') or d.dxftype() != 'DICTIONARY':
            continue
        for key, x in d.items():
            if x.dxftype() == 'XRECORD':
                print('record', name, key, ' '.join(num(t.value) for t in x.tags))


if __name__ == '__main__':
    main(sys.argv[1])
