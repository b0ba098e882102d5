#!/usr/bin/python3
"""Checks the profile output with python3-ezdxf, an independent reader.

  check_output.py frame FILE
      a profile DXF file: the four header and four footer lines, every line
      ended by CR LF; prints problems, then "entities N" (read with recover)
  check_output.py layout FILE NAME
      a drawing: "entities N" of paper-space layout NAME, "layer NAME COLOUR"
      for each layer, "active LAYER"
  check_output.py compare DRAWING NAME PROFILE INSX INSY ORGX ORGY
      the LINEs of layout NAME, drawn at insertion point INS, against those
      of the profile DXF file with origin ORG: x_file = 10 (x - INSX) + ORGX,
      y_file = y - INSY + ORGY; prints "lines N" and "ok", or the first
      mismatches
"""
import sys

import ezdxf
from ezdxf import recover

TOL = 0.02


def frame(path):
    raw = open(path, 'rb').read()
    lines = raw.split(b'\r\n')
    if lines and lines[-1] == b'':
        lines.pop()
    else:
        print('last line not ended by CR LF')
    if any(b'\n' in l or b'\r' in l for l in lines):
        print('a line not ended by CR LF')
    if lines[:4] != [b' 0 ', b'SECTION', b' 2 ', b'ENTITIES']:
        print('header', lines[:4])
    if lines[-4:] != [b' 0 ', b'ENDSEC', b' 0 ', b'EOF']:
        print('footer', lines[-4:])
    doc, _ = recover.readfile(path)
    print('entities', len(doc.modelspace()))


def layout(path, name):
    doc = ezdxf.readfile(path)
    print('entities', len(doc.layouts.get(name)))
    for layer in doc.layers:
        print('layer', layer.dxf.name, layer.dxf.color)
    print('active', doc.header.get('$CLAYER', '0'))


def key(t):
    return tuple(round(v, 1) for v in t)


def compare(drawing, name, profile, insx, insy, orgx, orgy):
    doc = ezdxf.readfile(drawing)
    paper = []
    for e in doc.layouts.get(name):
        if e.dxftype() == 'LINE':
            s, en = e.dxf.start, e.dxf.end
            paper.append((10 * (s[0] - insx) + orgx, s[1] - insy + orgy,
                          10 * (en[0] - insx) + orgx, en[1] - insy + orgy))
    pdoc, _ = recover.readfile(profile)
    out = []
    for e in pdoc.modelspace():
        if e.dxftype() == 'LINE':
            s, en = e.dxf.start, e.dxf.end
            out.append((s[0], s[1], en[0], en[1]))
    print('lines', len(paper), len(out))
    paper.sort(key=key)
    out.sort(key=key)
    bad = [(a, b) for a, b in zip(paper, out) if max(abs(x - y) for x, y in zip(a, b)) > TOL]
    if len(paper) != len(out) or bad:
        for a, b in bad[:5]:
            print('mismatch', a, b)
    else:
        print('ok')


def main(argv):
    if argv[1] == 'frame':
        frame(argv[2])
    elif argv[1] == 'layout':
        layout(argv[2], argv[3])
    else:
        compare(argv[2], argv[3], argv[4], *(float(v) for v in argv[5:9]))


if __name__ == '__main__':
    main(sys.argv)
