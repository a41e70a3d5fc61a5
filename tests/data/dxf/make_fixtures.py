"""Writes the DXF fixtures of the import tests with ezdxf (python3-ezdxf), the way other
programs write drawings. Run from this folder: python3 make_fixtures.py"""
import ezdxf

CUBE = [(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0),
        (0, 0, 10), (10, 0, 10), (10, 10, 10), (0, 10, 10)]
# Counter-clockwise seen from outside.
QUADS = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]


def cube_drawing(version):
    doc = ezdxf.new(version)
    msp = doc.modelspace()
    # Closed by its flag, the last vertex not repeated.
    msp.add_polyline2d([(0, 0), (10, 0), (10, 10), (0, 10)], close=True)
    # A half circle bulge on the first segment, at elevation 1.5.
    bulged = msp.add_polyline2d([(0, 0, 1), (10, 0, 0), (10, 5, 0)], format="xyb")
    bulged.dxf.elevation = (0, 0, 1.5)
    # Seen from below: x runs the other way.
    msp.add_arc((4, 0), 1, 0, 180, dxfattribs={"extrusion": (0, 0, -1)})
    polyface = msp.add_polyface()
    polyface.append_faces([[CUBE[i] for i in quad] for quad in QUADS])
    polyface.optimize()
    for a, b, c, d in QUADS:
        msp.add_3dface([CUBE[a], CUBE[b], CUBE[c], CUBE[c]], dxfattribs={"layer": "faces"})
        msp.add_3dface([CUBE[a], CUBE[c], CUBE[d], CUBE[d]], dxfattribs={"layer": "faces"})
    if version != "R12":
        msp.add_lwpolyline([(0, 0, 0, 0, 0), (10, 0, 0, 0, 0), (10, 10, 0, 0, 1), (0, 10, 0, 0, 0)],
                           format="xyseb", close=True, dxfattribs={"elevation": 2})
        msp.add_spline([(0, 0), (1, 1), (2, 0), (3, 1)])
    msp.add_text("ring")
    block = doc.blocks.new("MARK")
    block.add_line((0, 0), (1, 1))
    msp.add_blockref("MARK", (5, 5))
    doc.saveas(f"ezdxf_{version.lower()}.dxf")


cube_drawing("R12")
cube_drawing("R2000")
