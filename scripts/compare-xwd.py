#!/usr/bin/env python3
"""Compares two window dumps of xwd (ZPixmap, 24 or 32 bits a pixel) pixel for pixel.

    compare-xwd.py <one.xwd> <two.xwd> [x,y,width,height ...]

The rectangles given are left out. Exits 0 when the sizes and every other pixel are the
same, 1 otherwise, saying how many pixels differ and where the first one is.
"""
import struct
import sys


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, not 24 or 32")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    rows = [data[start + y * bytes_per_line:start + y * bytes_per_line + width * step] for y in range(height)]
    return width, height, step, rows


def main():
    (w1, h1, s1, one), (w2, h2, s2, two) = read(sys.argv[1]), read(sys.argv[2])
    if (w1, h1, s1) != (w2, h2, s2):
        print(f"sizes differ: {w1}x{h1} and {w2}x{h2}")
        return 1
    holes = [tuple(int(v) for v in r.split(",")) for r in sys.argv[3:]]
    differ, first = 0, None
    for y in range(h1):
        if one[y] == two[y]:
            continue
        for x in range(w1):
            if any(hx <= x < hx + hw and hy <= y < hy + hh for hx, hy, hw, hh in holes):
                continue
            # The byte that is no colour (the pad of a 32-bit pixel) does not count.
            a, b = one[y][x * s1:x * s1 + 3], two[y][x * s1:x * s1 + 3]
            if a != b:
                differ += 1
                first = first or (x, y)
    if differ:
        print(f"{differ} pixels differ, the first at {first}")
        return 1
    print(f"the same: {w1}x{h1}, {len(holes)} rectangles left out")
    return 0


sys.exit(main())
