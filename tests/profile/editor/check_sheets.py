"""Profile sheets drawn into a drawing's paper space, read with python3-ezdxf.

check_sheets.py DRAWING SHEETS KEY_W KEY_H

SHEETS holds one line per sheet: the handles of the entities it drew. Each
sheet's box is that of its entities as ezdxf measures them (lines, texts,
solids, block references with their attributes, viewport frames). A key
plan is a frame of lines on layer "3", KEY_W wide and KEY_H high; its
lateral names are the texts 2.5 or 0.16 high holding a name padded with
blanks to its field, each starting inside its key plan or moved up from
there (by at most 40 names) to stand clear of the others. Prints per sheet
"sheet K LOW HIGH FRAMES NAMES", then "overlap K L" for two sheets whose
boxes share a point and "astray K TEXT X Y" for a name outside every key
plan of its sheet, then "checked".
"""
import logging
import sys

import ezdxf
from ezdxf import bbox

logging.disable(logging.WARNING)

NEAR = 1e-3
STACK = 40 * 2.5  # how far up names move at most to stand clear of each other


def frames(entities, w, h):
    """The key-plan frames among the entities: (left, bottom, right, top)."""
    across, up = [], []
    for e in entities:
        if e.dxftype() != "LINE" or e.dxf.layer != "3":
            continue
        a, b = e.dxf.start, e.dxf.end
        if abs(a.y - b.y) < NEAR and abs(abs(a.x - b.x) - w) < NEAR:
            across.append((min(a.x, b.x), a.y))
        if abs(a.x - b.x) < NEAR and abs(abs(a.y - b.y) - h) < NEAR:
            up.append((a.x, min(a.y, b.y)))
    return [(x, y, x + w, y + h) for (x, y) in across
            if any(abs(x - ux) < NEAR and abs(y - uy) < NEAR for (ux, uy) in up)]


def names(entities):
    for e in entities:
        if e.dxftype() != "TEXT" or e.dxf.height not in (2.5, 0.16):
            continue
        text = e.dxf.text
        if text.strip() and text != text.rstrip():
            yield e


def main(drawing, sheets_file, w, h):
    doc = ezdxf.readfile(drawing)
    db = doc.entitydb
    sheets = []
    with open(sheets_file) as f:
        for line in f:
            sheets.append([db[handle] for handle in line.split()])
    boxes = []
    for k, entities in enumerate(sheets):
        box = bbox.extents(entities, fast=True)
        boxes.append(box)
        keys = frames(entities, w, h)
        found = list(names(entities))
        print("sheet %d %.1f %.1f %d %d" % (k, box.extmin.y, box.extmax.y, len(keys), len(found)))
        for e in found:
            p = e.dxf.insert
            if not any(l - NEAR <= p.x <= r + NEAR and b - NEAR <= p.y <= t + STACK + NEAR
                       for (l, b, r, t) in keys):
                print("astray %d %s %.2f %.2f" % (k, e.dxf.text.strip(), p.x, p.y))
    for k in range(len(boxes)):
        for m in range(k + 1, len(boxes)):
            a, b = boxes[k], boxes[m]
            if (a.extmin.x <= b.extmax.x and b.extmin.x <= a.extmax.x
                    and a.extmin.y <= b.extmax.y and b.extmin.y <= a.extmax.y):
                print("overlap %d %d" % (k, m))
    print("checked")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
