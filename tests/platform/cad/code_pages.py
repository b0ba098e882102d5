#!/usr/bin/python3
"""Drawings in the code pages of files before 2007, written with Python's own
codecs and read with ezdxf, for the code-page tests.

  code_pages.py write TEMPLATE DIR (PAGE CODEC TEXT)...
      writes DIR/PAGE.dxf: TEMPLATE with $DWGCODEPAGE PAGE and the value
      "@@SAMPLE@@" replaced by TEXT stored in CODEC (a character the codec
      does not read back as itself as \\U+XXXX, one beyond U+FFFF as its two
      UTF-16 surrogates); prints "PAGE HEX", HEX the bytes stored
  code_pages.py read FILE...
      prints "FILE<TAB>TEXT" for every TEXT entity of each file as ezdxf
      reads it, escapes decoded
"""
import re
import sys


def stored(text, codec):
    out = b''
    for ch in text:
        try:
            b = ch.encode(codec)
            if b.decode(codec) == ch:
                out += b
                continue
        except UnicodeError:
            pass
        units = ch.encode('utf-16-le')
        for k in range(0, len(units), 2):
            out += b'\\U+%04X' % int.from_bytes(units[k:k + 2], 'little')
    return out


def write(template, folder, rows):
    data = open(template, 'rb').read()
    head = b'$DWGCODEPAGE\n  3\nANSI_1252\n'
    assert data.count(head) == 1 and data.count(b'\n@@SAMPLE@@\n') == 1
    for page, codec, text in zip(rows[0::3], rows[1::3], rows[2::3]):
        value = stored(text, codec)
        out = data.replace(head, b'$DWGCODEPAGE\n  3\n' + page.encode() + b'\n')
        out = out.replace(b'\n@@SAMPLE@@\n', b'\n' + value + b'\n')
        open('%s/%s.dxf' % (folder, page), 'wb').write(out)
        print(page, value.hex())


_ESCAPE = re.compile(r'(?:\\[Uu]\+[0-9A-Fa-f]{4})+')


def unescaped(text):
    def units(m):
        codes = [int(u[2:], 16) for u in m.group(0).split('\\')[1:]]
        return b''.join(c.to_bytes(2, 'little') for c in codes).decode('utf-16-le', 'surrogatepass')
    return _ESCAPE.sub(units, text)


def read(files):
    import ezdxf
    for name in files:
        for e in ezdxf.readfile(name).modelspace().query('TEXT'):
            print('%s\t%s' % (name, unescaped(e.dxf.text)))


if __name__ == '__main__':
    if sys.argv[1] == 'write':
        write(sys.argv[2], sys.argv[3], sys.argv[4:])
    else:
        read(sys.argv[2:])
