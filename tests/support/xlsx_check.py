#!/usr/bin/python3
"""Independent checks of workbooks with openpyxl and zipfile, for the tests.

  xlsx_check.py cells FILE SHEET      every cell holding a value, a line each:
                                      "B3<TAB>type<TAB>repr(value)"
  xlsx_check.py sheets FILE           the sheet names in tab order, a line
                                      each, then "active: NAME"
  xlsx_check.py entries FILE          every zip entry: name, CRC, method,
                                      packed and unpacked size
  xlsx_check.py part FILE NAME        the text of one zip entry
  xlsx_check.py edit FILE SHEET CELL KIND VALUE [CELL KIND VALUE ...]
                                      sets cells (KIND: n number, s text,
                                      e empty) and saves the file in place
  xlsx_check.py make FILE SHEET CELL KIND VALUE [...]
                                      creates a workbook whose one (active)
                                      sheet SHEET holds those cells
  xlsx_check.py drop FILE SHEET       removes a sheet and saves the file
  xlsx_check.py rename FILE SHEET NEW renames a sheet and saves the file
  xlsx_check.py make-styled FILE ROWS creates a workbook: a styled sheet
                                      "Mine" of its own (fonts, fills, widths,
                                      a merged range, shared strings) and an
                                      old "Sewer" sheet of ROWS x 30 cells
  xlsx_check.py time FILE             the seconds openpyxl takes to read
                                      every cell of the workbook
"""
import sys
import time
import zipfile

import openpyxl
from openpyxl.styles import Font, PatternFill


def cells(path, sheet):
    wb = openpyxl.load_workbook(path)
    ws = wb[sheet]
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print(f"{c.coordinate}\t{type(c.value).__name__}\t{c.value!r}")


def sheets(path):
    wb = openpyxl.load_workbook(path)
    for name in wb.sheetnames:
        print(name)
    print("active:", wb.active.title)


def entries(path):
    with zipfile.ZipFile(path) as z:
        for i in z.infolist():
            print(i.filename, f"{i.CRC:08x}", i.compress_type, i.compress_size, i.file_size)


def part(path, name):
    with zipfile.ZipFile(path) as z:
        sys.stdout.write(z.read(name).decode("utf-8"))


def put(ws, triples):
    for cell, kind, value in zip(triples[0::3], triples[1::3], triples[2::3]):
        if kind == "n":
            ws[cell] = float(value)
        elif kind == "s":
            ws[cell] = value
        else:
            ws[cell] = None


def edit(path, sheet, triples):
    wb = openpyxl.load_workbook(path)
    put(wb[sheet], triples)
    wb.save(path)


def make(path, sheet, triples):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = sheet
    put(ws, triples)
    wb.save(path)


def drop(path, sheet):
    wb = openpyxl.load_workbook(path)
    del wb[sheet]
    wb.save(path)


def rename(path, sheet, new):
    wb = openpyxl.load_workbook(path)
    wb[sheet].title = new
    wb.save(path)


def make_styled(path, rows):
    wb = openpyxl.Workbook()
    mine = wb.active
    mine.title = "Mine"
    mine["A1"] = "Budget"
    mine["A1"].font = Font(bold=True, color="FF0000")
    mine["B2"] = 1234.5
    mine["B2"].fill = PatternFill("solid", fgColor="FFFF00")
    mine.column_dimensions["A"].width = 30
    mine.merge_cells("C1:D2")
    old = wb.create_sheet("Sewer")
    for r in range(1, rows + 1):
        for c in range(1, 31):
            old.cell(row=r, column=c, value=f"old {r}/{c}" if c % 2 else r * 100 + c)
    old.column_dimensions["B"].width = 44
    old["A1"].font = Font(italic=True)
    wb.save(path)


def timing(path):
    start = time.perf_counter()
    wb = openpyxl.load_workbook(path, read_only=True)
    n = 0
    for ws in wb.worksheets:
        for row in ws.iter_rows(values_only=True):
            n += sum(1 for v in row if v is not None)
    print(f"{time.perf_counter() - start:.2f} {n}")


def main(argv):
    command, path = argv[1], argv[2]
    if command == "cells":
        cells(path, argv[3])
    elif command == "sheets":
        sheets(path)
    elif command == "entries":
        entries(path)
    elif command == "part":
        part(path, argv[3])
    elif command == "edit":
        edit(path, argv[3], argv[4:])
    elif command == "make":
        make(path, argv[3], argv[4:])
    elif command == "drop":
        drop(path, argv[3])
    elif command == "rename":
        rename(path, argv[3], argv[4])
    elif command == "make-styled":
        make_styled(path, int(argv[3]))
    elif command == "time":
        timing(path)
    else:
        raise SystemExit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
