#!/usr/bin/python3
"""Workbooks written part by part, for the tests of the workbook layer: the
forms of cells and parts other programs write, and files that are no good.

  make_workbooks.py features FILE       two sheets, "Data" and "Notes":
      Data (its parts with the prefix x:, rows and cells partly without
      references): shared strings with rich runs and a phonetic guide, an
      inline string, a formula with its cached number and one with its cached
      text, a logical, an error, entities, CDATA and _xHHHH_ escapes.
      Notes (selected, the active tab): a number, column widths, a merged
      range, a comment with its drawing, a sheet property and page margins.
      A calculation chain.
  make_workbooks.py encrypted FILE      an encrypted workbook's container
  make_workbooks.py no-workbook FILE    a zip archive of another document
  make_workbooks.py damaged-sheet FILE  a workbook whose sheet is cut short

Hostile files, written entry by entry so that the sizes the archive states
can lie:
  make_workbooks.py no-sheets FILE      a workbook part that lists no sheet
  make_workbooks.py overlap FILE        the workbook of "features" with three
                                        entries laid over the one of "Data"
  make_workbooks.py sewer FILE KB       sheets "sewer" (about KB kilobytes of
                                        rows), "diameter" and "project"
  make_workbooks.py spoil FILE SHEET HOW
                                        the sheet SHEET of a workbook spoilt
                                        in place: HOW "empty" (its part holds
                                        nothing), "text" (no XML), "workbook"
                                        (its relationship names the workbook
                                        part), "lying-size" (its part states
                                        4 GB), "bomb:MB" (MB megabytes of
                                        blanks in its part, stated), "grows:MB"
                                        (the same, stating 10000 bytes)
  make_workbooks.py raw-number FILE SHEET CELL TEXT
                                        the cell CELL of the sheet SHEET of a
                                        workbook holds a number written as
                                        TEXT ("NaN", "INF" as some programs
                                        write them)
  make_workbooks.py raw-text FILE SHEET CELL TEXT
                                        the cell CELL of the sheet SHEET
                                        holds the inline text TEXT, written
                                        into the part as it stands (escapes
                                        and references such as _xD800_ or
                                        &#xD800; left to the reader)
  make_workbooks.py shared-text FILE INDEX TEXT
                                        the shared string INDEX (from 0) is
                                        TEXT, written as it stands
  make_workbooks.py recode FILE HOW [SHEET]
                                        the XML parts of a workbook (only the
                                        part of SHEET when named, or the part
                                        SHEET when it holds a "/") written in
                                        another encoding, their declarations
                                        naming it: HOW "utf-16" (with its
                                        byte-order mark, little-endian),
                                        "utf-16-be" (no mark: as declared),
                                        "utf-16-cut" (with its mark, the last
                                        byte cut off), "shift_jis",
                                        "utf-16-lone" and "utf-32-beyond"
                                        (UTF-16 and UTF-32 with their marks,
                                        a "~" written as the lone surrogate
                                        0xD800 or as the value 0x110000),
                                        "latin-1" (ISO-8859-1 with no
                                        declaration)
  make_workbooks.py declaration FILE PART TEXT
                                        the XML declaration of the part PART
                                        replaced by TEXT
  make_workbooks.py duplicate FILE HOW SHEET
                                        a part of a workbook in the archive
                                        twice, the second entry at the end:
                                        HOW "slash" (the part of the sheet
                                        SHEET again, named with "\" between
                                        folders and holding no cells),
                                        "case" (the same, its name in
                                        capitals), "leading-slash" and
                                        "dot-slash" (the same, its name
                                        after "/" or "./"), "double-slash"
                                        and "dot-folder" (the same, its
                                        first folder followed by "//" or
                                        "/./"), "up-folder" (the same, its
                                        name after "../"), "workbook" (the
                                        workbook part again, as it is)
  make_workbooks.py pad FILE SHEET KB   a comment of KB kilobytes before the
                                        views of the sheet SHEET
  make_workbooks.py backslash FILE      the entries of a workbook named with
                                        "\" between folders, as some
                                        writers on Windows leave them
  make_workbooks.py large-sheets FILE COUNT MB
                                        COUNT sheets "Large1", "Large2" ...
                                        added to a workbook, each MB
                                        megabytes of rows of numbers (one
                                        part deflated once, its bytes given
                                        to each), none of them selected
"""
import re
import struct
import sys
import zipfile
import zlib

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
CT = "http://schemas.openxmlformats.org/package/2006/content-types"
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def content_types(extra=""):
    return (DECL + f'<Types xmlns="{CT}">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Default Extension="vml" ContentType="application/vnd.openxmlformats-officedocument.vmlDrawing"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            + extra + '</Types>')


ROOT_RELS = (DECL + f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" '
             f'Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')

WORKBOOK = (DECL + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><bookViews>'
            '<workbookView activeTab="1"/></bookViews><sheets>'
            '<sheet name="Data" sheetId="1" r:id="rId1"/>'
            '<sheet name="Notes" sheetId="2" r:id="rId2"/></sheets>'
            '<calcPr calcId="191029"/></workbook>')

WORKBOOK_RELS = (DECL + f'<Relationships xmlns="{PKG}">'
                 f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="/xl/worksheets/sheet1.xml"/>'
                 f'<Relationship Id="rId2" Type="{REL}/worksheet" Target="worksheets/sheet2.xml"/>'
                 f'<Relationship Id="rId3" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
                 f'<Relationship Id="rId4" Type="{REL}/calcChain" Target="calcChain.xml"/>'
                 '</Relationships>')

SHARED = (DECL + f'<sst xmlns="{MAIN}" count="3" uniqueCount="3">'
          '<si><t xml:space="preserve">  M1  </t></si>'
          '<si><r><rPr><b/></rPr><t>Rich</t></r><r><t xml:space="preserve"> text</t></r>'
          '<rPh sb="0" eb="1"><t>guide</t></rPh></si>'
          '<si><t>Tab&#9;and&amp;amp_x000D_</t></si></sst>')

DATA = (DECL + f'<x:worksheet xmlns:x="{MAIN}"><x:sheetData>'
        '<x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>1</x:v></x:c>'
        '<x:c><x:v>2.5</x:v></x:c></x:row>'
        '<x:row><x:c r="A2" t="inlineStr"><x:is><x:t>In&lt;line&gt;</x:t></x:is></x:c>'
        '<x:c r="B2"><x:f>B1*2</x:f><x:v>1E+20</x:v></x:c>'
        '<x:c r="C2" t="str"><x:f>"a"&amp;"b"</x:f><x:v>ab</x:v></x:c>'
        '<x:c r="D2" t="b"><x:v>1</x:v></x:c><x:c r="E2" t="e"><x:v>#DIV/0!</x:v></x:c>'
        '<x:c r="F2"/></x:row>'
        '<x:row r="4"><x:c r="A4" t="s"><x:v>2</x:v></x:c>'
        '<x:c r="B4" t="inlineStr"><x:is><x:t><![CDATA[<raw> & ]]></x:t></x:is></x:c>'
        '<x:c r="C4"><x:v>-0.125</x:v></x:c></x:row>'
        '</x:sheetData></x:worksheet>')

NOTES = (DECL + f'<worksheet xmlns="{MAIN}" xmlns:r="{REL}">'
         '<sheetPr><tabColor rgb="FF00FF00"/></sheetPr><dimension ref="A1:B3"/>'
         '<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>'
         '<sheetFormatPr defaultRowHeight="15"/><cols><col min="1" max="1" width="40" customWidth="1"/></cols>'
         '<sheetData><row r="1"><c r="A1"><v>7</v></c></row>'
         '<row r="3"><c r="B3" t="inlineStr"><is><t>old note</t></is></c></row></sheetData>'
         '<mergeCells count="1"><mergeCell ref="A2:B2"/></mergeCells>'
         '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>'
         '<legacyDrawing r:id="rId1"/></worksheet>')

NOTES_RELS = (DECL + f'<Relationships xmlns="{PKG}">'
              f'<Relationship Id="rId1" Type="{REL}/vmlDrawing" Target="../drawings/vmlDrawing1.vml"/>'
              f'<Relationship Id="rId2" Type="{REL}/comments" Target="../comments1.xml"/>'
              '</Relationships>')

COMMENTS = (DECL + f'<comments xmlns="{MAIN}"><authors><author>me</author></authors>'
            '<commentList><comment ref="B3" authorId="0"><text><t>a note</t></text></comment>'
            '</commentList></comments>')

CALC_CHAIN = DECL + f'<calcChain xmlns="{MAIN}"><c r="B2" i="1"/><c r="C2"/></calcChain>'


def features(path):
    extra = ('<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
             '<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>'
             '<Override PartName="/xl/comments1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml"/>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", content_types(extra))
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", WORKBOOK)
        z.writestr("xl/_rels/workbook.xml.rels", WORKBOOK_RELS)
        z.writestr("xl/sharedStrings.xml", SHARED)
        z.writestr("xl/calcChain.xml", CALC_CHAIN)
        z.writestr("xl/worksheets/sheet1.xml", DATA)
        z.writestr("xl/worksheets/sheet2.xml", NOTES)
        z.writestr("xl/worksheets/_rels/sheet2.xml.rels", NOTES_RELS)
        z.writestr("xl/comments1.xml", COMMENTS)
        z.writestr("xl/drawings/vmlDrawing1.vml", "<xml></xml>")


def encrypted(path):
    with open(path, "wb") as f:
        f.write(bytes([0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1]) + b"\0" * 504)


def no_workbook(path):
    with zipfile.ZipFile(path, "w") as z:
        z.writestr("[Content_Types].xml", DECL + f'<Types xmlns="{CT}"/>')
        z.writestr("word/document.xml", "<document/>")


def damaged_sheet(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", content_types())
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", WORKBOOK)
        z.writestr("xl/_rels/workbook.xml.rels", WORKBOOK_RELS)
        z.writestr("xl/worksheets/sheet1.xml", DATA[:200])
        z.writestr("xl/worksheets/sheet2.xml", NOTES)


class Entry:
    """One zip entry as written: its compressed bytes, its method, and the
    checksum and size the archive states for it (the true ones unless told)."""

    def __init__(self, name, data, deflate=True, size=None, crc=None, over=None):
        self.name = name.encode()
        self.method = 8 if deflate else 0
        if deflate:
            packer = zlib.compressobj(9, zlib.DEFLATED, -15)
            self.raw = packer.compress(data) + packer.flush()
        else:
            self.raw = data
        self.size = len(data) if size is None else size
        self.crc = zlib.crc32(data) if crc is None else crc
        self.over = over  # the entry whose bytes this one names as its own


def write_entries(path, entries):
    out = bytearray()
    offsets = {}
    for e in entries:
        if e.over is not None:
            continue
        offsets[e.name] = len(out)
        out += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, e.method, 0, 0x21, e.crc,
                           len(e.raw), e.size, len(e.name), 0) + e.name + e.raw
    directory = bytearray()
    for e in entries:
        target = e.over if e.over is not None else e
        directory += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, target.method,
                                 0, 0x21, target.crc, len(target.raw), target.size,
                                 len(e.name), 0, 0, 0, 0, 0, offsets[target.name]) + e.name
    start = len(out)
    out += directory
    out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries),
                       len(directory), start, 0)
    with open(path, "wb") as f:
        f.write(out)


FOUR_GB = 0xFFFFFFFE  # 0xFFFFFFFF would announce the 64-bit sizes


def no_sheets(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", content_types())
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", DECL + f'<workbook xmlns="{MAIN}"><sheets/></workbook>')


def overlap(path):
    sheet = Entry("xl/worksheets/sheet1.xml", DATA.encode() + b" " * 20000, deflate=False)
    entries = [Entry("[Content_Types].xml", content_types().encode()),
               Entry("_rels/.rels", ROOT_RELS.encode()),
               Entry("xl/workbook.xml", WORKBOOK.encode()),
               Entry("xl/_rels/workbook.xml.rels", WORKBOOK_RELS.encode()),
               Entry("xl/sharedStrings.xml", SHARED.encode()),
               sheet,
               Entry("xl/worksheets/sheet2.xml", NOTES.encode())]
    write_entries(path, entries + [Entry(f"xl/worksheets/sheet{n}.xml", b"", over=sheet)
                                   for n in (3, 4, 5)])


def sewer(path, kb):
    """Sheets "sewer" (rows of numbers, about KB kilobytes of XML),
    "diameter" and "project"."""
    rows, r = [], 3
    while sum(map(len, rows)) < int(kb) * 1024:
        rows.append(f'<row r="{r}"><c r="A{r}" t="inlineStr"><is><t>M{r}</t></is></c>'
                    + "".join(f'<c r="{c}{r}"><v>{r}.{i}</v></c>' for i, c in enumerate("CDEFGHI"))
                    + "</row>")
        r += 1
    sheets = {"sewer": "".join(rows), "diameter": '<row r="3"><c r="A3"><v>200</v></c></row>',
              "project": ""}
    workbook = (DECL + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>'
                + "".join(f'<sheet name="{n}" sheetId="{i}" r:id="rId{i}"/>'
                          for i, n in enumerate(sheets, 1)) + "</sheets></workbook>")
    rels = (DECL + f'<Relationships xmlns="{PKG}">'
            + "".join(f'<Relationship Id="rId{i}" Type="{REL}/worksheet" '
                      f'Target="worksheets/sheet{i}.xml"/>' for i in range(1, 4))
            + "</Relationships>")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", content_types(
            '<Override PartName="/xl/worksheets/sheet3.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'))
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", workbook)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        for i, rows in enumerate(sheets.values(), 1):
            z.writestr(f"xl/worksheets/sheet{i}.xml", DECL + f'<worksheet xmlns="{MAIN}">'
                       f"<sheetData>{rows}</sheetData></worksheet>")


def patch_sizes(data, name, size):
    """The uncompressed size of entry `name` set to `size` in its local
    header and in the central directory."""
    for signature, at in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
        start = 0
        while (start := data.find(signature, start)) >= 0:
            name_len = struct.unpack_from("<H", data, start + at + 4)[0]
            name_at = start + at + (8 if signature == b"PK\x03\x04" else 22)
            if bytes(data[name_at:name_at + name_len]) == name:
                struct.pack_into("<I", data, start + at, size)
            start += 4


def blank_bomb(name, xml, mb):
    """The part `xml` with MB megabytes of blanks before its last end tag,
    packed a megabyte at a time (blanks deflate a thousand times)."""
    cut = xml.rfind(b"</")
    head, tail = xml[:cut], xml[cut:]
    chunk = b" " * (1 << 20)
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    raw, crc = packer.compress(head), zlib.crc32(head)
    for _ in range(mb):
        raw += packer.compress(chunk)
        crc = zlib.crc32(chunk, crc)
    e = Entry(name, b"", deflate=False)
    e.raw, e.method = raw + packer.compress(tail) + packer.flush(), 8
    e.crc, e.size = zlib.crc32(tail, crc), len(head) + mb * len(chunk) + len(tail)
    return e


def read_parts(path):
    with zipfile.ZipFile(path) as z:
        return {i.filename: z.read(i.filename) for i in z.infolist()}


def attributes(tag):
    return dict(re.findall(r'([\w:]+)="([^"]*)"', tag))


def sheet_part(parts, sheet):
    """The part of sheet `sheet` and the target its relationship names."""
    rel_id = next(a["r:id"] for a in map(attributes, re.findall(
        r"<(?:\w+:)?sheet [^>]*>", parts["xl/workbook.xml"].decode())) if a["name"] == sheet)
    target = next(a["Target"] for a in map(attributes, re.findall(
        r"<Relationship [^>]*>", parts["xl/_rels/workbook.xml.rels"].decode()))
        if a["Id"] == rel_id)
    part = target.lstrip("/")
    return (part if part.startswith("xl/") else "xl/" + part), target


def spoil(path, sheet, how):
    parts = read_parts(path)
    part, target = sheet_part(parts, sheet)
    rels = parts["xl/_rels/workbook.xml.rels"].decode()
    how, _, mb = how.partition(":")
    entries = {name: Entry(name, data) for name, data in parts.items()}
    if how == "empty":
        entries[part] = Entry(part, b"")
    elif how == "text":
        entries[part] = Entry(part, b"Manhole From;Manhole To;Gr.Elv.\n")
    elif how == "workbook":
        name = "xl/_rels/workbook.xml.rels"
        entries[name] = Entry(name, rels.replace(f'Target="{target}"',
                                                 'Target="/xl/workbook.xml"').encode())
    elif how in ("bomb", "grows"):
        entries[part] = blank_bomb(part, parts[part], int(mb))
    write_entries(path, list(entries.values()))
    stated = {"lying-size": FOUR_GB, "grows": 10000}.get(how)
    if stated:
        with open(path, "rb") as f:
            data = bytearray(f.read())
        patch_sizes(data, part.encode(), stated)
        with open(path, "wb") as f:
            f.write(data)


def raw_number(path, sheet, cell, text):
    parts = read_parts(path)
    part, _ = sheet_part(parts, sheet)
    xml = parts[part].decode()
    xml, found = re.subn(rf'<((?:\w+:)?)c r="{cell}"(?:[^>]*/>|[^>]*>.*?</\1c>)',
                         lambda m: f'<{m[1]}c r="{cell}"><{m[1]}v>{text}</{m[1]}v></{m[1]}c>', xml)
    if not found:
        raise SystemExit(f"no cell {cell} in {sheet}")
    parts[part] = xml.encode()
    write_entries(path, [Entry(name, data) for name, data in parts.items()])


def raw_text(path, sheet, cell, text):
    parts = read_parts(path)
    part, _ = sheet_part(parts, sheet)
    xml = parts[part].decode()
    p = re.match(r"<\?xml[^>]*\?>\s*<(\w+:)?", xml)[1] or ""
    new = f'<{p}c r="{cell}" t="inlineStr"><{p}is><{p}t>{text}</{p}t></{p}is></{p}c>'
    xml, found = re.subn(rf'<{p}c r="{cell}"(?:[^>]*/>|[^>]*>.*?</{p}c>)', lambda m: new, xml)
    if not found:
        raise SystemExit(f"no cell {cell} in {sheet}")
    parts[part] = xml.encode()
    write_entries(path, [Entry(name, data) for name, data in parts.items()])


def shared_text(path, index, text):
    parts = read_parts(path)
    name = "xl/sharedStrings.xml"
    items = re.split(r"(<si>.*?</si>)", parts[name].decode())
    items[2 * int(index) + 1] = f"<si><t>{text}</t></si>"
    parts[name] = "".join(items).encode()
    write_entries(path, [Entry(name, data) for name, data in parts.items()])


ENCODINGS = {"utf-16": ("utf-16", "UTF-16"), "utf-16-be": ("utf-16-be", "UTF-16"),
             "utf-16-cut": ("utf-16", "UTF-16"), "shift_jis": ("shift_jis", "Shift_JIS"),
             "utf-16-lone": ("utf-16", "UTF-16"), "utf-32-beyond": ("utf-32", "UTF-32"),
             "latin-1": ("latin-1", None)}


def recode(path, how, sheet=None):
    parts = read_parts(path)
    names = ([sheet if "/" in sheet else sheet_part(parts, sheet)[0]] if sheet else
             [n for n in parts if n.endswith(".xml") or n.endswith(".rels")])
    codec, declared = ENCODINGS[how]
    for name in names:
        xml = re.sub(r"^<\?xml[^>]*\?>", "", parts[name].decode())
        if declared:
            xml = f'<?xml version="1.0" encoding="{declared}" standalone="yes"?>' + xml
        if how == "utf-16-lone":
            data = xml.replace("~", "\ud800").encode(codec, "surrogatepass")
        elif how == "utf-32-beyond":
            data = xml.encode(codec).replace("~".encode("utf-32-le"),
                                             struct.pack("<I", 0x110000))
        else:
            data = xml.encode(codec)
        parts[name] = data[:-1] if how == "utf-16-cut" else data
    write_entries(path, [Entry(name, data) for name, data in parts.items()])


def declaration(path, part, text):
    parts = read_parts(path)
    parts[part] = re.sub(r"^<\?xml[^>]*\?>", text, parts[part].decode(), count=1).encode()
    write_entries(path, [Entry(name, data) for name, data in parts.items()])


def duplicate(path, how, sheet):
    parts = read_parts(path)
    entries = [Entry(name, data) for name, data in parts.items()]
    if how == "workbook":
        entries.append(Entry("xl/workbook.xml", parts["xl/workbook.xml"]))
    else:
        part, _ = sheet_part(parts, sheet)
        stale = re.sub(r"<((?:\w+:)?)sheetData>.*</\1sheetData>", r"<\1sheetData/>",
                       parts[part].decode(), flags=re.S)
        folder, _, rest = part.partition("/")
        name = {"slash": part.replace("/", "\\"), "case": part.upper(),
                "leading-slash": "/" + part, "dot-slash": "./" + part,
                "double-slash": folder + "//" + rest, "dot-folder": folder + "/./" + rest,
                "up-folder": "../" + part}[how]
        entries.append(Entry(name, stale.encode()))
    write_entries(path, entries)


def pad(path, sheet, kb):
    parts = read_parts(path)
    part, _ = sheet_part(parts, sheet)
    xml = parts[part].decode()
    at = re.search(r"<(\w+:)?sheetViews", xml).start()
    parts[part] = (xml[:at] + "<!--" + "padding " * (int(kb) * 128) + "-->" + xml[at:]).encode()
    write_entries(path, [Entry(name, data) for name, data in parts.items()])


def backslash(path):
    parts = read_parts(path)
    write_entries(path, [Entry(name.replace("/", "\\"), data) for name, data in parts.items()])


def large_sheets(path, count, mb):
    parts = read_parts(path)
    row = "".join(f'<c r="{c}1"><v>{i}.5</v></c>' for i, c in enumerate("ABCDEFGHIJ"))
    rows = f'<row r="1">{row}</row>'.encode()
    body = rows * ((int(mb) << 20) // len(rows))
    xml = (DECL + f'<worksheet xmlns="{MAIN}"><sheetViews><sheetView workbookViewId="0"/>'
           '</sheetViews><sheetData>').encode() + body + b"</sheetData></worksheet>"
    large = Entry("large", xml)
    workbook = parts["xl/workbook.xml"].decode()
    rels = parts["xl/_rels/workbook.xml.rels"].decode()
    types = parts["[Content_Types].xml"].decode()
    entries = [Entry(name, data) for name, data in parts.items()]
    for n in range(1, int(count) + 1):
        name = f"xl/worksheets/large{n}.xml"
        e = Entry(name, b"", deflate=False)
        e.raw, e.method, e.crc, e.size = large.raw, 8, large.crc, large.size
        entries.append(e)
        sheet_id = 1000 + n
        workbook = workbook.replace("</sheets>", f'<sheet name="Large{n}" sheetId="{sheet_id}" '
                                    f'r:id="rIdLarge{n}"/></sheets>')
        rels = rels.replace("</Relationships>", f'<Relationship Id="rIdLarge{n}" '
                            f'Type="{REL}/worksheet" Target="worksheets/large{n}.xml"/>'
                            "</Relationships>")
        types = types.replace("</Types>", f'<Override PartName="/{name}" ContentType="application/'
                              'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
                              "</Types>")
    replaced = {"xl/workbook.xml": workbook, "xl/_rels/workbook.xml.rels": rels,
                "[Content_Types].xml": types}
    write_entries(path, [Entry(e.name.decode(), replaced[e.name.decode()].encode())
                         if e.name.decode() in replaced else e for e in entries])


if __name__ == "__main__":
    kinds = {"features": features, "encrypted": encrypted, "no-workbook": no_workbook,
             "damaged-sheet": damaged_sheet, "no-sheets": no_sheets, "overlap": overlap,
             "sewer": sewer, "spoil": spoil, "raw-number": raw_number, "recode": recode,
             "backslash": backslash, "large-sheets": large_sheets, "raw-text": raw_text,
             "shared-text": shared_text, "declaration": declaration, "duplicate": duplicate,
             "pad": pad}
    kinds[sys.argv[1]](*sys.argv[2:])
