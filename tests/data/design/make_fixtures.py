#!/usr/bin/env python3
"""Writes the design-file fixtures of this folder straight from the record layout, field by
field, little-endian, independently of the program's writer. Run it from anywhere; the files
land beside this script."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MAGIC = b"KERVVELORAND0100"


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def i16(value):
    return struct.pack("<h", value)


def f32(*values):
    return b"".join(struct.pack("<f", v) for v in values)


def matrix(tx=0.0, ty=0.0, tz=0.0, scale=1.0):
    return f32(scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, scale, 0, tx, ty, tz, 1)


def header(tag, state, material=b"", frame=None, mapping_kind=0, mapping=None):
    return (i32(tag, state) + (frame or matrix()) + i32(mapping_kind) + (mapping or matrix()) +
            i32(len(material)) + material)


def points(pts):
    out = i32(len(pts))
    for x, y, z, flag in pts:
        out += f32(x, y, z) + i32(flag)
    return out


def curve(state=0, material=b"GOLD.MTL", pts=None, closed=0, steps=8, cvs_hidden=0,
          free=(0, 1), mapping_kind=0):
    pts = pts or [(0, 0, 0, 0), (1, 0, 0, 1), (1, 1, 0, 0), (0, 1, 0.5, 0)]
    return (header(2, state, material, frame=matrix(1, 2, 3), mapping_kind=mapping_kind,
                   mapping=matrix(0, 0, 7) if mapping_kind else None) + points(pts) +
            i32(*free, closed, steps) + i16(cvs_hidden))


SURFACE_FIELDS = (2, 3, 0, 1, 0, 8, 6, 1, 0, 0, 4, 5, -1)


def surface(state=0, loops=(), flags=0, fields=SURFACE_FIELDS):
    pts = [(u, v, 0.25 * u * v, 0) for u in range(2) for v in range(3)]
    body = header(3, state, b"SILVER.MTL", mapping_kind=1, mapping=matrix(scale=2)) + points(pts)
    # U count, V count, U start free, U end free, U closed, U steps, second U steps,
    # V start free, V end free, V closed, V steps, second V steps, orientation
    body += i32(*fields) + i16(flags)
    for closed, uv in loops:
        body += i32(len(uv), closed) + b"".join(f32(u, v) for u, v in uv)
    return body + i32(-1)


def mesh(state=0):
    pts = [(0, 0, 0, 0), (1, 0, 0, 0), (0, 1, 0, 1), (0, 0, 1, 0)]
    faces = [(0, 2, 1), (0, 1, 3), (0, 3, 2), (1, 2, 3)]
    body = header(4, state) + points(pts) + i32(len(faces)) + i32(*[len(f) for f in faces])
    return body + i32(*[i for f in faces for i in f])


def placement(tx=0.0):
    return matrix(tx, 0, 0)


def block(state=0, axes=(0, 1, 2)):
    outline = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    body = header(5, state, b"GOLD.MTL") + placement(5)
    body += i32(1, *axes, 1, 2) + f32(2.5, 0.25) + i32(len(outline), 8)
    return body + b"".join(f32(*p) for p in outline)


def jewel(state=0, gem=6):
    return header(99, state, b"R_WHITE.MTL") + placement(-1) + i32(gem)


def tline(state=0, axis=1):
    return header(90, state, frame=matrix(0, 4, 0)) + i32(axis)


def light(state=0):
    return header(100, state) + i32(255, 128, 0, 0)


def boolean(state, operation, operands):
    body = header(32, state, b"GOLD.MTL") + placement(2) + i16(operation)
    for operand in operands:
        body += b":" + operand
    return body + b"%"


def design(*records):
    return MAGIC + b"".join(b":" + r for r in records) + b"#"


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


FIXTURES = {
    "empty.orv": design(),
    "curve.orv": design(curve()),
    "surface_no_loops.orv": design(surface()),
    "surface_loops.orv": design(surface(state=3, flags=3,
                                        loops=[(1, [(0.5, 0.5), (3, 0.5), (3, 4)]), (0, [])])),
    "mesh.orv": design(mesh()),
    "block.orv": design(block()),
    "jewel.orv": design(jewel()),
    "tline.orv": design(tline()),
    "light.orv": design(light(state=2)),
    "nested_boolean.orv": design(boolean(1, 4, [
        mesh(state=0),
        boolean(-1, 2, [curve(state=2), jewel(state=0, gem=3)]),
        light(state=-3),
    ])),
}
FIXTURES["every_class.orv"] = design(
    curve(), surface(state=3, flags=1, loops=[(1, [(0.5, 0.5), (3, 0.5), (3, 4)])]), mesh(),
    block(), boolean(1, 4, [mesh(), boolean(0, 3, [curve(), jewel(gem=3)])]), tline(), jewel(),
    light(state=2))

# Every stored field of every class away from the value a new object starts with, so that a
# copy that forgets a field writes different bytes.
FIXTURES["every_field.orv"] = design(
    curve(state=1, closed=1, steps=3, cvs_hidden=1, free=(1, 1), mapping_kind=2),
    surface(state=3, flags=3, fields=(2, 3, 1, 1, 1, 5, 6, 1, 1, 1, 4, 5, -1),
            loops=[(1, [(0.5, 0.5), (3, 0.5), (3, 4)])]),
    mesh(state=2), block(state=1, axes=(1, 2, 0)),
    boolean(1, 4, [tline(), boolean(2, 3, [jewel(gem=3), light(state=1)])]),
    tline(state=3, axis=2), jewel(state=1), light(state=2))

if __name__ == "__main__":
    for name, data in FIXTURES.items():
        write(name, data)
