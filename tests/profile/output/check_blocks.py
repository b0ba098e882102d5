#!/usr/bin/python3
"""Lists the profile blocks, layers and text styles of a saved drawing with
python3-ezdxf, an independent reader, one fact per line, numbers rounded to
4 decimals:

  block NAME base X Y
  NAME LINE LAYER COLOUR X1 Y1 X2 Y2
  NAME TEXT 'TEXT' X Y HEIGHT LAYER COLOUR
  NAME ATTDEF TAG 'PROMPT' 'DEFAULT' X Y HEIGHT ROTATION_DEG LAYER COLOUR
  NAME LWPOLYLINE LAYER COLOUR X,Y,START_WIDTH,END_WIDTH ...
  layer NAME COLOUR
  style NAME FONT
  inserts N (block references in every layout)

Usage: check_blocks.py FILE
"""
import math
import sys

import ezdxf

NAMES = {'TABLE', 'TITLE', 'TEXT1', 'TEXT2', 'FROM', 'NEXT-LAST', 'KADR', 'RL', 'NORTH',
         'KEYPLAN'}


def n(v):
    r = round(float(v), 4)
    return ('%.4f' % r).rstrip('0').rstrip('.') if r != 0 else '0'


def colour(e):
    return str(e.dxf.get('color', 256))


def main(path):
    doc = ezdxf.readfile(path)
    for layer in doc.layers:
        print('layer', layer.dxf.name, layer.dxf.color)
    for style in doc.styles:
        print('style', style.dxf.name, style.dxf.font)
    for block in doc.blocks:
        if block.name.upper() not in NAMES:
            continue
        base = block.block.dxf.base_point
        print('block', block.name, 'base', n(base[0]), n(base[1]))
        for e in block:
            t = e.dxftype()
            if t == 'LINE':
                s, en = e.dxf.start, e.dxf.end
                print(block.name, 'LINE', e.dxf.layer, colour(e), n(s[0]), n(s[1]), n(en[0]),
                      n(en[1]))
            elif t == 'TEXT':
                p = e.dxf.insert
                print(block.name, 'TEXT', "'%s'" % e.dxf.text, n(p[0]), n(p[1]), n(e.dxf.height),
                      e.dxf.layer, colour(e))
            elif t == 'ATTDEF':
                p = e.dxf.insert
                print(block.name, 'ATTDEF', e.dxf.tag, "'%s'" % e.dxf.prompt, "'%s'" % e.dxf.text,
                      n(p[0]), n(p[1]), n(e.dxf.height), n(e.dxf.get('rotation', 0)),
                      e.dxf.layer, colour(e))
            elif t == 'LWPOLYLINE':
                pts = ' '.join('%s,%s,%s,%s' % (n(x), n(y), n(s), n(w))
                               for x, y, s, w, _ in e.get_points('xyseb'))
                print(block.name, 'LWPOLYLINE', e.dxf.layer, colour(e), pts)
            else:
                print(block.name, t)
    inserts = sum(1 for layout in doc.layouts for e in layout if e.dxftype() == 'INSERT')
    print('inserts', inserts)


if __name__ == '__main__':
    main(sys.argv[1])
