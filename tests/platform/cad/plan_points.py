#!/usr/bin/python3
"""Where ezdxf (python3-ezdxf), an independent reader, puts the points of the
texts, attributes (and their definitions) and block inserts of a drawing's
model space in plan: each point of its own plane turned by the file
format's arbitrary-axis rule.

  plan_points.py FILE

Prints one line per entity in drawing order, an insert's attributes after
it: "TYPE X Y Z", then "AX AY AZ", the second alignment point, for a text
or attribute that has one."""
import sys

import ezdxf


def line(e):
    ocs = e.ocs()
    p = ocs.to_wcs(e.dxf.insert)
    out = f'{e.dxftype()} {p.x!r} {p.y!r} {p.z!r}'
    if e.dxftype() != 'INSERT' and e.dxf.hasattr('align_point'):
        a = ocs.to_wcs(e.dxf.align_point)
        out += f' {a.x!r} {a.y!r} {a.z!r}'
    print(out)


for e in ezdxf.readfile(sys.argv[1]).modelspace():
    kind = e.dxftype()
    if kind in ('TEXT', 'ATTDEF', 'INSERT'):
        line(e)
    if kind == 'INSERT':
        for a in e.attribs:
            line(a)
