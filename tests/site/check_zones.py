#!/usr/bin/python3
"""Independent check of what "Region" wrote into a drawing, with ezdxf and
shapely (python3-ezdxf, python3-shapely).

  check_zones.py ORIGINAL SAVED SEWERLAYER

The zones are made here from the boundary lines of the saved drawing (and
the spans of its polylines and the chords of its arcs on those layers),
each cut where another running along it within 0.1 ends, then noded where
they meet, cross or run along one another (shapely's unary_union),
with shapely's polygonize: sub-zones from the lines on AREA, DENSITY and
AREA-DENSITY, density zones from DENSITY and AREA-DENSITY, area zones from
AREA and AREA-DENSITY; a zone drawn inside another is an island of it, cut
out of it. A face holds others when it has islands or when another face
lies in a bay of its sides (between two of its sides on one line, where
the straight stretch across the gap closes off a piece outside the face).
A face is within another when it lies inside the other's outer ring or in
one of its bays, the other being larger, or when it reaches no side of the
outline of its group of joined lines. A face holding others and within
none is a zone only when a density text (D1, D2, P1, P2) stands in it or
when its outer ring is a zone's in one of the other passes; otherwise it is
the outline of the plan (a frame round zones it does not fill, also one
whose sides zones touch, or two frames sharing a side) and no zone. Each sub-zone holds its
area rounded to whole m2 and the densities of its density zone (from the
texts D1, D2, P1, P2 inside it, rounded to two decimals); each area zone
the sums of its sub-zones and their area-weighted densities. A sewer line
belongs to the area zone holding its middle, and takes the zone's areas in
proportion to its length (3D) among the zone's lines. Checked:

- "SEWER" items 4 to 7 of every line in a zone against that computation;
- "MAA" item 10: one value per zone, a different one in each zone;
- lines in no zone keep items 4 to 7 and item 10 of the original drawing;
- the zone totals: the lines' areas add up to the zone's area, their
  populations to the zone's population;
- one zone block "Areablock" in each sub-zone and none elsewhere, whose
  "AREA1" is its area, "DEN1S" and "DEN2S" the densities of its density
  zone, and, in an area zone with lines, "ZONE" the zone's number and
  "DEN1", "DEN2" its weighted densities;
- one outline polyline per density zone (DEN-PLINE) and per area zone
  (AREA-PLINE) running round the zone's outer boundary, of width 1.2 and 0.3;
- one leader line (DEN-TXT) per zone of each kind, from a corner of the
  zone's outer boundary to a point inside the zone.

Prints "ok", or one line per fault.
"""
import math
import re
import sys

import ezdxf
from ezdxf.math import Vec3
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import polygonize, unary_union

NUMBER = re.compile(r'\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)')
faults = []


def fault(text):
    faults.append(text)


def leading_number(text):
    m = NUMBER.match(text)
    return float(m.group(1)) if m else 0.0


def round2(x):
    return round(x * 100) / 100


def density_texts(msp):
    return [t for t in msp.query('TEXT') if t.dxf.layer.upper() == 'DENSITY'
            and t.dxf.text[:2].upper() in ('D1', 'D2', 'P1', 'P2')]


def parts(geometry):
    return list(geometry.geoms) if hasattr(geometry, 'geoms') else [geometry]


def bays(face):
    """The pieces outside `face` that the straight stretch between two of
    its sides on one line, running the same way, closes off."""
    ring = list(face.exterior.coords)[:-1]
    sides = [(ring[i], ring[(i + 1) % len(ring)]) for i in range(len(ring))]
    out = []
    for a, b in sides:
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        ahead = []
        for c, d in sides:
            on_line = all(abs(ux * (q[1] - a[1]) - uy * (q[0] - a[0])) < 1e-6 for q in (c, d))
            same_way = (d[0] - c[0]) * ux + (d[1] - c[1]) * uy > 0
            t = (c[0] - b[0]) * ux + (c[1] - b[1]) * uy
            if on_line and same_way and t > 1e-6:
                ahead.append((t, c))
        if not ahead:
            continue
        mouth = LineString([b, min(ahead)[1]])
        for piece in polygonize(unary_union([face.exterior, mouth])):
            if piece.intersection(face).area < 1e-6 and \
                    piece.boundary.buffer(1e-6).contains(mouth):
                out.append(piece)
    return out


def sides(msp, layers):
    """The zone sides on `layers`: lines, the spans of polylines (a bulged
    span as its chord) and the chords of arcs, in the drawing's plane."""
    out = []
    for e in msp.query('LINE ARC LWPOLYLINE POLYLINE'):
        if e.dxf.layer.upper() not in layers:
            continue
        kind = e.dxftype()
        if kind == 'LINE':
            points = [e.dxf.start, e.dxf.end]
        elif kind == 'ARC':
            points = [e.start_point, e.end_point]
        elif kind == 'LWPOLYLINE':
            points = list(e.ocs().points_to_wcs(Vec3(x, y, 0) for x, y in e.get_points('xy')))
        else:
            points = [v.dxf.location for v in e.vertices]
            if not e.is_3d_polyline:
                points = list(e.ocs().points_to_wcs(points))
        if kind == 'LWPOLYLINE' and e.closed or kind == 'POLYLINE' and e.is_closed:
            points.append(points[0])
        for a, b in zip(points, points[1:]):
            if math.dist((a[0], a[1]), (b[0], b[1])) > 0.1:
                out.append(((a[0], a[1]), (b[0], b[1])))
    return out


def cut_along(segments):
    """Each side cut where another side longer than 0.1 running along it
    (both its ends within 0.1 of its line) ends on it, away from its own
    ends: a zone's side drawn over a stretch of a frame's side."""
    out = []
    for i, (a, b) in enumerate(segments):
        length = math.dist(a, b)
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        cuts = []
        for j, (c, d) in enumerate(segments):
            off = [abs(ux * (p[1] - a[1]) - uy * (p[0] - a[0])) for p in (c, d)]
            if j == i or math.dist(c, d) <= 0.1 or max(off) >= 0.1:
                continue
            for p in (c, d):
                t = ux * (p[0] - a[0]) + uy * (p[1] - a[1])
                if 0 < t < length and all(max(abs(p[0] - q[0]), abs(p[1] - q[1])) >= 0.5
                                          for q in (a, b)):
                    cuts.append((t, p))
        points = [a] + [p for _, p in sorted(cuts)] + [b]
        out += [LineString([p, q]) for p, q in zip(points, points[1:]) if p != q]
    return out


def pass_faces(msp, layers):
    """The faces the lines on `layers` make, each with whether it is an
    outline in this pass."""
    lines = parts(unary_union(cut_along(sides(msp, layers))))
    texts = [Point(t.dxf.insert.x, t.dxf.insert.y) for t in density_texts(msp)]
    faces = list(polygonize(lines))

    # Groups of lines joined at their ends, and the outline of each.
    group = {}

    def root(q):
        while group.setdefault(q, q) != q:
            q = group[q]
        return q

    for line in lines:
        ends = [root(q) for q in line.coords]
        for q in ends[1:]:
            group[q] = ends[0]
    faces_of = {}
    for f in faces:
        faces_of.setdefault(root(f.exterior.coords[0]), []).append(f)
    outline = {g: [Polygon(p.exterior) for p in parts(unary_union(fs))]
               for g, fs in faces_of.items()}

    closed = [unary_union([Polygon(f.exterior)] + bays(f)) for f in faces]

    def holds(i):
        return bool(faces[i].interiors) or any(
            b.contains(g.representative_point())
            for b in bays(faces[i]) for j, g in enumerate(faces) if j != i)

    def within(i):
        p = faces[i].representative_point()
        if any(j != i and closed[j].area > closed[i].area + 1e-6 and closed[j].contains(p)
               for j in range(len(faces))):
            return True
        rings = outline[root(faces[i].exterior.coords[0])]
        return not any(faces[i].exterior.intersection(o.exterior).length > 0 for o in rings)

    return [(f, holds(i) and not within(i) and not any(f.contains(t) for t in texts))
            for i, f in enumerate(faces)]


def same_ring(a, b):
    return a.bounds == b.bounds and abs(Polygon(a.exterior).area - Polygon(b.exterior).area) < 1e-6


def zones_of_passes(msp):
    """The zones of the three passes: a face that would be an outline in its
    pass is a zone when its outer ring is a zone's in any pass."""
    passes = [pass_faces(msp, layers) for layers in ({'AREA', 'DENSITY', 'AREA-DENSITY'},
                                                  {'DENSITY', 'AREA-DENSITY'},
                                                  {'AREA', 'AREA-DENSITY'})]
    zone_rings = [f for found in passes for f, outline in found if not outline]
    return [[f for f, outline in found
             if not outline or any(same_ring(f, g) for g in zone_rings)] for found in passes]


def holding(faces, point):
    for i, f in enumerate(faces):
        if f.contains(point):
            return i
    return None


def sewer_lines(msp, layer):
    out = {}
    for e in msp.query('LINE'):
        if e.dxf.layer.upper() != layer.upper() or not e.has_xdata('MAA'):
            continue
        maa = [t.value for t in e.get_xdata('MAA')]
        sewer = [t.value for t in e.get_xdata('SEWER')]
        s, t = e.dxf.start, e.dxf.end
        out[int(maa[0])] = {
            'mid': Point((s.x + t.x) / 2, (s.y + t.y) / 2),
            'length': math.dist((s.x, s.y, s.z), (t.x, t.y, t.z)),
            'items': [float(v) for v in sewer[3:7]],
            'zone': float(maa[9]),
        }
    return out


def close(a, b, rel=1e-9, abs_tol=1e-9):
    return math.isclose(a, b, rel_tol=rel, abs_tol=abs_tol)


def attributes(block):
    return {a.dxf.tag.upper(): a.dxf.text for a in block.attribs}


def check_outlines(msp, layer, faces, width):
    outlines = [e for e in msp.query('POLYLINE LWPOLYLINE') if e.dxf.layer.upper() == layer]
    if len(outlines) != len(faces):
        fault(f'{len(outlines)} outlines on {layer} for {len(faces)} zones')
    rings = []
    for e in outlines:
        points = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        rings.append(Polygon(points))
        widths = {(v.dxf.start_width, v.dxf.end_width) for v in e.vertices}
        if widths != {(width, width)}:
            fault(f'an outline on {layer} has the widths {sorted(widths)}')
    for i, f in enumerate(faces):
        outer = Polygon(f.exterior)
        if not any(r.symmetric_difference(outer).area < 1e-6 for r in rings):
            fault(f'zone {i}: no outline on {layer} runs round it')


def check_leaders(msp, kinds):
    leaders = [(e.dxf.start, e.dxf.end) for e in msp.query('LINE')
               if e.dxf.layer.upper() == 'DEN-TXT']
    count = sum(len(faces) for faces in kinds.values())
    if len(leaders) != count:
        fault(f'{len(leaders)} leaders for {count} zones')
    for kind, faces in kinds.items():
        for i, f in enumerate(faces):
            corners = set(f.exterior.coords)
            found = [k for k, (a, b) in enumerate(leaders)
                     if (a.x, a.y) in corners and f.contains(Point(b.x, b.y))]
            if not found:
                fault(f'{kind} {i}: no leader from its corner into it')
            else:
                leaders.pop(found[0])


def main(original_path, saved_path, layer):
    msp = ezdxf.readfile(saved_path).modelspace()
    before = sewer_lines(ezdxf.readfile(original_path).modelspace(), layer)
    after = sewer_lines(msp, layer)

    subs, dens, areas = zones_of_passes(msp)

    density = [[0.0, 0.0] for _ in dens]
    persons = [True, True]
    for t in density_texts(msp):
        i = holding(dens, Point(t.dxf.insert.x, t.dxf.insert.y))
        key, value = t.dxf.text[:2].upper(), leading_number(t.dxf.text[3:])
        if i is None:
            continue
        group = int(key[1]) - 1
        persons[group] = key[0] == 'P'
        density[i][group] = value / round(dens[i].area) * 10000 if key[0] == 'P' else value

    sub_values = []
    for f in subs:
        d = holding(dens, f.representative_point())
        den = density[d] if d is not None else [0.0, 0.0]
        sub_values.append((round(f.area), round2(den[0]), round2(den[1])))

    blocks = [b for b in msp.query('INSERT') if b.dxf.name.upper() == 'AREABLOCK']
    if len(blocks) != len(subs):
        fault(f'{len(blocks)} zone blocks for {len(subs)} sub-zones')
    sub_blocks = {}
    for i, f in enumerate(subs):
        inside = [b for b in blocks if f.contains(Point(b.dxf.insert.x, b.dxf.insert.y))]
        if len(inside) != 1:
            fault(f'sub-zone {i}: {len(inside)} zone blocks')
            continue
        values = attributes(inside[0])
        sub_blocks[i] = values
        area1 = values.get('AREA1')
        if area1 is None or leading_number(area1) != sub_values[i][0]:
            fault(f'sub-zone {i}: AREA1 {area1}, area {sub_values[i][0]}')
        for tag, want in (('DEN1S', sub_values[i][1]), ('DEN2S', sub_values[i][2])):
            if not close(leading_number(values.get(tag, '')), want):
                fault(f'sub-zone {i}: {tag} {values.get(tag)}, expected {want}')

    seen_zone_numbers = {}
    for z, f in enumerate(areas):
        s1 = sd1 = sd2 = 0.0
        held = []
        for k, (sub, (a, d1, d2)) in enumerate(zip(subs, sub_values)):
            if f.contains(sub.representative_point()):
                held.append(k)
                s1 += a
                sd1 += a * d1
                sd2 += a * d2
        w1 = sd1 / s1 if s1 > 0 else 0.0
        w2 = sd2 / s1 if s1 > 0 else 0.0
        members = [own for own, line in before.items() if f.contains(line['mid'])]
        if not members:
            continue
        total = sum(before[own]['length'] for own in members)
        numbers = {after[own]['zone'] for own in members}
        if len(numbers) != 1:
            fault(f'zone {z}: lines {members} carry the zone numbers {sorted(numbers)}')
        for n in numbers:
            if n in seen_zone_numbers:
                fault(f'zone {z}: number {n} is also zone {seen_zone_numbers[n]}')
            seen_zone_numbers[n] = z
        for k in held:
            values = sub_blocks.get(k, {})
            if numbers and leading_number(values.get('ZONE', '')) != min(numbers):
                fault(f'zone {z}: sub-zone {k} block ZONE {values.get("ZONE")}')
            for tag, want in (('DEN1', round2(w1)), ('DEN2', round2(w2))):
                if not close(leading_number(values.get(tag, '')), want):
                    fault(f'zone {z}: sub-zone {k} block {tag} {values.get(tag)}, expected {want}')
        sums = [0.0, 0.0, 0.0, 0.0]
        for own in members:
            area = s1 / total * before[own]['length'] / 10000
            want = [area, area, area * w1 if persons[0] else w1, area * w2 if persons[1] else w2]
            got = after[own]['items']
            for k in range(4):
                if not close(got[k], want[k]):
                    fault(f'line {own}: SEWER item {k + 4} is {got[k]}, expected {want[k]}')
            sums[0] += got[0]
            sums[1] += got[1]
            sums[2] += got[0] * got[2] if not persons[0] else got[2]
            sums[3] += got[1] * got[3] if not persons[1] else got[3]
        if not close(sums[0] * 10000, s1) or not close(sums[1] * 10000, s1):
            fault(f'zone {z}: the lines hold {sums[0] * 10000} m2 of {s1}')
        if abs(s1 - f.area) > 0.5 * len(subs):
            fault(f'zone {z}: its sub-zones hold {s1} m2 of {f.area}')
        if not close(sums[2], sd1 / 10000) or not close(sums[3], sd2 / 10000):
            fault(f'zone {z}: the lines hold {sums[2]} and {sums[3]} persons '
                  f'of {sd1 / 10000} and {sd2 / 10000}')

    check_outlines(msp, 'DEN-PLINE', dens, 1.2)
    check_outlines(msp, 'AREA-PLINE', areas, 0.3)
    check_leaders(msp, {'sub-zone': subs, 'density zone': dens, 'area zone': areas})

    for own, line in before.items():
        if holding(areas, line['mid']) is None:
            if after[own]['items'] != line['items'] or after[own]['zone'] != line['zone']:
                fault(f'line {own} in no zone was changed')
    print('\n'.join(faults) if faults else 'ok')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3])
