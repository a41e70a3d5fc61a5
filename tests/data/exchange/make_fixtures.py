#!/usr/bin/env python3
"""Writes the small exchange fixtures beside this script, field by field.

square.bmp   8 x 4 pixels, white with one black 2 x 2 square at x 2..3, rows 1..2
broken.bmp   a bitmap header that claims 4 x 4 pixels and holds six bytes of them
drawing.dxf  one LINE from (1, 2, 0) to (4, 6, 0) and one CIRCLE of radius 2.707107 at (1, 0, 0)
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def bitmap(width, height, pixels, claimed=None):
    claimed_w, claimed_h = claimed or (width, height)
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, claimed_w, claimed_h, 1, 24, 0, len(pixels),
                       1000, 1000, 0, 0)
    return header + info + pixels


def square():
    width, height = 8, 4
    row_bytes = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            dark = 2 <= x <= 3 and 1 <= y <= 2
            row += b"\x00\x00\x00" if dark else b"\xff\xff\xff"
        row += b"\x00" * (row_bytes - len(row))
        rows.append(bytes(row))
    return bitmap(width, height, b"".join(rows))


def drawing():
    groups = ["0", "SECTION", "2", "ENTITIES",
              "0", "LINE", "8", "0", "10", "1.0", "20", "2.0", "30", "0.0",
              "11", "4.0", "21", "6.0", "31", "0.0",
              "0", "CIRCLE", "8", "0", "10", "1.0", "20", "0.0", "30", "0.0", "40", "2.707107",
              "0", "ENDSEC", "0", "EOF"]
    return ("\r\n".join(groups) + "\r\n").encode("ascii")


def main():
    files = {
        "square.bmp": square(),
        "broken.bmp": bitmap(2, 1, b"\x00" * 6, claimed=(4, 4)),
        "drawing.dxf": drawing(),
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
