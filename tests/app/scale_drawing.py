#!/usr/bin/python3
"""Scales a drawing as a user mends one drawn in other units in a CAD program:
every entity of model space scaled by FACTOR about 0,0, the units header set
to metres.

Usage: scale_drawing.py IN OUT FACTOR"""
import sys

import ezdxf
from ezdxf.math import Matrix44


def scale(doc, factor):
    """Every entity of model space scaled by factor about 0,0."""
    for e in doc.modelspace():
        e.transform(Matrix44.scale(factor))


def main(source, target, factor):
    doc = ezdxf.readfile(source)
    scale(doc, factor)
    doc.header["$INSUNITS"] = 6
    doc.saveas(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], float(sys.argv[3]))
