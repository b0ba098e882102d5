# Prints the error markers of a saved drawing: their count, the number of
# distinct start points and the sorted colours, e.g. "5 1 [8]".
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
marks = [e for e in doc.modelspace().query("LINE") if e.dxf.layer.upper() == "ERROR"]
starts = {(round(e.dxf.start.x, 6), round(e.dxf.start.y, 6)) for e in marks}
print(len(marks), len(starts), sorted({e.dxf.color for e in marks}))
