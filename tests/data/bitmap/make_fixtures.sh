#!/bin/sh
# Writes the bitmap fixtures of the reader tests with ImageMagick (Debian package imagemagick)
# and Pillow (python3-pil): one 13 x 7 picture of six colours (a long run, a row without runs,
# short runs, a blank row) as plain 4-bit (ImageMagick's choice for six colours) and 24-bit
# files, as RLE8, with the 12-byte OS/2 header, and as Pillow's 8-bit and 1-bit files.
# Run from this folder: sh make_fixtures.sh
set -e
python3 - <<'PY'
colours = [(255, 255, 255), (0, 0, 0), (200, 30, 30), (30, 200, 30), (30, 30, 200), (250, 200, 0)]
rows = [
    [1 if x < 9 else 0 for x in range(13)],
    [(x * 7 + 3) % 6 for x in range(13)],
    [2 if x % 4 < 2 else 3 for x in range(13)],
    [0] * 13,
    [4 if 3 <= x <= 9 else 0 for x in range(13)],
    [5 if x == 12 else 1 for x in range(13)],
    [(x // 3) % 6 for x in range(13)],
]
with open("picture.ppm", "w") as f:
    f.write("P3\n13 7\n255\n")
    for row in rows:
        f.write(" ".join("%d %d %d" % colours[c] for c in row) + "\n")
PY
convert picture.ppm -type palette -compress none BMP3:plain4.bmp
convert picture.ppm -type truecolor -compress none BMP3:plain24.bmp
convert picture.ppm -type palette -compress RLE BMP3:rle8.bmp
convert picture.ppm -type palette BMP2:os2_4.bmp
convert picture.ppm -type truecolor BMP2:os2_24.bmp
python3 - <<'PY'
from PIL import Image
picture = Image.open("picture.ppm")
picture.convert("P", palette=Image.ADAPTIVE, colors=6).save("pillow8.bmp")
# Dark where red is below 128, as the tracing reads pictures.
picture.getchannel("R").point(lambda v: 255 if v >= 128 else 0).convert("1").save("pillow1.bmp")
PY
rm picture.ppm
