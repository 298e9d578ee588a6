#!/usr/bin/env python3
"""Writes the rows of a CSV file as the first sheet of an .xlsx workbook, for the benchmark
of the workbook import: text as shared strings, numbers as numbers and ISO dates as date
cells (built-in format 14), with the sheet's dimension before its cells, as a spreadsheet
program saves them.

Usage: make_workbook.py INPUT.csv OUTPUT.xlsx
"""
import csv
import datetime
import re
import sys
import zipfile

NUMBER = re.compile(r"^-?(0|[1-9]\d{0,13})(\.\d+)?$")
DATE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
ORIGIN = datetime.date(1899, 12, 30)
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
OFFICE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
TYPES = "application/vnd.openxmlformats-officedocument.spreadsheetml"


def letters(n):
    out = ""
    n += 1
    while n:
        n, rem = divmod(n - 1, 26)
        out = chr(65 + rem) + out
    return out


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main():
    source, target = sys.argv[1], sys.argv[2]
    strings = {}
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", f"""<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="{TYPES}.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{TYPES}.worksheet+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="{TYPES}.sharedStrings+xml"/>
<Override PartName="/xl/styles.xml" ContentType="{TYPES}.styles+xml"/>
</Types>""")
        z.writestr("_rels/.rels", f"""<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="{RELS}"><Relationship Id="rId1" Type="{OFFICE}/officeDocument" Target="xl/workbook.xml"/></Relationships>""")
        z.writestr("xl/workbook.xml", f"""<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="{MAIN}" xmlns:r="{OFFICE}"><sheets><sheet name="Comics" sheetId="1" r:id="rId1"/></sheets></workbook>""")
        z.writestr("xl/_rels/workbook.xml.rels", f"""<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="{RELS}">
<Relationship Id="rId1" Type="{OFFICE}/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="{OFFICE}/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId3" Type="{OFFICE}/styles" Target="styles.xml"/>
</Relationships>""")
        z.writestr("xl/styles.xml", f"""<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="{MAIN}"><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/></cellXfs></styleSheet>""")
        with open(source, newline="", encoding="utf-8-sig") as f:
            rows = 0
            width = 0
            for record in csv.reader(f):
                rows += 1
                width = max(width, len(record))
        with open(source, newline="", encoding="utf-8-sig") as f, \
                z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as sheet:
            sheet.write(f'<?xml version="1.0" encoding="UTF-8"?>\n<worksheet xmlns="{MAIN}">'
                        f'<dimension ref="A1:{letters(width - 1)}{rows}"/><sheetData>'.encode())
            columns = []
            for number, record in enumerate(csv.reader(f), 1):
                while len(columns) < len(record):
                    columns.append(letters(len(columns)))
                cells = []
                for col, value in enumerate(record):
                    if value == "":
                        continue
                    ref = f"{columns[col]}{number}"
                    if DATE.match(value):
                        serial = (datetime.date.fromisoformat(value) - ORIGIN).days
                        cells.append(f'<c r="{ref}" s="1"><v>{serial}</v></c>')
                    elif NUMBER.match(value) and number > 1:
                        cells.append(f'<c r="{ref}"><v>{value}</v></c>')
                    else:
                        index = strings.setdefault(value, len(strings))
                        cells.append(f'<c r="{ref}" t="s"><v>{index}</v></c>')
                sheet.write(f'<row r="{number}">{"".join(cells)}</row>'.encode())
            sheet.write(b"</sheetData></worksheet>")
        with z.open("xl/sharedStrings.xml", "w", force_zip64=True) as table:
            table.write(f'<?xml version="1.0" encoding="UTF-8"?>\n<sst xmlns="{MAIN}" '
                        f'uniqueCount="{len(strings)}">'.encode())
            for text in strings:
                space = ' xml:space="preserve"' if text != text.strip() or "\n" in text else ""
                table.write(f"<si><t{space}>{escape(text)}</t></si>".encode())
            table.write(b"</sst>")


if __name__ == "__main__":
    main()
