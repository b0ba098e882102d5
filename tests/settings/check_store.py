#!/usr/bin/python3
"""Independent check of the settings texts of a saved drawing, with ezdxf.

  check_store.py FILE

Prints, for every TEXT on layer KULDO (any case) in drawing order:

  text STRING height H align HALIGN VALIGN at X Y

then, for each of its extended-data groups in the order stored:

  group NAME ENTRIES        ENTRIES counts entry 0, the name
  item NAME K CODE VALUE    item K (from 1) of the group; reals as repr
"""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        if e.dxftype() != 'TEXT' or e.dxf.layer.upper() != 'KULDO':
            continue
        at = e.dxf.align_point if e.dxf.hasattr('align_point') else e.dxf.insert
        print(f'text {e.dxf.text} height {e.dxf.height:g} align {e.dxf.halign} {e.dxf.valign} '
              f'at {at.x:g} {at.y:g}')
        if not e.has_xdata_list or e.xdata is None:
            continue
        for name, tags in e.xdata.data.items():
            items = [t for t in tags if t.code != 1001]
            print(f'group {name} {len(items) + 1}')
            for k, t in enumerate(items, start=1):
                value = repr(t.value) if isinstance(t.value, float) else t.value
                print(f'item {name} {k} {t.code} {value}')


if __name__ == '__main__':
    main(sys.argv[1])
