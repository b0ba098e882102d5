#!/usr/bin/python3
"""The extended data of the lines of a saved drawing, read with ezdxf.

  sewer_items.py FILE         a line per LINE entity: its handle, then for
                              the groups "SEWER" and "asbilt" (when present)
                              the group name and its items' values joined
                              by "|"
  sewer_items.py FILE codes   the same with each value preceded by its group
                              code and "=" ("1000=MH1", "1040=450.0")
"""
import sys

import ezdxf


def value(v):
    return repr(float(v)) if isinstance(v, (int, float)) else str(v)


def main(path, codes):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace().query("LINE"):
        parts = [e.dxf.handle]
        for app in ("SEWER", "asbilt"):
            if e.has_xdata(app):
                items = (("%d=" % t.code if codes else "") + value(t.value)
                         for t in e.get_xdata(app))
                parts.append(app + ":" + "|".join(items))
        print("\t".join(parts))


if __name__ == "__main__":
    main(sys.argv[1], len(sys.argv) > 2 and sys.argv[2] == "codes")
