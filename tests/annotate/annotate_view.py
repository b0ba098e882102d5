#!/usr/bin/python3
"""Prints what the annotation commands left in a saved drawing, read with
python3-ezdxf (an independent DXF reader):

  errors N                                   the audit's error count
  block NAME                                 each block definition, with its
    attdef TAG PROMPT X,Y HEIGHT FLAGS LAYER   attribute definitions and
    PART LAYER COLOUR                          other parts (line, circle ...)
  line LAYER COLOUR X1,Y1 X2,Y2 APP[CODE:VALUE ...] ...
  insert NAME LAYER COLOUR X,Y ROTATION TAG=TEXT|TAG=TEXT ...
  polyline LAYER X,Y X,Y ...
  text LAYER STRING X,Y HEIGHT APP[CODE:VALUE ...] ...

one model-space entity a line, in drawing order. Numbers print in their
shortest form, rounded to 9 decimals; an empty text as "".
"""
import sys

import ezdxf


def num(v):
    if isinstance(v, str):
        return v if v else '""'
    v = round(float(v), 9)
    return str(int(v)) if v.is_integer() else repr(v)


def point(p):
    return ','.join(num(c) for c in list(p)[:2])


def groups(e):
    if not e.xdata:
        return []
    return [app.upper() + '[' + ' '.join('%d:%s' % (t.code, num(t.value))
                                         for t in e.get_xdata(app)) + ']'
            for app in sorted(e.xdata.data.keys(), key=str.upper)]


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print('errors', len(auditor.errors))
    for block in doc.blocks:
        if block.name.startswith('*'):
            continue
        print('block', block.name)
        for e in block:
            if e.dxftype() == 'ATTDEF':
                print('  attdef', e.dxf.tag, e.dxf.prompt or '""', point(e.dxf.insert),
                      num(e.dxf.height), e.dxf.get('flags', 0), e.dxf.layer)
            else:
                print(' ', e.dxftype().lower(), e.dxf.layer, e.dxf.get('color', 256))
    for e in doc.modelspace():
        t = e.dxftype()
        colour = str(e.dxf.get('color', 256))
        if t == 'LINE':
            print(' '.join(['line', e.dxf.layer, colour, point(e.dxf.start), point(e.dxf.end)]
                           + groups(e)))
        elif t == 'INSERT':
            attribs = '|'.join('%s=%s' % (a.dxf.tag, a.dxf.text) for a in e.attribs)
            print('insert', e.dxf.name, e.dxf.layer, colour, point(e.dxf.insert),
                  num(e.dxf.get('rotation', 0)), attribs)
        elif t == 'POLYLINE':
            print(' '.join(['polyline', e.dxf.layer] +
                           [point(v.dxf.location) for v in e.vertices]))
        elif t == 'TEXT':
            print(' '.join(['text', e.dxf.layer, e.dxf.text, point(e.dxf.insert),
                            num(e.dxf.height)] + groups(e)))


if __name__ == '__main__':
    main(sys.argv[1])
