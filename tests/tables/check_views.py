#!/usr/bin/python3
"""Independent reader of the table views in a settings file kuldo.cfg.

  check_views.py FILE

Records are 128 bytes, numbered from 1; records 40 to 60 hold the views, each
little-endian: T1, T2, T3 (int16), T4 (float32), T5, Custom (int16). Prints
one line per record: "K T1 T2 T3 T4 T5 Custom" with K = record - 40 and T4
in Python's shortest form of the float32 value.
"""
import struct
import sys


def main(path):
    with open(path, 'rb') as f:
        data = f.read()
    for k in range(21):
        start = (40 + k - 1) * 128
        t1, t2, t3, t4, t5, custom = struct.unpack_from('<hhhfhh', data, start)
        t4 = struct.unpack('<f', struct.pack('<f', t4))[0]
        print(k, t1, t2, t3, f'{t4:g}', t5, custom)


if __name__ == '__main__':
    main(sys.argv[1])
