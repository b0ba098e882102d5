#!/usr/bin/python3
"""Checks a sewer design independently of the program: every line must
carry its design flow at its diameter and slope.

Usage: check_design.py TABLE.csv
The table has one row per line: line, diameter (mm), slope (m/m), Manning n,
design flow (l/s), velocity at the design flow (m/s), largest filling ratio
h/D of its diameter. For each line the full-pipe capacity follows from
Manning's formula for a circle running full (exact pi); the depth that
carries the design flow from the part-full relations of the circle (flow
rises with the wetted angle up to h/D 0.938), solved by bisection. A line
passes when its design flow fits that depth, the filling stays within its
largest ratio, and the velocity lies within the tolerance of the program's
fitted part-full curves (they run fuller and slower than the circle above
h/D 0.6). Prints "ok N lines" or one line per fault.
"""
import csv
import math
import sys

THETA_MOST = 5.278107137933795  # wetted angle of the largest part-full flow
FILL_TOLERANCE = 0.01           # the fitted filling is never lower than the circle's by more
VELOCITY_TOLERANCE = 0.07       # relative, below h/D 0.8 of the circle


def flow(theta, dia, slope, n):
    """l/s of a circle of diameter dia (m) at wetted angle theta."""
    r = dia / 2
    area = r * r * (theta - math.sin(theta)) / 2
    radius = area / (r * theta)
    return area * radius ** (2 / 3) * math.sqrt(slope) / n * 1000


def depth(q, dia, slope, n):
    """The wetted angle that carries q, or None when no depth does."""
    if flow(THETA_MOST, dia, slope, n) < q:
        return None
    lo, hi = 1e-9, THETA_MOST
    for _ in range(200):
        mid = (lo + hi) / 2
        if flow(mid, dia, slope, n) < q:
            lo = mid
        else:
            hi = mid
    return lo


def check(row):
    line, dia_mm, slope, n, qd, vd, hdmax = row
    dia = dia_mm / 1000
    full = flow(2 * math.pi, dia, slope, n)
    if qd > full:
        return f"line {line:g}: {qd:.2f} l/s above the full capacity {full:.2f} l/s"
    if qd <= 0:
        return None
    theta = depth(qd, dia, slope, n)
    filling = (1 - math.cos(theta / 2)) / 2
    if filling > hdmax + FILL_TOLERANCE:
        return f"line {line:g}: filled to {filling:.3f}, more than {hdmax:.2f}"
    area = dia * dia / 8 * (theta - math.sin(theta))
    velocity = qd / 1000 / area
    if filling < 0.8 and abs(velocity - vd) > VELOCITY_TOLERANCE * velocity:
        return f"line {line:g}: velocity {vd:.3f} m/s, the circle gives {velocity:.3f} m/s"
    return None


def main(path):
    with open(path, newline="") as f:
        rows = [[float(v) for v in r] for r in csv.reader(f) if r]
    faults = [m for m in (check(r) for r in rows) if m]
    for m in faults:
        print(m)
    if not faults:
        print(f"ok {len(rows)} lines")


if __name__ == "__main__":
    main(sys.argv[1])
