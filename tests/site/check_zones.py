#!/usr/bin/python3
"""Independent check of what "Region" wrote into a drawing, with ezdxf and
shapely (python3-ezdxf, python3-shapely).

  check_zones.py ORIGINAL SAVED SEWERLAYER

The zones are made here from the zone sides of the saved drawing as drawn:
its lines, the spans of its polylines and its arcs on those layers, the
curves followed to within a millimetre (ezdxf's own arcs), meshes and
curves out of plan left out; each free end (of a line, an arc or an open
polyline) meeting no other end moved onto the nearest end of another side
less than 0.5 from it in x and in y (a polyline closing on itself keeps its
first vertex); each side cut where another running along it within 0.1 ends, then noded where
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
when its outer ring is a zone's in one of the other passes, or, in the
sub-zone pass, when it lies in an area zone; otherwise it is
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

Density texts and zone blocks are read where the plan shows them (one drawn
mirrored at (-x, y) of its own plane stands at (x, y)); a density text in a
tilted plane is left out.

A zone bounded by a curve is compared within what the program's chords
(within 0.01 of the curve) may change: 0.01 m2 per metre of its boundary
and 1 m2 of rounding; every other zone exactly.

Prints "ok", or one line per fault.
"""
import math
import re
import sys
from bisect import bisect_left, bisect_right

import ezdxf
from ezdxf.math import ConstructionArc, Vec3, bulge_to_arc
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


def in_plan(e):
    """Whether a text or insert is drawn in plan, from above or from below."""
    n = e.dxf.extrusion
    return abs(n.x) <= 1e-9 * abs(n.z) and abs(n.y) <= 1e-9 * abs(n.z)


def plan_point(e):
    """Where the plan shows a text's or an insert's insertion point."""
    p = e.ocs().to_wcs(e.dxf.insert)
    return Point(p.x, p.y)


def density_texts(msp):
    return [t for t in msp.query('TEXT') if t.dxf.layer.upper() == 'DENSITY'
            and t.dxf.text[:2].upper() in ('D1', 'D2', 'P1', 'P2') and in_plan(t)]


def parts(geometry):
    return list(geometry.geoms) if hasattr(geometry, 'geoms') else [geometry]


def straight_runs(ring):
    """The ring's vertices but those within a straight run of its sides."""
    out = []
    n = len(ring)
    for i in range(n):
        p, q, r = ring[i - 1], ring[i], ring[(i + 1) % n]
        ax, ay, bx, by = q[0] - p[0], q[1] - p[1], r[0] - q[0], r[1] - q[1]
        scale = math.hypot(ax, ay) * math.hypot(bx, by)
        if scale == 0 or abs(ax * by - ay * bx) > 1e-12 * scale or ax * bx + ay * by <= 0:
            out.append(q)
    return out if len(out) >= 3 else ring


def bays(face):
    """The pieces outside `face` that the straight stretch between two of
    its sides on one line, running the same way, closes off."""
    ring = straight_runs(list(face.exterior.coords)[:-1])
    sides = [(ring[i], ring[(i + 1) % len(ring)]) for i in range(len(ring))]
    # Sides on one line run the same way: looked for among those of about
    # the same direction.
    angles = sorted((math.atan2(b[1] - a[1], b[0] - a[0]), k) for k, (a, b) in enumerate(sides))
    keys = [angle for angle, _ in angles]
    out = []
    for a, b in sides:
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        ahead = []
        angle = math.atan2(dy, dx)
        near = []
        for at in (angle, angle - 2 * math.pi, angle + 2 * math.pi):
            near += [k for _, k in angles[bisect_left(keys, at - 1e-5):bisect_right(keys, at + 1e-5)]]
        for c, d in (sides[k] for k in near):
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


FOLLOW = 0.001  # how far the chords here run off a curve at most, m
JOIN = 0.5  # ends closer than this in x and in y join


def span_points(a, b, bulge):
    """The points along the span from a to b (its plane's x and y) of
    `bulge`: the arc followed to within FOLLOW."""
    if not bulge:
        return [a, b]
    center, start, end, radius = bulge_to_arc(a, b, bulge)
    points = [(p.x, p.y) for p in
              ConstructionArc(center, radius, math.degrees(start), math.degrees(end))
              .flattening(FOLLOW)]
    if math.dist(points[0], a) > math.dist(points[0], b):
        points.reverse()
    return [a] + points[1:-1] + [b]


def chains(msp):
    """The zone sides as drawn, entity by entity: the points of each (lines,
    polyline spans with their bulges, arcs followed to within FOLLOW), its
    layer, whether it is closed, and per segment whether it follows a
    curve. In the order the lines are read: by layer (AREA, DENSITY,
    AREA-DENSITY), the lines before the curves, each in drawing order."""
    order = ['AREA', 'DENSITY', 'AREA-DENSITY']
    found = []
    for k, e in enumerate(msp.query('LINE ARC LWPOLYLINE POLYLINE')):
        layer = e.dxf.layer.upper()
        if layer not in order:
            continue
        kind = e.dxftype()
        curved = []
        closed = False
        if kind == 'LINE':
            points = [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
            curved = [False]
        elif kind == 'ARC':
            if abs(e.dxf.extrusion.z) < 1e-9:
                continue
            points = [(p.x, p.y) for p in e.flattening(FOLLOW)]
            curved = [True] * (len(points) - 1)
        else:
            if kind == 'POLYLINE' and (e.is_poly_face_mesh or e.is_polygon_mesh):
                continue
            if abs(e.dxf.extrusion.x) > 1e-9 or abs(e.dxf.extrusion.y) > 1e-9:
                continue
            if kind == 'LWPOLYLINE':
                ocs = e.ocs()
                vertices = [((x, y), b) for x, y, b in e.get_points('xyb')]
                closed = e.closed
            else:
                ocs = e.ocs() if not e.is_3d_polyline else None
                vertices = [((v.dxf.location.x, v.dxf.location.y), v.dxf.bulge)
                            for v in e.vertices]
                closed = e.is_closed
            spans = list(zip(vertices, vertices[1:]))
            if closed:
                spans.append((vertices[-1], vertices[0]))
            points = [vertices[0][0]] if vertices else []
            for (a, bulge), (b, _) in spans:
                if a == b:
                    continue
                along = span_points(a, b, bulge)
                points += along[1:]
                curved += [bool(bulge)] * (len(along) - 1)
            if ocs is not None:
                points = [(p.x, p.y) for p in ocs.points_to_wcs(Vec3(x, y, 0) for x, y in points)]
            if closed and len(points) > 1:
                points[-1] = points[0]
        if len(points) < 2:
            continue
        found.append((order.index(layer), kind != 'LINE', k,
                      {'layer': layer, 'points': points, 'closed': closed, 'curved': curved}))
    return [c for *_, c in sorted(found, key=lambda f: f[:3])]


def join_ends(found):
    """Each free end (an end of a line, an arc or an open polyline) that
    meets no end of another chain's segment is moved onto the nearest end
    of another chain's segment, or onto its own chain's other free end,
    lying less than JOIN from it in x and in y (a chain closing on itself
    keeps its first point, its last goes there); an end another was moved
    onto stays."""
    free = []
    for c, chain in enumerate(found):
        if not chain['closed']:
            free += [(c, 0), (c, len(chain['points']) - 1)]
    is_free = set(free)
    done = set()
    for c, k in free:
        if (c, k) in done:
            continue
        done.add((c, k))
        at = found[c]['points'][k]
        best = None
        met = False
        for d, other in enumerate(found):
            own = d == c
            if own and len(other['points']) == 2:
                continue
            for m, q in enumerate(other['points']):
                if own and (m == k or (c, m) not in is_free):
                    continue
                if q == at:
                    met = True
                elif abs(q[0] - at[0]) < JOIN and abs(q[1] - at[1]) < JOIN:
                    gap = math.dist(q, at)
                    if best is None or gap < best[0]:
                        best = (gap, d, m)
        if met or best is None:
            continue
        _, d, m = best
        if d == c and k == 0:
            # A chain closing on itself keeps its first point.
            found[c]['points'][m] = at
        else:
            found[c]['points'][k] = found[d]['points'][m]
        if (d, m) in is_free:
            done.add((d, m))


def joined_chains(msp):
    found = chains(msp)
    join_ends(found)
    return found


def sides(found, layers):
    """The segments of the chains on `layers`, each with whether it follows
    a curve."""
    out = []
    for chain in found:
        if chain['layer'] not in layers:
            continue
        points = chain['points']
        for (a, b), curved in zip(zip(points, points[1:]), chain['curved']):
            if a != b:
                out.append(((a, b), curved))
    return out


def cut_along(segments):
    """Each side cut where another side longer than 0.1 running along it
    (both its ends within 0.1 of its line) ends on it, away from its own
    ends: a zone's side drawn over a stretch of a frame's side."""
    cell = 5.0
    ends = {}
    for j, (c, d) in enumerate(segments):
        for p in (c, d):
            ends.setdefault((math.floor(p[0] / cell), math.floor(p[1] / cell)), set()).add(j)
    out = []
    for i, (a, b) in enumerate(segments):
        length = math.dist(a, b)
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        cuts = []
        # Only a segment with an end by this one can cut it.
        near = set()
        for cx in range(math.floor((min(a[0], b[0]) - 0.1) / cell),
                        math.floor((max(a[0], b[0]) + 0.1) / cell) + 1):
            for cy in range(math.floor((min(a[1], b[1]) - 0.1) / cell),
                            math.floor((max(a[1], b[1]) + 0.1) / cell) + 1):
                near |= ends.get((cx, cy), set())
        for j in sorted(near):
            c, d = segments[j]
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


def pass_faces(msp, found, layers):
    """The faces the lines on `layers` make, each with whether it is an
    outline in this pass."""
    lines = parts(unary_union(cut_along([seg for seg, _ in sides(found, layers)])))
    texts = [plan_point(t) for t in density_texts(msp)]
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


def zones_of_passes(msp, found):
    """The zones of the three passes: a face that would be an outline in its
    pass is a zone when its outer ring is a zone's in any pass."""
    passes = [pass_faces(msp, found, layers) for layers in ({'AREA', 'DENSITY', 'AREA-DENSITY'},
                                                         {'DENSITY', 'AREA-DENSITY'},
                                                         {'AREA', 'AREA-DENSITY'})]
    zone_rings = [f for found in passes for f, outline in found if not outline]
    zones = [[f for f, outline in found
              if not outline or any(same_ring(f, g) for g in zone_rings)] for found in passes]
    # A face of the sub-zone pass lying in an area zone is a sub-zone.
    zones[0] = [f for f, outline in passes[0] if any(f is g for g in zones[0])
                or any(a.contains(f.representative_point()) for a in zones[2])]
    return zones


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


def check_outlines(msp, layer, faces, width, slack):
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
        if not any(r.symmetric_difference(outer).area < 1e-6 + slack(f) for r in rings):
            fault(f'zone {i}: no outline on {layer} runs round it')


def check_leaders(msp, kinds, slack):
    leaders = [(e.dxf.start, e.dxf.end) for e in msp.query('LINE')
               if e.dxf.layer.upper() == 'DEN-TXT']
    count = sum(len(faces) for faces in kinds.values())
    if len(leaders) != count:
        fault(f'{len(leaders)} leaders for {count} zones')
    for kind, faces in kinds.items():
        for i, f in enumerate(faces):
            corners = set(f.exterior.coords)
            # A corner on a curve is one of the program's own chords.
            found = [k for k, (a, b) in enumerate(leaders)
                     if ((a.x, a.y) in corners
                         or slack(f) > 0 and f.exterior.distance(Point(a.x, a.y)) <= 0.011)
                     and f.contains(Point(b.x, b.y))]
            if not found:
                fault(f'{kind} {i}: no leader from its corner into it')
            else:
                leaders.pop(found[0])


def main(original_path, saved_path, layer):
    msp = ezdxf.readfile(saved_path).modelspace()
    before = sewer_lines(ezdxf.readfile(original_path).modelspace(), layer)
    after = sewer_lines(msp, layer)

    found = joined_chains(msp)
    subs, dens, areas = zones_of_passes(msp, found)
    curves = unary_union([LineString(seg) for seg, curved in
                          sides(found, {'AREA', 'DENSITY', 'AREA-DENSITY'}) if curved])
    near_curve = None if curves.is_empty else curves.buffer(1e-6)

    def slack(face):
        """How far the program's area of a face bounded by a curve may lie
        from the one here: its chords run up to 0.01 off the curve, these
        FOLLOW (and the areas are rounded to whole m2)."""
        if near_curve is None:
            return 0.0
        if face.boundary.intersection(near_curve).length < 1e-3:
            return 0.0
        return 0.01 * face.boundary.length + 1.0

    def rel(area, extra):
        return 1e-9 + (extra / area if area > 0 else 0.0)

    density = [[0.0, 0.0] for _ in dens]
    persons = [True, True]
    for t in density_texts(msp):
        i = holding(dens, plan_point(t))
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
        inside = [b for b in blocks if f.contains(plan_point(b))]
        if len(inside) != 1:
            fault(f'sub-zone {i}: {len(inside)} zone blocks')
            continue
        values = attributes(inside[0])
        sub_blocks[i] = values
        area1 = values.get('AREA1')
        if area1 is None or abs(leading_number(area1) - sub_values[i][0]) > slack(f):
            fault(f'sub-zone {i}: AREA1 {area1}, area {sub_values[i][0]}')
        d = holding(dens, f.representative_point())
        off = slack(dens[d]) if d is not None else 0.0
        for tag, want in (('DEN1S', sub_values[i][1]), ('DEN2S', sub_values[i][2])):
            if not close(leading_number(values.get(tag, '')), want,
                         rel(dens[d].area if d is not None else 0.0, off),
                         0.01 if off > 0 else 1e-9):
                fault(f'sub-zone {i}: {tag} {values.get(tag)}, expected {want}')

    seen_zone_numbers = {}
    for z, f in enumerate(areas):
        s1 = sd1 = sd2 = off = 0.0
        held = []
        for k, (sub, (a, d1, d2)) in enumerate(zip(subs, sub_values)):
            if f.contains(sub.representative_point()):
                held.append(k)
                off += slack(sub)
                s1 += a
                sd1 += a * d1
                sd2 += a * d2
        w1 = sd1 / s1 if s1 > 0 else 0.0
        w2 = sd2 / s1 if s1 > 0 else 0.0
        off += sum(slack(dens[i]) for i in range(len(dens)) if dens[i].intersects(f))
        r = rel(s1, off)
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
                if not close(leading_number(values.get(tag, '')), want, r,
                             0.01 if off > 0 else 1e-9):
                    fault(f'zone {z}: sub-zone {k} block {tag} {values.get(tag)}, expected {want}')
        sums = [0.0, 0.0, 0.0, 0.0]
        for own in members:
            area = s1 / total * before[own]['length'] / 10000
            want = [area, area, area * w1 if persons[0] else w1, area * w2 if persons[1] else w2]
            got = after[own]['items']
            for k in range(4):
                if not close(got[k], want[k], r):
                    fault(f'line {own}: SEWER item {k + 4} is {got[k]}, expected {want[k]}')
            sums[0] += got[0]
            sums[1] += got[1]
            sums[2] += got[0] * got[2] if not persons[0] else got[2]
            sums[3] += got[1] * got[3] if not persons[1] else got[3]
        if not close(sums[0] * 10000, s1, r) or not close(sums[1] * 10000, s1, r):
            fault(f'zone {z}: the lines hold {sums[0] * 10000} m2 of {s1}')
        if abs(s1 - f.area) > 0.5 * len(subs) + off:
            fault(f'zone {z}: its sub-zones hold {s1} m2 of {f.area}')
        if not close(sums[2], sd1 / 10000, r) or not close(sums[3], sd2 / 10000, r):
            fault(f'zone {z}: the lines hold {sums[2]} and {sums[3]} persons '
                  f'of {sd1 / 10000} and {sd2 / 10000}')

    check_outlines(msp, 'DEN-PLINE', dens, 1.2, slack)
    check_outlines(msp, 'AREA-PLINE', areas, 0.3, slack)
    check_leaders(msp, {'sub-zone': subs, 'density zone': dens, 'area zone': areas}, slack)

    for own, line in before.items():
        if holding(areas, line['mid']) is None:
            if after[own]['items'] != line['items'] or after[own]['zone'] != line['zone']:
                fault(f'line {own} in no zone was changed')
    print('\n'.join(faults) if faults else 'ok')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3])
