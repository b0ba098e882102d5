#!/usr/bin/python3
"""Checks the profile's table blocks, frames and plan viewports with
python3-ezdxf, an independent reader.

  check_table_blocks.py FILE INPUTS MODE
      FILE a drawing after "Draw All" with blocks into layout "Profile";
      INPUTS the run's values ("line|..", "pipe|..", "strip|.." lines;
      "spread|FIRST|RISE": the sheets drawn FIRST apart from a point at
      y 0 stand RISE apart in the end);
      MODE "attributes" (values in the attributes) or "exploded" (texts in
      their place, none for an empty value, the attributes left as
      defined). Prints the problems
      found, then "ok" when there were none.
"""
import math
import struct
import sys

import ezdxf

TOL = 1e-6


def f32(x):
    return struct.unpack('f', struct.pack('f', float(x)))[0]


def fmt(x, d):
    v = round(x * 10 ** d) / 10 ** d
    s = '%.*f' % (d, v)
    return '0' if d == 0 and s == '-0' else s


def plain(x):
    s = '%.15g' % x
    return s


def blank_led(x):
    s = plain(x)
    return s if x < 0 else ' ' + s


def sta(metres):
    return fmt(metres / 1000, 3).replace('.', '+')


def read(inputs):
    lines, pipes, strips = {}, [], []
    for raw in open(inputs):
        f = raw.rstrip('\n').split('|')
        if f[0] == 'line':
            lines[int(f[1])] = dict(
                to=f[2], latral=f[3], length=f32(f[4]), slope=f32(f[5]), dia=f32(f[6]),
                grup=f32(f[7]), grdown=f32(f[8]), invdown=f32(f[9]), down=int(f[10]),
                down_invup=f32(f[11]), down_chainage=f32(f[12]), last=f[13] == '1',
                x1=float(f[14]), y1=float(f[15]), x2=float(f[16]), y2=float(f[17]))
        elif f[0] == 'pipe':
            pipes.append(dict(line=int(float(f[1])), xfrom=float(f[2]), xto=float(f[3]),
                              basey=f32(f[4]), insx=float(f[5]), insy=float(f[6])))
        elif f[0] == 'strip':
            strips.append(dict(basey=f32(f[1]), insx=float(f[2]), insy=float(f[3]),
                               hscale=f32(f[4]), planh=int(f[5]), direction=int(float(f[6])),
                               sheet=int(f[7]),
                               lines=[int(x) for x in f[8].split(',') if x],
                               dias=[[float(v) for v in x.split()] for x in f[9].split(',')
                                     if x]))
        elif f[0] == 'spread':
            first, rise = float(f[1]), float(f[2])
            for placed in pipes + strips:
                placed['insy'] *= rise / first
    return lines, pipes, strips


# The values the data table shows are written in one form in every target:
# the diameter as a plain number, the second invert where the next pipe
# leaves more than 0.01 m off, the second depth more than 0.05 m off.
def pipe_values(l, n):
    v = {'LINE#': blank_led(n), 'DIAMETER': plain(l['dia']),
         'SLOPE': fmt(round(10000.0 * l['slope']) / 10, 1),
         'DISTANCE': plain(round(l['length'] * 100) / 100), 'LATERAL': l['latral'].strip()}
    return v


def manhole_values(l):
    depth = f32(l['grdown'] - l['invdown'])
    step = f32(abs(f32(l['down_invup'] - l['invdown'])))
    drops = l['down'] > 0 and step > f32(0.02)
    v = {'STAITION/MANHOLE': l['to'].strip(), 'GROUND.ELEVATION': fmt(l['grdown'], 2),
         'INVERT.ELEVATION': fmt(l['invdown'], 2),
         'INVERT1': fmt(l['down_invup'], 2) if l['down'] > 0 and step > f32(0.01) else '',
         'KM': '0+000' if l['last'] else sta(l['down_chainage']),
         'DEPTH': fmt(depth, 2),
         'DEPTH1': fmt(f32(l['grdown'] - l['down_invup']), 2)
         if l['down'] > 0 and step > f32(0.05) else '',
         'DROP': fmt(f32(l['invdown'] - l['down_invup']), 2) if drops else '',
         'COVER': plain(float(fmt(depth, 2)) - l['dia'] / 1000.0)}
    return v


def adiff(a, b):
    d = (a - b) % 360
    return min(d, 360 - d)


def near(p, x, y):
    return abs(p[0] - x) < TOL and abs(p[1] - y) < 1e-4


def main(path, inputs, mode):
    lines, pipes, strips = read(inputs)
    doc = ezdxf.readfile(path)
    paper = doc.layouts.get('Profile')
    problems = []
    inserts = [e for e in paper if e.dxftype() == 'INSERT']
    texts = [e for e in paper if e.dxftype() == 'TEXT']

    def at(name, x, y):
        return [e for e in inserts if e.dxf.name.upper() == name and near(e.dxf.insert, x, y)]

    def shown(attrib, expected):
        if mode == 'attributes':
            return attrib.dxf.text == expected
        if attrib.dxf.text != '':
            return False
        p = attrib.dxf.insert
        there = [t.dxf.text for t in texts if near(t.dxf.insert, p[0], p[1]) or (
            t.dxf.hasattr('align_point') and near(t.dxf.align_point, p[0], p[1]))]
        # an empty value gives no text
        return there == ([expected] if expected.strip() else [])

    def check(block, values, what):
        known = 0
        for a in block.attribs:
            if a.dxf.tag in values:
                known += 1
                if not shown(a, values[a.dxf.tag]):
                    problems.append('%s %s: %r not %r' % (what, a.dxf.tag, a.dxf.text,
                                                          values[a.dxf.tag]))
        if known < 3:
            problems.append('%s: %d known tags' % (what, known))

    if len(pipes) != len(lines):
        problems.append('pipes drawn %d of %d' % (len(pipes), len(lines)))
    for p in pipes:
        l = lines[p['line']]
        y = 10 * p['basey'] + p['insy']
        t2 = at('TEXT2', (p['xfrom'] + p['xto']) / 2 + p['insx'], y)
        t1 = at('TEXT1', p['xto'] + p['insx'], y)
        if len(t2) != 1 or len(t1) != 1:
            problems.append('line %d: text2 %d TEXT1 %d' % (p['line'], len(t2), len(t1)))
            continue
        check(t2[0], pipe_values(l, p['line']), 'text2 %d' % p['line'])
        check(t1[0], manhole_values(l), 'TEXT1 %d' % p['line'])

    viewports = [e for e in paper if e.dxftype() == 'VIEWPORT']
    norths = [e for e in inserts if e.dxf.name.upper() == 'NORTH']
    frames = [e for e in inserts if e.dxf.name.upper() == 'KADR']
    expected_views = expected_norths = 0
    for s in strips:
        y = 10 * s['basey'] - 150 + s['insy']
        k = [e for e in frames if near(e.dxf.insert, s['insx'] - 80, y)]
        if len(k) != 1:
            problems.append('strip at %g: %d frames' % (s['insy'], len(k)))
        else:
            cols = {}
            for n, (dia, mh, length) in enumerate(s['dias'][:6]):
                c = str(n % 3 + 1)
                for tag, v in (('DIA', dia), ('MH', mh), ('LEN', length)):
                    text = plain(v)
                    cols[tag + c] = text if n < 3 else cols[tag + c] + ' |' + text
            cols['DWG'] = 'DWG#%d' % s['sheet']
            got = {a.dxf.tag.upper(): a.dxf.text for a in k[0].attribs}
            for tag, v in cols.items():
                if got.get(tag) != v:
                    problems.append('kadr %s: %r not %r' % (tag, got.get(tag), v))
        sign = -1 if s['direction'] == 2 else 1
        xfrom = xto = 8.4 / s['hscale']
        first = None
        for i, n in enumerate(s['lines']):
            l = lines[n]
            if first is None:
                first = l
            xto += sign * l['length'] / s['hscale']
            if not (l['last'] or i == len(s['lines']) - 1):
                continue
            a = math.degrees(math.atan2(l['y2'] - first['y1'], l['x2'] - first['x1'])) % 360
            a = a * math.pi / 3.14
            xa, xb = xfrom + s['insx'], xto + s['insx']
            yc = 10 * (s['basey'] + 14) + s['planh'] / 2 + 30 + s['insy']
            expected_norths += 1
            if not [e for e in norths if near(e.dxf.insert, xa + 2, yc + s['planh'] / 5)
                    and adiff(e.dxf.rotation, -a * 3.1416 / math.pi) < 1e-4]:
                problems.append('no North at %g %g' % (xa + 2, yc))
            if not [t for t in texts if t.dxf.text == l['latral'] and t.dxf.layer == 'Pview'
                    and near(t.dxf.insert, xa + 20, yc + s['planh'] / 2 + 2)]:
                problems.append('no name %r' % l['latral'])
            width = abs(xto - xfrom)
            if width > 5:
                expected_views += 1
                v = [e for e in viewports if near(e.dxf.center, (xa + xb) / 2, yc)]
                if len(v) != 1:
                    problems.append('viewport at %g %g: %d' % ((xa + xb) / 2, yc, len(v)))
                else:
                    twist = -3.14159 * a / 180 * 180 / math.pi
                    if abs(v[0].dxf.width - width - 25) > 1e-6 \
                            or abs(v[0].dxf.height - s['planh']) > 1e-9 \
                            or adiff(v[0].dxf.view_twist_angle, twist) > 1e-6 \
                            or not v[0].dxf.view_height > 0:
                        problems.append('viewport at %g: width %g twist %g' % (
                            xa, v[0].dxf.width, v[0].dxf.view_twist_angle))
            xfrom = xto + sign * 50
            xto = xfrom
            first = None
    if len(viewports) != expected_views or expected_views == 0:
        problems.append('viewports %d of %d' % (len(viewports), expected_views))
    if len(norths) != expected_norths:
        problems.append('North %d of %d' % (len(norths), expected_norths))
    if len(frames) != len(strips):
        problems.append('frames %d of %d strips' % (len(frames), len(strips)))
    marks = [e for e in doc.modelspace() if e.dxftype() == 'TEXT'
             and e.dxf.text.startswith('Prf-')]
    if not marks:
        problems.append('no sheet-index marks')
    for p in problems[:20]:
        print(p)
    if not problems:
        print('ok')


if __name__ == '__main__':
    main(*sys.argv[1:])
