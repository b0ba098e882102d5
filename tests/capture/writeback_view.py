#!/usr/bin/python3
"""Prints what the write-back commands left in a saved drawing, read with
python3-ezdxf (an independent DXF reader), one model-space entity a line in
drawing order:

  line LAYER COLOUR X1,Y1,Z1 X2,Y2,Z2 APP[CODE:VALUE ...] ...
  text LAYER COLOUR STRING X,Y

The extended-data groups of a line follow in the order of their upper-cased
application names. Reals print in their shortest exact form ("300",
"0.004999999888241291"); texts as stored, an empty one as "".
"""
import sys

import ezdxf


def num(v):
    if isinstance(v, str):
        return v if v else '""'
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return repr(v) if isinstance(v, float) else str(v)


def point(p):
    return ','.join(num(float(c)) for c in p)


def groups(e):
    if not e.xdata:
        return []
    out = []
    for app in sorted(e.xdata.data.keys(), key=str.upper):
        out.append(app.upper() + '[' + ' '.join(
            '%d:%s' % (t.code, num(t.value)) for t in e.get_xdata(app)) + ']')
    return out


def main(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        t = e.dxftype()
        if t == 'LINE':
            print(' '.join(['line', e.dxf.layer, str(e.dxf.get('color', 256)),
                            point(e.dxf.start), point(e.dxf.end)] + groups(e)))
        elif t == 'TEXT':
            print('text', e.dxf.layer, e.dxf.get('color', 256), e.dxf.text,
                  point((e.dxf.insert.x, e.dxf.insert.y)))


if __name__ == '__main__':
    main(sys.argv[1])
