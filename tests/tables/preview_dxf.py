#!/usr/bin/python3
"""Prints the entities of a DXF file of the sketch preview's records (an
ENTITIES section only), read with python3-ezdxf, one line each:

  LINE layer=L color=C linetype=T start=X,Y end=X,Y
  TEXT layer=L color=C style=S insert=X,Y height=H rotation=R text=T

Usage: preview_dxf.py FILE
"""
import sys

import ezdxf


def num(v):
    v = round(float(v), 4)
    return str(int(v)) if v.is_integer() else repr(v)


def main(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        color = e.dxf.get('color', 256)
        if e.dxftype() == 'LINE':
            print('LINE layer=%s color=%s linetype=%s start=%s,%s end=%s,%s' % (
                e.dxf.layer, color, e.dxf.get('linetype', ''), num(e.dxf.start.x),
                num(e.dxf.start.y), num(e.dxf.end.x), num(e.dxf.end.y)))
        elif e.dxftype() == 'TEXT':
            print('TEXT layer=%s color=%s style=%s insert=%s,%s height=%s rotation=%s text=%s' % (
                e.dxf.layer, color, e.dxf.style, num(e.dxf.insert.x), num(e.dxf.insert.y),
                num(e.dxf.height), num(e.dxf.rotation), e.dxf.text))


if __name__ == '__main__':
    main(sys.argv[1])
