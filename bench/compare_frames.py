#!/usr/bin/python3
"""Compares the framing of two pictures of the benchmark ring: the yardstick's and Orvane's.

Each picture's background is the colour of its top-left pixel; every pixel that differs from it
by more than a small amount belongs to the ring. The script prints, for both pictures, the ring's
bounding box and where the band's edges cross the picture's middle row and middle column (outer
and inner edge on each side), the differences between the two, and how many pixels only one of
the two pictures covers. With a third name it writes an overlay: red where only the yardstick
shows the ring, green where only Orvane does, yellow where both do.

Usage: compare_frames.py YARDSTICK.png ORVANE.png [OVERLAY.png]   (ImageMagick's convert reads
and writes the files). Exits 1 when the pictures differ in size."""
import subprocess, sys


def read_picture(path):
    data = subprocess.run(["convert", path, "-strip", "-depth", "8", "ppm:-"], check=True,
                          stdout=subprocess.PIPE).stdout
    fields, at = [], 0
    while len(fields) < 4:  # "P6", width, height, maximum, separated by white space
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":  # a comment runs to the end of its line
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def ring_mask(width, height, pixels, tolerance=12):
    back = pixels[0:3]
    mask = bytearray(width * height)
    for k in range(width * height):
        p = pixels[3 * k:3 * k + 3]
        if max(abs(p[0] - back[0]), abs(p[1] - back[1]), abs(p[2] - back[2])) > tolerance:
            mask[k] = 1
    return mask


def edges(line):
    """Positions where a line of mask values changes, as the index of the first pixel after."""
    return [k for k in range(1, len(line)) if line[k] != line[k - 1]]


def framing(width, height, mask):
    rows = [y for y in range(height) if any(mask[y * width:(y + 1) * width])]
    cols = [x for x in range(width) if any(mask[x::width])]
    if not rows:
        return None
    middle_row = mask[(height // 2) * width:(height // 2 + 1) * width]
    middle_col = mask[width // 2::width]
    return {"box (left, top, right, bottom)": [cols[0], rows[0], cols[-1], rows[-1]],
            "middle row edges": edges(middle_row), "middle column edges": edges(middle_col)}


def differences(a, b):
    if len(a) != len(b):
        return "different counts of edges"
    return max((abs(p - q) for p, q in zip(a, b)), default=0)


def write_overlay(path, width, height, yardstick, orvane):
    body = bytearray(3 * width * height)
    for k in range(width * height):
        body[3 * k] = 255 * yardstick[k]
        body[3 * k + 1] = 255 * orvane[k]
    ppm = b"P6\n%d %d\n255\n" % (width, height) + bytes(body)
    subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)


def main(args):
    (wa, ha, pa), (wb, hb, pb) = read_picture(args[0]), read_picture(args[1])
    if (wa, ha) != (wb, hb):
        print(f"the pictures differ in size: {wa}x{ha} and {wb}x{hb}")
        return 1
    ma, mb = ring_mask(wa, ha, pa), ring_mask(wb, hb, pb)
    fa, fb = framing(wa, ha, ma), framing(wb, hb, mb)
    if fa is None or fb is None:
        print("a picture shows nothing but its background")
        return 1
    for key in fa:
        print(f"{key}:\n  yardstick {fa[key]}\n  orvane    {fb[key]}\n"
              f"  largest difference {differences(fa[key], fb[key])} pixels")
    only = sum(1 for k in range(wa * ha) if ma[k] != mb[k])
    both = sum(1 for k in range(wa * ha) if ma[k] and mb[k])
    print(f"pixels covered by one picture only: {only} (covered by both: {both})")
    if len(args) > 2:
        write_overlay(args[2], wa, ha, ma, mb)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
