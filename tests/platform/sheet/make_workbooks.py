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
"""
import sys
import zipfile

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


if __name__ == "__main__":
    {"features": features, "encrypted": encrypted, "no-workbook": no_workbook,
     "damaged-sheet": damaged_sheet}[sys.argv[1]](sys.argv[2])
