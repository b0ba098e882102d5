#!/usr/bin/python3
"""Independent check of a drawing saved after "Edit", with ezdxf.

  check_edit.py BEFORE AFTER LAYER

BEFORE is the drawing as saved before "Edit", AFTER as saved after it,
LAYER the sewer layer. Lines are told apart by their colour. Prints, one
per line, sorted:

  walk C outlet|open|loop   where the flow of sewer line C goes: following
                            each line to the line starting exactly (x, y, z)
                            at its end, to an outlet's insertion point
  inexact C                 an end of line C within 0.1 of another sewer
                            line's start (or an outlet) but not exactly on it
  data C missing APP        line C lacks the group APP ("SEWER", "MAA")
  numbers distinct|...      the "MAA" numbers of the sewer lines: distinct
                            whole numbers within 1..n (n: sewer lines and
                            lines moved to "temp")
  to C NAME                 the downstream name ("SEWER" item 2) of each
                            sewer line that flows into an outlet
  layer C LAYER             a line no longer on the sewer layer
  erased TYPE LAYER WHAT    an entity of BEFORE missing in AFTER
  changed TYPE LAYER KEYS   an entity changed in what "Edit" never changes
                            (for sewer lines: anything but their end points,
                            layer and extended data)
  marker N X Y              an error marker (a line on ERROR): colour and the
                            point it marks, relative to the drawing's origin
"""
import sys

import ezdxf

X0 = 500000.0
Y0 = 4000000.0
NEAR = 0.1
SEWER_KEYS = {'start', 'end', 'layer', 'xdata'}


def entities(path):
    doc = ezdxf.readfile(path)
    return doc, {e.dxf.handle: e for e in doc.modelspace()}


def described(e):
    d = {'type': e.dxftype()}
    for key in ('layer', 'color', 'start', 'end', 'center', 'radius', 'insert', 'text',
                'height', 'linetype'):
        if e.dxf.hasattr(key):
            v = e.dxf.get(key)
            d[key] = tuple(v) if hasattr(v, 'x') else v
    if e.dxftype() == 'INSERT':
        d['attribs'] = [(a.dxf.tag, a.dxf.text) for a in e.attribs]
    d['xdata'] = {app: list(e.get_xdata(app)) for app in (e.xdata.data if e.xdata else {})}
    return d


def what(e):
    return e.dxf.text if e.dxftype() == 'TEXT' else str(e.dxf.color)


def near(a, b):
    return abs(a[0] - b[0]) < NEAR and abs(a[1] - b[1]) < NEAR


def walk(line, starts, outlets, limit):
    for _ in range(limit + 1):
        end = tuple(line.dxf.end)
        if any(end[0] == o[0] and end[1] == o[1] for o in outlets):
            return 'outlet'
        following = starts.get(end)
        if not following:
            return 'open'
        line = following[0]
    return 'loop'


def main(before_path, after_path, layer):
    out = []
    _, before = entities(before_path)
    _, after = entities(after_path)
    layer = layer.upper()
    lines = [e for e in after.values() if e.dxftype() == 'LINE' and e.dxf.layer.upper() == layer]
    outlets = [tuple(e.dxf.insert) for e in after.values()
               if e.dxftype() == 'INSERT' and e.dxf.name.upper() == 'ENDBLOCK']
    starts = {}
    for e in lines:
        starts.setdefault(tuple(e.dxf.start), []).append(e)

    numbers = []
    for e in lines:
        c = e.dxf.color
        flow = walk(e, starts, outlets, len(lines))
        out.append('walk %d %s' % (c, flow))
        end = tuple(e.dxf.end)
        starts_near = [tuple(o.dxf.start) for o in lines if o is not e]
        if any(near(end, t) and end != t for t in starts_near) or any(
                near(end, o) and end[:2] != o[:2] for o in outlets):
            out.append('inexact %d' % c)
        groups = {app.upper(): list(e.get_xdata(app)) for app in (e.xdata.data if e.xdata else {})}
        for app in ('SEWER', 'MAA'):
            if app not in groups:
                out.append('data %d missing %s' % (c, app))
        # ezdxf leaves the application name (item 0) out of a group.
        if 'MAA' in groups:
            numbers.append(groups['MAA'][0].value)
        if 'SEWER' in groups and any(end[0] == o[0] and end[1] == o[1] for o in outlets):
            out.append('to %d %s' % (c, groups['SEWER'][1].value))

    moved = [e for e in after.values() if e.dxftype() == 'LINE' and e.dxf.layer.upper() == 'TEMP']
    n = len(lines) + len(moved)
    whole = all(float(v) == int(v) for v in numbers)
    ok = whole and len(set(numbers)) == len(numbers) and all(1 <= v <= n for v in numbers)
    out.append('numbers %s' % ('distinct' if ok else sorted(numbers)))

    for h, e in before.items():
        if h not in after:
            out.append('erased %s %s %s' % (e.dxftype(), e.dxf.layer, what(e)))
            continue
        was, now = described(e), described(after[h])
        keys = {k for k in set(was) | set(now) if was.get(k) != now.get(k)}
        if e.dxftype() == 'LINE' and was['layer'].upper() in (layer, 'EDIT'):
            if now['layer'].upper() != layer:
                out.append('layer %d %s' % (e.dxf.color, now['layer']))
            keys -= SEWER_KEYS
        if keys:
            out.append('changed %s %s %s' % (e.dxftype(), e.dxf.layer, ','.join(sorted(keys))))
    for h, e in after.items():
        if h in before:
            continue
        if e.dxftype() == 'LINE' and e.dxf.layer.upper() == 'ERROR':
            x, y = e.dxf.end[0] - X0, e.dxf.end[1] - Y0
            out.append('marker %d %g %g' % (e.dxf.color, round(x, 3), round(y, 3)))
        else:
            out.append('added %s %s' % (e.dxftype(), e.dxf.layer))
    print('\n'.join(sorted(out)))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3])
