#!/usr/bin/python3
"""Independent checks of DXF files with ezdxf, for the tests.

  ezdxf_check.py audit FILE      audit; prints "errors N", one line per error,
                                 and "unregistered APP" for every extended-data
                                 application missing from the APPID table
  ezdxf_check.py dump FILE       the drawing's content as JSON lines; the points
                                 of texts, attributes and inserts where the
                                 plan shows them (their own plane's turned)
  ezdxf_check.py compare A B     "same", or the content lines of A missing in B
                                 ("- ...") and of B missing in A ("+ ...")
  ezdxf_check.py version FILE    the $ACADVER of the file
  ezdxf_check.py layers FILE     "undeclared NAME" for each layer an entity uses
                                 that the LAYER table lacks, then "layers N"
"""
import json
import re
import sys

import ezdxf


_UNICODE = re.compile(r'\\[Uu]\+([0-9A-Fa-f]{4})')
_SURROGATE_PAIR = re.compile('[\ud800-\udbff][\udc00-\udfff]')
_LONE_SURROGATE = re.compile('[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]')


def _num(v):
    if isinstance(v, str):
        # Texts of files before 2007 hold characters outside their code page
        # as \U+XXXX, those beyond U+FFFF as their two UTF-16 surrogates;
        # this ezdxf gives them as stored. A surrogate without its partner
        # stays as its escape text.
        units = _UNICODE.sub(lambda m: chr(int(m.group(1), 16)), v)
        return _SURROGATE_PAIR.sub(
            lambda m: m.group(0).encode('utf-16-le', 'surrogatepass').decode('utf-16-le'),
            _LONE_SURROGATE.sub(lambda m: '\\U+%04X' % ord(m.group(0)), units))
    if isinstance(v, float):
        return round(v, 9)
    if isinstance(v, (tuple, list)) or hasattr(v, 'x'):
        return [round(float(c), 9) for c in v]
    return v


ENTITY_ATTRIBS = ('layer', 'color', 'insert', 'start', 'end', 'center', 'radius', 'text',
                  'height', 'rotation', 'halign', 'valign', 'align_point', 'name', 'tag',
                  'prompt', 'flags', 'xscale', 'yscale', 'zscale', 'start_angle', 'end_angle',
                  'location', 'width', 'twist_angle', 'status', 'view_height', 'vtx0', 'vtx1',
                  'vtx2', 'vtx3', 'style', 'const_width', 'view_twist_angle',
                  'view_center_point', 'id')


# Kinds whose points lie in the plane their extrusion faces, given in plan.
IN_OWN_PLANE = ('TEXT', 'ATTRIB', 'ATTDEF', 'INSERT')


def _entity(e):
    d = {'type': e.dxftype()}
    for a in ENTITY_ATTRIBS:
        if e.dxf.hasattr(a):
            d[a] = _num(e.dxf.get(a))
    if e.dxftype() in IN_OWN_PLANE:
        for a in ('insert', 'align_point'):
            if a in d:
                d[a] = _num(e.ocs().to_wcs(e.dxf.get(a)))
    if e.dxftype() == 'LWPOLYLINE':
        d['points'] = [_num(p) for p in e.get_points('xyseb')]
        d['closed'] = e.closed
    if e.dxftype() == 'POLYLINE':
        d['vertices'] = [[_num(v.dxf.location), _num(v.dxf.get('start_width', 0.0)),
                          _num(v.dxf.get('end_width', 0.0))] for v in e.vertices]
    if e.dxftype() == 'INSERT':
        d['attribs'] = [[_num(a.dxf.tag), _num(a.dxf.text)] for a in e.attribs]
    if e.xdata is not None and len(e.xdata.data):
        d['xdata'] = {}
        for app in sorted(e.xdata.data.keys(), key=str.upper):
            d['xdata'][app.upper()] = [[t.code, _num(t.value)] for t in e.get_xdata(app)]
    return d


def dump(path):
    doc = ezdxf.readfile(path)
    lines = []
    for layer in doc.layers:
        lines.append({'layer': _num(layer.dxf.name), 'color': layer.dxf.color})
    for block in doc.blocks:
        if block.name.upper().startswith(('*MODEL_SPACE', '*PAPER_SPACE')):
            continue
        for e in block:
            lines.append({'block': block.name, **_entity(e)})
    for layout in doc.layouts:
        for e in layout:
            lines.append({'space': 'model' if layout.is_modelspace else 'paper:' + layout.name,
                          **_entity(e)})
    root = doc.rootdict
    for key, obj in root.items():
        if key.upper().startswith('ACAD_') or key.upper().startswith('AC'):
            continue
        if obj.dxftype() == 'DICTIONARY':
            for k, x in obj.items():
                if x.dxftype() == 'XRECORD':
                    lines.append({'dictionary': key, 'key': k,
                                  'data': [[t.code, _num(t.value)] for t in x.tags]})
    return [json.dumps(x, sort_keys=True, ensure_ascii=False) for x in lines]


def audit(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print('errors', len(auditor.errors))
    for e in auditor.errors:
        print('error', e.code, e.message)
    apps = {a.dxf.name.upper() for a in doc.appids}
    seen = set()
    for e in doc.entitydb.values():
        xd = getattr(e, 'xdata', None)
        if xd is not None:
            seen.update(k.upper() for k in xd.data.keys())
    for app in sorted(seen - apps):
        print('unregistered', app)


def layers(path):
    """Every layer an entity (of a space or a block, attributes included)
    names that the LAYER table lacks."""
    doc = ezdxf.readfile(path)
    declared = {l.dxf.name.upper() for l in doc.layers}
    used = set()
    for block in doc.blocks:
        for e in block:
            used.add(e.dxf.layer)
            if e.dxftype() == 'INSERT':
                used.update(a.dxf.layer for a in e.attribs)
    missing = sorted(n for n in used if n.upper() not in declared)
    for n in missing:
        print('undeclared', n)
    print('layers', len(used))


def main(argv):
    cmd = argv[1]
    if cmd == 'audit':
        audit(argv[2])
    elif cmd == 'layers':
        layers(argv[2])
    elif cmd == 'dump':
        print('\n'.join(dump(argv[2])))
    elif cmd == 'version':
        print(ezdxf.readfile(argv[2]).dxfversion)
    elif cmd == 'compare':
        a, b = dump(argv[2]), dump(argv[3])
        missing = [x for x in a if x not in b]
        extra = [x for x in b if x not in a]
        if not missing and not extra:
            print('same')
        for x in missing:
            print('-', x)
        for x in extra:
            print('+', x)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
