#!/usr/bin/env python3
"""Reads an .xlsx the way a spreadsheet program does (openpyxl) and prints its first sheet as
JSON for the tests: the sheet names, the used width and every row as [type, value] cells, type
"n" for a number, "s" for a text, null for an empty cell."""
import json
import sys

import openpyxl


def main():
    kitap = openpyxl.load_workbook(sys.argv[1], read_only=False)
    sayfa = kitap.worksheets[0]
    satirlar = []
    for satir in sayfa.iter_rows():
        hucreler = []
        for h in satir:
            if h.value is None:
                hucreler.append(None)
            elif isinstance(h.value, (int, float)):
                hucreler.append(["n", h.value])
            else:
                hucreler.append(["s", str(h.value)])
        satirlar.append(hucreler)
    json.dump({"sayfalar": kitap.sheetnames, "genislik": sayfa.max_column if satirlar else 0,
               "satirlar": satirlar}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
