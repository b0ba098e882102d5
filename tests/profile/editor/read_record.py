# Prints one record of a settings file (128-byte records, little-endian) as
# "field=value" lines, read with Python's struct module independently of the
# program: python3 read_record.py FILE N
import struct
import sys

path, n = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    f.seek((n - 1) * 128)
    rec = f.read(128)
name, text_h, style = rec[0:18], rec[18:25], rec[25:32]
(hpos_len,) = struct.unpack_from("<H", rec, 32)
at = 34 + hpos_len
hpos = rec[34:at]
row_y = rec[at:at + 7]
color, vspace, div_len, vspace2, hspace, rotate = struct.unpack_from("<6f", rec, at + 7)
(row_h,) = struct.unpack_from("<f", rec, at + 7 + 24 + 2)
(shown,) = struct.unpack_from("<h", rec, at + 7 + 24 + 6)
for key, value in (("Name", name.decode("latin-1").rstrip()),
                   ("TextH", text_h.decode("latin-1").rstrip()),
                   ("HPos", hpos.decode("latin-1")),
                   ("RowY", row_y.decode("latin-1").rstrip()),
                   ("Color", "%g" % color), ("VSpace", "%g" % vspace),
                   ("DivLen", "%g" % div_len), ("VSpace2", "%g" % vspace2),
                   ("Rotate", "%g" % rotate), ("RowH", "%g" % row_h),
                   ("Shown", shown)):
    print("%s=%s" % (key, value))
