#!/usr/bin/python3
"""Where ezdxf (python3-ezdxf), an independent reader, puts a point of a
plane of its own: the file format's arbitrary-axis rule.

  own_plane_expect.py NX,NY,NZ,X,Y,Z ...

Prints, for each argument, the point (X, Y, Z) of the plane facing the
normal (NX, NY, NZ) in the drawing's coordinates, "x y z" on a line."""
import sys

from ezdxf.math import OCS, Vec3

for case in sys.argv[1:]:
    nx, ny, nz, x, y, z = (float(v) for v in case.split(','))
    p = OCS((nx, ny, nz)).to_wcs(Vec3(x, y, z))
    print(f'{p.x!r} {p.y!r} {p.z!r}')
