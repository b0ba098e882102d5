"""Expected answers of the geometry cases, computed independently with shapely.

Usage: geometry_expect.py geometry_cases.txt
Prints "<line number>: <answer>" for every case line: yes/no for the
selection tests, the intersection points in order along the second curve
(or none), the region areas largest first (or none), a polyline area.
Arcs are followed by short chords (fine enough for 1e-6 agreement).
"""
import math
import sys

from shapely.geometry import LineString, MultiLineString, Point, Polygon, box
from shapely.ops import polygonize, unary_union

STEPS_PER_TURN = 200000


def arc_points(cx, cy, r, start, sweep):
    n = max(2, int(abs(sweep) / (2 * math.pi) * STEPS_PER_TURN))
    return [(cx + r * math.cos(start + sweep * k / n), cy + r * math.sin(start + sweep * k / n))
            for k in range(n + 1)]


def bulge_points(a, b, bulge):
    """Points from a to b along the span with the given bulge (tan of sweep / 4)."""
    if bulge == 0 or a == b:
        return [a, b]
    sweep = 4 * math.atan(bulge)
    chord = math.dist(a, b)
    radius = chord / (2 * math.sin(abs(sweep) / 2))
    # The centre lies on the chord's perpendicular bisector, on the left of
    # a->b for a counter-clockwise span shorter than a half turn.
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    ux, uy = (b[0] - a[0]) / chord, (b[1] - a[1]) / chord
    h = math.sqrt(max(0.0, radius * radius - chord * chord / 4))
    side = 1 if (sweep > 0) == (abs(sweep) < math.pi) else -1
    cx, cy = mx - uy * h * side, my + ux * h * side
    start = math.atan2(a[1] - cy, a[0] - cx)
    pts = arc_points(cx, cy, radius, start, sweep)
    pts[0], pts[-1] = a, b
    return pts


def pline_points(tokens):
    closed = tokens[0] == "closed"
    nums = [float(t) for t in tokens[1:]]
    verts = [((nums[i], nums[i + 1]), nums[i + 2]) for i in range(0, len(nums), 3)]
    pts = [verts[0][0]]
    count = len(verts) if closed else len(verts) - 1
    for i in range(count):
        a, bulge = verts[i]
        b = verts[(i + 1) % len(verts)][0]
        pts += bulge_points(a, b, bulge)[1:]
    return pts, closed


def line_or_point(pts):
    if all(p == pts[0] for p in pts):
        return Point(pts[0])
    return LineString(pts)


def shape(text):
    tokens = text.split()
    kind, rest = tokens[0], tokens[1:]
    nums = [float(t) for t in rest] if kind not in ("pline",) else None
    if kind == "point":
        return Point(nums)
    if kind == "line":
        return line_or_point([(nums[0], nums[1]), (nums[2], nums[3])])
    if kind == "circle":
        return LineString(arc_points(nums[0], nums[1], nums[2], 0.0, 2 * math.pi))
    if kind == "arc":
        start, end = math.radians(nums[3]), math.radians(nums[4])
        sweep = (end - start) % (2 * math.pi) or 2 * math.pi
        return LineString(arc_points(nums[0], nums[1], nums[2], start, sweep))
    if kind == "pline":
        pts, _ = pline_points(rest)
        return LineString(pts)
    if kind == "area":
        return Polygon(list(zip(nums[0::2], nums[1::2])))
    raise ValueError(kind)


def points(text):
    nums = [float(t) for t in text.split()]
    return list(zip(nums[0::2], nums[1::2]))


def yes(flag):
    return "yes" if flag else "no"


def crossing(subject, operand):
    x1, y1, x2, y2 = [float(t) for t in operand.split()]
    lo, hi = (min(x1, x2), min(y1, y2)), (max(x1, x2), max(y1, y2))
    if lo[0] < hi[0] and lo[1] < hi[1]:
        window = box(lo[0], lo[1], hi[0], hi[1])
    else:
        window = line_or_point([lo, hi])
    return yes(window.intersects(shape(subject)))


def fence(subject, operand):
    return yes(line_or_point(points(operand)).intersects(shape(subject)))


def inside(subject, operand):
    poly = Polygon(points(operand))
    g = shape(subject)
    return yes(poly.contains(g) and not poly.boundary.intersects(g))


def intersect(subject, operand):
    line = shape(subject)
    other = shape(operand)
    found = []
    for g in getattr(line.intersection(other), "geoms", [line.intersection(other)]):
        if g.is_empty:
            continue
        if g.geom_type == "Point":
            found.append((g.x, g.y))
        else:
            found += [(p.x, p.y) for p in g.boundary.geoms]
    found.sort(key=lambda p: other.project(Point(p)))
    unique = []
    for p in found:
        if all(math.dist(p, q) > 1e-7 for q in unique):
            unique.append(p)
    if not unique:
        return "none"
    return " ".join(f"{v:.9f}" for p in unique for v in p)


def regions(subject):
    nums = [float(t) for t in subject.split()]
    lines = [((nums[i], nums[i + 1]), (nums[i + 2], nums[i + 3])) for i in range(0, len(nums), 4)]
    # Groups of lines joined through shared ends.
    parent = {}

    def root(p):
        while parent.setdefault(p, p) != p:
            p = parent[p]
        return p

    for a, b in lines:
        parent[root(a)] = root(b)
    groups = {}
    for a, b in lines:
        groups.setdefault(root(a), []).append(LineString([a, b]))
    areas = []
    for group in groups.values():
        faces = list(polygonize(MultiLineString(group)))
        areas += [f.area for f in faces]
        if len(faces) > 1:
            areas.append(unary_union(faces).area)
    if not areas:
        return "none"
    return " ".join(f"{a:.9f}" for a in sorted(areas, reverse=True))


def parea(subject):
    pts, closed = pline_points(subject.split()[1:])
    if closed:
        pts = pts[:-1]
    return f"{Polygon(pts).area:.9f}"


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            test, subject, operand = [part.strip() for part in line.split("|")]
            if test == "crossing":
                answer = crossing(subject, operand)
            elif test == "fence":
                answer = fence(subject, operand)
            elif test == "inside":
                answer = inside(subject, operand)
            elif test == "intersect":
                answer = intersect(subject, operand)
            elif test == "regions":
                answer = regions(subject)
            elif test == "parea":
                answer = parea(subject)
            else:
                raise ValueError(test)
            print(f"{number}: {answer}")


if __name__ == "__main__":
    main()
