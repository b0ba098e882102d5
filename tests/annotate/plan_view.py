#!/usr/bin/python3
"""Prints what the plan commands left in a saved drawing, read with
python3-ezdxf (an independent DXF reader), one model-space entity a line in
drawing order; numbers in '%g' form, angles in degrees:

  text LAYER COLOUR X,Y HEIGHT ROTATION |STRING
  insert NAME LAYER COLOUR X,Y ROTATION |TAG=VALUE;TAG=VALUE;...
  line LAYER COLOUR X1,Y1,Z1 X2,Y2,Z2 APP[CODE:VALUE;...] ...
  circle LAYER COLOUR X,Y RADIUS
  block NAME circle X,Y RADIUS | line X1,Y1 X2,Y2 | attdef TAG X,Y   (definitions)

Reals of extended data print in their shortest exact form; texts as stored.
"""
import os
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'capture'))
from writeback_view import num  # noqa: E402  the reals of extended data, as printed there


def g(v):
    return '%g' % v


def pt(p, n=2):
    return ','.join(g(float(c)) for c in list(p)[:n])


def groups(e):
    if not e.xdata:
        return []
    return [app.upper() + '[' + ';'.join('%d:%s' % (t.code, num(t.value))
                                         for t in e.get_xdata(app)) + ']'
            for app in sorted(e.xdata.data.keys(), key=str.upper)]


def main(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        t = e.dxftype()
        colour = str(e.dxf.get('color', 256))
        if t == 'TEXT':
            print('text', e.dxf.layer, colour, pt(e.dxf.insert), g(e.dxf.height),
                  g(e.dxf.get('rotation', 0)), '|' + e.dxf.text)
        elif t == 'INSERT':
            print('insert', e.dxf.name, e.dxf.layer, colour, pt(e.dxf.insert),
                  g(e.dxf.get('rotation', 0)),
                  '|' + ';'.join(a.dxf.tag + '=' + a.dxf.text for a in e.attribs))
        elif t == 'LINE':
            print(' '.join(['line', e.dxf.layer, colour, pt(e.dxf.start, 3),
                            pt(e.dxf.end, 3)] + groups(e)))
        elif t == 'CIRCLE':
            print('circle', e.dxf.layer, colour, pt(e.dxf.center), g(e.dxf.radius))
    for b in doc.blocks:
        if b.name.upper() in ('SWD', 'MHB', 'IN-OUT', 'SW'):
            for e in b:
                if e.dxftype() == 'CIRCLE':
                    print('block', b.name, 'circle', pt(e.dxf.center), g(e.dxf.radius))
                elif e.dxftype() == 'LINE':
                    print('block', b.name, 'line', pt(e.dxf.start), pt(e.dxf.end))
                elif e.dxftype() == 'ATTDEF':
                    print('block', b.name, 'attdef', e.dxf.tag, pt(e.dxf.insert))


if __name__ == '__main__':
    main(sys.argv[1])
