#!/usr/bin/python3
"""Independent check that "Region" left the user's zone sides as drawn and
nothing of its own run in a saved drawing, with ezdxf (python3-ezdxf).

  check_user_zones.py ORIGINAL SAVED [LASTRUN]

Checked: every entity on AREA, DENSITY and AREA-DENSITY of the original is
in the saved drawing with its handle, type, layer and points (a line's ends,
an arc's centre, radius and angles, a polyline's vertices and bulges, a
text's place and string), and no other entity is there on those layers; no
entity lies on TEMP, T-REGION or A-REGION, and the drawing holds no REGION.
With LASTRUN (the drawing as the last complete run left it, saved before a
run that was stopped): every entity of it is in the saved drawing as it was
there, with its colour and an insert's attributes too, and no other. Prints
"ok", or one line per fault."""
import sys

import ezdxf

ZONE_LAYERS = {'AREA', 'DENSITY', 'AREA-DENSITY'}
SCRATCH_LAYERS = {'TEMP', 'T-REGION', 'A-REGION'}


def shape(e):
    kind = e.dxftype()
    if kind == 'LINE':
        return tuple(e.dxf.start) + tuple(e.dxf.end)
    if kind == 'ARC':
        return tuple(e.dxf.center) + (e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle)
    if kind == 'LWPOLYLINE':
        return tuple(e.get_points('xyb')) + (e.closed,)
    if kind == 'POLYLINE':
        return tuple(tuple(v.dxf.location) + (v.dxf.bulge,) for v in e.vertices) + (e.is_closed,)
    if kind == 'TEXT':
        return tuple(e.dxf.insert) + (e.dxf.text,)
    return ()


def entity(e):
    what = (e.dxftype(), e.dxf.layer, e.dxf.get('color', 256), shape(e))
    if e.dxftype() == 'INSERT':
        what += (e.dxf.name, tuple(e.dxf.insert),
                 tuple(sorted((a.dxf.tag, a.dxf.text) for a in e.attribs)))
    return what


def same_entities(before, after, faults):
    for handle, what in before.items():
        if handle not in after:
            faults.append(f'{what[0]} {handle} on {what[1]} is gone')
        elif after[handle] != what:
            faults.append(f'{what[0]} {handle} on {what[1]} was changed')
    for handle, what in after.items():
        if handle not in before:
            faults.append(f'{what[0]} {handle} on {what[1]} was added')


def zone_entities(msp):
    return {e.dxf.handle: (e.dxftype(), e.dxf.layer, shape(e)) for e in msp
            if e.dxf.layer.upper() in ZONE_LAYERS}


def main(original, saved, last_run=None):
    faults = []
    msp = ezdxf.readfile(saved).modelspace()
    same_entities(zone_entities(ezdxf.readfile(original).modelspace()), zone_entities(msp),
                  faults)
    if last_run is not None:
        same_entities({e.dxf.handle: entity(e) for e in ezdxf.readfile(last_run).modelspace()},
                      {e.dxf.handle: entity(e) for e in msp}, faults)
    for e in msp:
        if e.dxf.layer.upper() in SCRATCH_LAYERS:
            faults.append(f'{e.dxftype()} {e.dxf.handle} on {e.dxf.layer}')
        if e.dxftype() == 'REGION':
            faults.append(f'REGION {e.dxf.handle}')
    print('\n'.join(faults) if faults else 'ok')


if __name__ == '__main__':
    main(*sys.argv[1:4])
