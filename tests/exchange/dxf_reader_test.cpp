// DXF import of what this program and other programs write: lines, circles, arcs, polylines
// with bulges, elevation and extrusion, polyface and 3DFACE meshes, and damaged or hostile
// input, which appends nothing and says why.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"
#include "interaction/program.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"
#include "support/closed_mesh_checks.h"

namespace orvane {
namespace {

// Groups written as "code value code value ...", one per line pair as DXF has them.
std::string Dxf(const std::string& groups) {
    std::istringstream in(groups);
    std::string token, text;
    while (in >> token)
        text += token + "\n";
    return text;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    // Some cases repeat a text more than two million times. Reserving the final size first spares
    // the string from growing step by step.
    all.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// The pointers stay owned by the list and are good only as long as it lives. Their order is the
// order of the list, which the tests compare index by index.
std::vector<const CModelObject*> Objects(const CObjectList& list) {
    std::vector<const CModelObject*> objects;
    for (const CModelObject* o = list.First(); o != nullptr; o = o->m_next)
        objects.push_back(o);
    return objects;
}

std::vector<const CCurve*> Curves(const CObjectList& list) {
    std::vector<const CCurve*> curves;
    for (const CModelObject* o : Objects(list)) {
        EXPECT_EQ(o->TypeTag(), kTypeCurve);
        curves.push_back(static_cast<const CCurve*>(o));
    }
    return curves;
}

float Distance(Vec3f a, Vec3f b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// The length of a curve drawn as its control polygon, the closing side included.
double PolygonLength(const CCurve& curve) {
    const std::vector<Vec3f>& p = curve.m_points;
    double length = 0;
    // Written as i + 1 < size because size - 1 would wrap around for a curve without points.
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        length += Distance(p[i], p[i + 1]);
    // A closed curve does not repeat its first point, so the last side has to be added here. The
    // 10 x 10 square has four points and three stored sides, and reaches 40 only with this one.
    if (curve.m_closed && p.size() > 1)
        length += Distance(p.back(), p.front());
    return length;
}

// The volume a closed mesh encloses, by the divergence theorem over its faces' fans.
double MeshVolume(const CPolyMesh& mesh) {
    double volume = 0;
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const std::vector<std::int32_t> face = testing::FaceAt(mesh, f);
        const Vec3f o = mesh.m_points[static_cast<std::size_t>(face[0])];
        // A face of n corners gives n - 2 triangles around its first corner, and each one spans a
        // signed tetrahedron with the origin. In the cube, the triangle (10,0,0), (10,10,0),
        // (10,10,10) gives 1000 / 6. The three faces through the origin give 0 and the six
        // triangles of the other three add up to 1000. A mesh turned inside out would give -1000.
        for (std::size_t i = 1; i + 1 < face.size(); ++i) {
            const Vec3f p = mesh.m_points[static_cast<std::size_t>(face[i])];
            const Vec3f q = mesh.m_points[static_cast<std::size_t>(face[i + 1])];
            volume += Dot(o, Cross(p, q)) / 6.0;
        }
    }
    return volume;
}

// What an imported object should be: a curve (closed or open, its polygon length) or a mesh
// (its faces and enclosed volume), and the box around its points.
struct Expected {
    ObjectType type;
    bool closed;      // curves
    // For arcs this is the exact arc length, while the imported polygon is a little shorter. A
    // half circle of radius 5 is 15.708 long and its polygon falls short by about 0.005, within
    // the tolerance of 0.01. In the table of drawings 0.0 also marks the open tube, which skips
    // these checks.
    double size;      // curves: polygon length; meshes: enclosed volume
    int count;        // curves: control points (-1: any); meshes: faces
    Vec3f low, high;  // bounding box of the points
};

// The fatal assertions come first because the casts below rely on a non-null object of the stated
// type. They end only this function, so a caller goes on with its next object.
void ExpectShape(const CModelObject* object, const Expected& e) {
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->TypeTag(), e.type);
    // Curves and meshes share this base, so the box is measured the same way for both. The object
    // must have at least one point, since the first one starts the box.
    const auto& set = static_cast<const CPointSetObject&>(*object);
    Vec3f low = set.m_points.front(), high = low;
    for (const Vec3f p : set.m_points) {
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], p[a]);
            high[a] = std::max(high[a], p[a]);
        }
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(low[a], e.low[a], 1e-4) << "axis " << a;
        EXPECT_NEAR(high[a], e.high[a], 1e-4) << "axis " << a;
    }
    EXPECT_EQ(set.m_cvsHidden, 1);
    if (e.type == kTypeCurve) {
        const auto& curve = static_cast<const CCurve&>(*object);
        EXPECT_EQ(curve.m_closed, e.closed ? 1 : 0);
        // Arcs are polygons of 5 degree spans, 0.03 % shorter than the arc.
        EXPECT_NEAR(PolygonLength(curve), e.size, 0.01);
        if (e.count >= 0) {
            EXPECT_EQ(curve.PointCount(), e.count);
        }
    } else {
        const auto& mesh = static_cast<const CPolyMesh&>(*object);
        EXPECT_EQ(mesh.FaceCount(), e.count);
        // The volume is signed, so this also fails when the faces wind the wrong way.
        EXPECT_NEAR(MeshVolume(mesh), e.size, 1e-3);
        EXPECT_TRUE(testing::IsClosedOutwardMesh(mesh));
    }
}

// The 10 x 10 x 10 cube: vertices 1 to 8, faces counter-clockwise from outside.
constexpr const char* kCubeVertices[8] = {"0 0 0",  "10 0 0",  "10 10 0",  "0 10 0",
                                          "0 0 10", "10 0 10", "10 10 10", "0 10 10"};
// Corner numbers start at 1, as polyface records count them. That leaves the sign free to mark a
// hidden edge, which a corner numbered 0 could not carry. Code that indexes an array with them
// subtracts 1 first.
constexpr int kCubeQuads[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                  {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};

// The index becomes the second digit of the group codes: index 2 with "10 0 10" gives " 12 10 22 0
// 32 10". Index 0 gives the codes 10, 20 and 30 of a plain point. The leading space lets the
// result be appended to other groups directly.
std::string Point(int index, const char* xyz) {
    std::istringstream in(xyz);
    std::string x, y, z;
    in >> x >> y >> z;
    const std::string i = std::to_string(index);
    return " 1" + i + " " + x + " 2" + i + " " + y + " 3" + i + " " + z;
}

std::string PolyfaceCube() {
    // Flag 64 in group 70 makes the POLYLINE a polyface mesh, and groups 71 and 72 announce its 8
    // points and 6 faces.
    std::string groups = "0 POLYLINE 66 1 70 64 71 8 72 6";
    for (const char* v : kCubeVertices)
        groups += " 0 VERTEX 70 192" + Point(0, v);
    for (const auto& q : kCubeQuads) {
        // Flag 128 without 64 makes this vertex a face record, while 192 above is both flags and
        // marks a point. Its coordinates are placeholders: if they were read as a point, the mesh
        // would gain corners at the origin.
        groups += " 0 VERTEX 70 128 10 0 20 0 30 0";
        // The corners go into groups 71 to 74. The first quad {1, 4, 3, 2} is written as 71 1 72
        // -4 73 3 74 2, and the cube closes only if -4 is read as corner 4.
        for (int k = 0; k < 4; ++k)  // a hidden edge is a negative number
            groups += " 7" + std::to_string(k + 1) + " " + std::to_string(k == 1 ? -q[k] : q[k]);
    }
    return Dxf(groups + " 0 SEQEND");
}

// Each quad as two triangles whose fourth corner repeats the third.
std::string FaceCube() {
    std::string groups;
    for (const auto& q : kCubeQuads) {
        // Both triangles lie on the diagonal from the first to the third corner and keep the
        // winding of the quad: {1, 4, 3, 2} gives {1, 4, 3} and {1, 3, 2}. Six quads make the 12
        // faces that the tests expect.
        const int triangles[2][3] = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
        for (const auto& t : triangles) {
            groups += " 0 3DFACE 8 cube";
            // k picks the group codes and min(k, 2) the corner, so the points go out as 0, 1, 2,
            // 2. Each face carries its own coordinates and shares no numbering with its
            // neighbours, yet the 12 entities must come back as one closed mesh.
            for (int k = 0; k < 4; ++k)
                groups += Point(k, kCubeVertices[t[std::min(k, 2)] - 1]);
        }
    }
    return Dxf(groups);
}

TEST(DxfReader, DrawingsAsOtherProgramsWriteThem) {
    // A bulge is the tangent of a quarter of the arc's angle, positive for counter-clockwise.
    // Bulge 1 from (0,0) to (10,0) is a half circle of radius 5 that dips to y = -5: 36 spans of 5
    // degrees give 37 points, and the last vertex makes 38. Bulge -0.41421356 is the tangent of
    // -22.5 degrees, so a clockwise quarter circle of 18 spans and 19 points, with radius 10 and
    // length 5 pi.
    const struct {
        const char* name;
        // Group 30 of the POLYLINE lifts a 2D polyline, so the vertices with z 0 land at 1.5. With
        // flag 8 it is a 3D polyline: the 7 in the header is ignored and the vertices keep 1 and
        // 4.
        std::string text;
        // The boxes follow from the arbitrary axis rule. Extrusion (0,0,-1) gives the x axis
        // (-1,0,0) and keeps y, so the circle's centre (4,0,2) moves to (-4,0,-2). Extrusion
        // (1,0,0) gives x along world y and y along world z, so the local point (10,5) at
        // elevation 2 becomes (2,10,5). The circle's size is the perimeter of its octagon of
        // control points at radius 3, not the circumference.
        Expected expected;
    } cases[] = {
        {"closed flag without a repeated vertex",
         Dxf("0 POLYLINE 70 1 0 VERTEX 10 0 20 0 0 VERTEX 10 10 20 0 0 VERTEX 10 10 20 10"
             " 0 VERTEX 10 0 20 10 0 SEQEND"),
         {kTypeCurve, true, 40.0, 4, {0, 0, 0}, {10, 10, 0}}},
        {"half circle bulge",
         Dxf("0 POLYLINE 0 VERTEX 10 0 20 0 42 1 0 VERTEX 10 10 20 0 0 VERTEX 10 10 20 5"
             " 0 SEQEND"),
         {kTypeCurve, false, 5.0 + 5.0 * M_PI, 38, {0, -5, 0}, {10, 5, 0}}},
        {"clockwise bulge of a quarter circle",
         Dxf("0 POLYLINE 0 VERTEX 10 0 20 0 42 -0.41421356 0 VERTEX 10 10 20 10 0 SEQEND"),
         {kTypeCurve, false, 5.0 * M_PI, 19, {0, 0, 0}, {10, 10, 0}}},
        {"elevation of a 2D polyline",
         Dxf("0 POLYLINE 10 0 20 0 30 1.5 0 VERTEX 10 0 20 0 30 0 0 VERTEX 10 3 20 4 30 0"
             " 0 SEQEND"),
         {kTypeCurve, false, 5.0, 2, {0, 0, 1.5}, {3, 4, 1.5}}},
        {"arc seen from below (extrusion 0, 0, -1)",
         Dxf("0 ARC 10 4 20 0 30 0 40 1 210 0 220 0 230 -1 50 0 51 180"),
         {kTypeCurve, false, M_PI, 37, {-5, 0, 0}, {-3, 1, 0}}},
        {"circle seen from below, its centre through the OCS",
         Dxf("0 CIRCLE 10 4 20 0 30 2 40 2.707107 210 0 220 0 230 -1"),
         {kTypeCurve, true, 8 * 6 * std::sin(M_PI / 8), 8, {-7, -3, -2}, {-1, 3, -2}}},
        {"polyline in a tilted OCS by the arbitrary axis rule",
         Dxf("0 POLYLINE 30 2 210 1 220 0 230 0 0 VERTEX 10 0 20 0 0 VERTEX 10 10 20 0"
             " 0 VERTEX 10 10 20 5 0 SEQEND"),
         {kTypeCurve, false, 15.0, 3, {2, 0, 0}, {2, 10, 5}}},
        {"3D polyline keeps its vertices' z",
         Dxf("0 POLYLINE 70 8 30 7 0 VERTEX 70 32 10 0 20 0 30 1 0 VERTEX 70 32 10 0 20 0 30 4"
             " 0 SEQEND"),
         {kTypeCurve, false, 3.0, 2, {0, 0, 1}, {0, 0, 4}}},
        {"LWPOLYLINE closed, with a bulge and elevation",
         Dxf("0 LWPOLYLINE 90 4 70 1 38 2 10 0 20 0 10 10 20 0 10 10 20 10 42 1 10 0 20 10"),
         {kTypeCurve, true, 30.0 + 5.0 * M_PI, -1, {0, 0, 2}, {10, 15, 2}}},
        {"polyface cube",
         PolyfaceCube(),
         {kTypePolyMesh, false, 1000.0, 6, {0, 0, 0}, {10, 10, 10}}},
        {"3DFACE cube", FaceCube(), {kTypePolyMesh, false, 1000.0, 12, {0, 0, 0}, {10, 10, 10}}},
        {"polygon mesh closed in N",
         Dxf("0 POLYLINE 70 48 71 2 72 4 0 VERTEX 70 64 10 0 20 0 30 0"
             " 0 VERTEX 70 64 10 1 20 0 30 0 0 VERTEX 70 64 10 1 20 1 30 0"
             " 0 VERTEX 70 64 10 0 20 1 30 0 0 VERTEX 70 64 10 0 20 0 30 1"
             " 0 VERTEX 70 64 10 1 20 0 30 1 0 VERTEX 70 64 10 1 20 1 30 1"
             " 0 VERTEX 70 64 10 0 20 1 30 1 0 SEQEND"),
         {kTypePolyMesh, false, 0.0, 4, {0, 0, 0}, {1, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CObjectList list;
        const ImportResult result = ImportDxfText(c.text, list);
        // Both texts must be empty, so a case cannot pass by leaving out part of its drawing and
        // importing the rest.
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.notImported, "");
        ASSERT_EQ(result.appended, 1);
        // The tube has no end faces, so the check for a closed mesh in ExpectShape would fail on
        // it.
        if (c.expected.size == 0.0) {  // the open tube: four side faces and no volume check
            const auto& mesh = static_cast<const CPolyMesh&>(*list.First());
            EXPECT_EQ(mesh.FaceCount(), 4);
            EXPECT_EQ(mesh.PointCount(), 8);
            // Flags 16 and 32 make a polygon mesh closed in N, here 2 rows of 4 points: 0 to 3 and
            // 4 to 7. The last face shows the closing, because it runs from column 3 back to
            // column 0 and not on to a column 4.
            EXPECT_EQ(testing::FaceAt(mesh, 3), (std::vector<std::int32_t>{3, 0, 4, 7}));
            continue;
        }
        ExpectShape(list.First(), c.expected);
    }
}

TEST(DxfReader, WhatIsNotImportedIsCountedAndNamed) {
    // Only the ENTITIES section counts: the LINE in the block and the DICTIONARY in OBJECTS are
    // neither imported nor tallied. The six entities are one SPLINE, two TEXT, one HATCH, a CIRCLE
    // whose centre is not a number and an LWPOLYLINE that announces 1000000000 vertices but holds
    // two. The larger tally comes first in the message, and equal ones follow in alphabetical
    // order.
    const std::string text =
        Dxf("0 SECTION 2 HEADER 9 $ACADVER 1 AC1015 0 ENDSEC"
            " 0 SECTION 2 BLOCKS 0 BLOCK 2 MARK 0 LINE 10 0 11 1 0 ENDBLK 0 ENDSEC"
            " 0 SECTION 2 ENTITIES 0 SPLINE 70 8 0 TEXT 1 a 0 HATCH 0 TEXT 1 b 0 LINE 11 1"
            " 0 CIRCLE 10 nan 40 1 0 LWPOLYLINE 90 1000000000 10 0 20 0 10 1 20 1"
            " 0 ENDSEC 0 SECTION 2 OBJECTS 0 DICTIONARY 0 ENDSEC 0 EOF");
    CObjectList list;
    const ImportResult result = ImportDxfText(text, list);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.appended, 1);  // the LINE of the drawing, not the one of the block
    EXPECT_EQ(result.notImported,
              "6 entities of 5 kinds were not imported: TEXT, CIRCLE (damaged), HATCH, "
              "LWPOLYLINE (damaged), SPLINE");

    // These pin the singular and plural wording. A VERTEX or SEQEND outside a POLYLINE is tallied
    // as an entity of its own. The last mesh has three points, so its faces with corner 9 and
    // corner 0 are dropped, while its good face keeps the mesh from being reported as damaged.
    const struct {
        std::string text;
        const char* notImported;
    } one[] = {
        {Dxf("0 POINT 10 1"), "1 entity was not imported: POINT"},
        {Dxf("0 INSERT 0 INSERT"), "2 entities of 1 kind were not imported: INSERT"},
        {Dxf("0 VERTEX 10 1 0 SEQEND"), "2 entities of 2 kinds were not imported: SEQEND, VERTEX"},
        {Dxf("0 POLYLINE 70 64 0 VERTEX 70 192 10 0 0 VERTEX 70 192 10 1 0 VERTEX 70 192 20 1"
             " 0 VERTEX 70 128 71 1 72 2 73 3 0 VERTEX 70 128 71 1 72 2 73 9"
             " 0 VERTEX 70 128 71 0 72 2 73 3 0 SEQEND"),
         "2 mesh faces were left out: their corners are not points of their mesh"},
    };
    for (const auto& c : one) {
        CObjectList again;
        EXPECT_EQ(ImportDxfText(c.text, again).notImported, c.notImported) << c.text;
    }

    // Made-up names are tallied one by one up to 256 kinds, the rest together; eight are named.
    std::string madeUp;
    // Numbers from 1000 up all have four digits, so alphabetical order is also numeric order. The
    // first 256 kinds are tallied by name and the other 44 entities share the tally "...", which
    // makes 257 kinds. With 44 entries it is the largest and comes first, seven names fill the
    // eight places, and the closing "..." stands for the kinds not named.
    for (int i = 0; i < 300; ++i)
        madeUp += "0\nKIND" + std::to_string(1000 + i) + "\n";
    CObjectList again;
    EXPECT_EQ(ImportDxfText(madeUp, again).notImported,
              "300 entities of 257 kinds were not imported: ..., KIND1000, KIND1001, KIND1002, "
              "KIND1003, KIND1004, KIND1005, KIND1006, ...");
}

// Group 67 = 1 puts an entity on a sheet layout, not in the model: it is left out and
// counted, a POLYLINE with its vertices as one entity; 67 = 0 is model space as without it.
TEST(DxfReader, PaperSpaceEntitiesAreLeftOutAndCounted) {
    // The sectioned case sets flag 67 on the POLYLINE, its vertices and its SEQEND, and they must
    // still make one entry in the tally. A SPLINE is not importable in any case, but here it is
    // reported by its place on the sheet.
    const struct {
        std::string text;
        int appended;
        const char* notImported;
    } cases[] = {
        {Dxf("0 LINE 67 1 10 0 11 1 0 LINE 67 0 10 0 11 2 0 LINE 10 0 11 3"), 2,
         "1 entity was not imported: LINE (in paper space)"},
        {Dxf("0 SECTION 2 ENTITIES 0 CIRCLE 67 1 40 1 0 ARC 67 1 40 1 51 90"
             " 0 POLYLINE 67 1 0 VERTEX 67 1 10 0 0 VERTEX 67 1 10 1 0 SEQEND 67 1"
             " 0 LWPOLYLINE 90 2 10 0 20 0 10 3 20 0 0 SPLINE 67 1 0 ENDSEC 0 EOF"),
         1,
         "4 entities of 4 kinds were not imported: ARC (in paper space), CIRCLE (in paper "
         "space), POLYLINE (in paper space), SPLINE (in paper space)"},
        {Dxf("0 3DFACE 67 1 10 0 11 1 12 1 22 1 13 0 23 1 0 3DFACE 67 1 10 0 11 1 12 1 22 1"), 0,
         "2 entities of 1 kind were not imported: 3DFACE (in paper space)"},
    };
    for (const auto& c : cases) {
        CObjectList list;
        const ImportResult result = ImportDxfText(c.text, list);
        EXPECT_EQ(result.appended, c.appended) << c.text;
        EXPECT_EQ(result.notImported, c.notImported) << c.text;
        // The sheet's shapes are kept small on purpose: its LINE and its polyline are 1 long and
        // its quarter arc has a chord of about 1.41. One that slipped into the model would fail
        // the bound of 2.
        for (const CCurve* curve : Curves(list))  // only the model-space line lengths 2 and 3
            EXPECT_GE(Distance(curve->m_points.front(), curve->m_points.back()), 2.0f);
    }
}

std::string Fixture(const std::string& name) {
    // Binary mode keeps the line ends as they are in the file. A fixture that cannot be opened
    // gives an empty string, which the caller checks first, because empty text imports without an
    // error and would hide the cause.
    std::ifstream in(std::string(ORVANE_TEST_DATA_DIR) + "/dxf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DxfReader, FilesWrittenByEzdxfImportTheirCurvesAndCubes) {
    // tests/data/dxf/make_fixtures.py wrote these: version R12 without and R2000 with the
    // LWPOLYLINE and the SPLINE; a block with a LINE inserted once; a TEXT.
    const Expected square{kTypeCurve, true, 40.0, 4, {0, 0, 0}, {10, 10, 0}};
    // The half circle bulge from the table above, lifted to an elevation of 1.5.
    const Expected bulged{kTypeCurve, false, 5.0 + 5.0 * M_PI, 38, {0, -5, 1.5}, {10, 5, 1.5}};
    const Expected arc{kTypeCurve, false, M_PI, 37, {-5, 0, 0}, {-3, 1, 0}};
    const Expected cube{kTypePolyMesh, false, 1000.0, 6, {0, 0, 0}, {10, 10, 10}};
    // The same solid as the cube, but its faces come back as triangles, so there are 12 of them
    // and not 6.
    const Expected faces{kTypePolyMesh, false, 1000.0, 12, {0, 0, 0}, {10, 10, 10}};
    // The count is left open with -1, so the length and the box alone pin this curve.
    const Expected lw{kTypeCurve, true, 30.0 + 5.0 * M_PI, -1, {0, 0, 2}, {10, 15, 2}};
    const struct {
        const char* file;
        // Listed in file order, since the check below pairs them with the imported objects by
        // index. The R2000 file adds only the LWPOLYLINE at the end, and its SPLINE shows up in
        // the message.
        std::vector<Expected> objects;
        const char* notImported;
    } files[] = {
        {"ezdxf_r12.dxf",
         {square, bulged, arc, cube, faces},
         "2 entities of 2 kinds were not imported: INSERT, TEXT"},
        {"ezdxf_r2000.dxf",
         {square, bulged, arc, cube, faces, lw},
         "3 entities of 3 kinds were not imported: INSERT, SPLINE, TEXT"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const std::string text = Fixture(f.file);
        ASSERT_FALSE(text.empty());
        CObjectList list;
        const ImportResult result = ImportDxfText(text, list);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.notImported, f.notImported);
        const std::vector<const CModelObject*> objects = Objects(list);
        // Fatal, because the loop below indexes both vectors with the same number.
        ASSERT_EQ(objects.size(), f.objects.size());
        EXPECT_EQ(result.appended, static_cast<int>(objects.size()));
        for (std::size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectShape(objects[i], f.objects[i]);
        }
    }
}

TEST(DxfReader, OwnPolyfaceAndFaceExportsReadBackAsTheSameSolid) {
    CProgram program;  // the writers take placed jewels' shapes from its gem library
    auto mesh = std::make_unique<CPolyMesh>();
    std::vector<Vec3f> points;
    for (const char* v : kCubeVertices) {
        std::istringstream in(v);
        Vec3f p;
        in >> p.x >> p.y >> p.z;
        points.push_back(p);
    }
    mesh->SetPoints(points);
    for (const auto& q : kCubeQuads) {
        mesh->m_faceSizes.push_back(4);
        // The table counts corners from 1, while the indices of a mesh count from 0.
        for (const int i : q)
            mesh->m_faceIndices.push_back(i - 1);
    }
    testing::CTempFolder folder;
    const std::string meshes = folder.Path() + "meshes.dxf";
    const std::string faces = folder.Path() + "faces.dxf";
    ASSERT_TRUE(ExportDxfMeshes(mesh.get(), meshes, CGemLibrary()).written);
    ASSERT_TRUE(ExportDxfFaces(mesh.get(), faces, CGemLibrary()).written);
    // Each path is imported into a fresh list and must give the same solid. Both exports come back
    // with 12 triangles for the 6 quads, unlike the hand-written polyface, whose quads stay whole.
    for (const std::string& path : {meshes, faces}) {
        SCOPED_TRACE(path);
        CObjectList list;
        const ImportResult result = ImportDxf(path, list);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.notImported, "");
        ASSERT_EQ(result.appended, 1);
        ExpectShape(list.First(), {kTypePolyMesh, false, 1000.0, 12, {0, 0, 0}, {10, 10, 10}});
    }
}

TEST(DxfReader, LinesCirclesAndArcs) {
    // CR LF ends, a header section, a trailing space after a code, an unknown entity.
    const std::string text =
        "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1009\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
        "0\r\nLINE\r\n8\r\n0\r\n10\r\n1\r\n20\r\n2\r\n30\r\n3\r\n11\r\n4\r\n21 \r\n5\r\n"
        "0\r\nCIRCLE\r\n10\r\n1\r\n20\r\n1\r\n30\r\n2\r\n40\r\n2.707107\r\n"
        "0\r\nTEXT\r\n1\r\nhello\r\n"
        "0\r\nARC\r\n10\r\n0\r\n20\r\n0\r\n40\r\n1\r\n50\r\n0\r\n51\r\n90\r\n"
        "0\r\nARC\r\n40\r\n1\r\n50\r\n350\r\n51\r\n10\r\n"
        "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    CObjectList list;
    const ImportResult result = ImportDxfText(text, list);
    // The LINE, the CIRCLE and both arcs. The TEXT between them is tallied and does not stop the
    // reading.
    EXPECT_EQ(result.appended, 4);
    EXPECT_EQ(result.notImported, "1 entity was not imported: TEXT");
    const std::vector<const CCurve*> c = Curves(list);
    ASSERT_EQ(c.size(), 4u);

    ASSERT_EQ(c[0]->m_points.size(), 2u);
    EXPECT_EQ(c[0]->m_points[0], (Vec3f{1, 2, 3}));
    EXPECT_EQ(c[0]->m_points[1], (Vec3f{4, 5, 0}));  // a missing 31 is 0
    EXPECT_EQ(c[0]->m_cvsHidden, 1);
    EXPECT_EQ(c[0]->m_closed, 0);

    // The eight control points lie at distance 3 from the centre, outside the circle's radius of
    // 2.707107. Distances to them therefore measure the control polygon and not the drawn circle.
    ASSERT_EQ(c[1]->m_points.size(), 8u);
    EXPECT_EQ(c[1]->m_closed, 1);
    for (const Vec3f p : c[1]->m_points) {
        EXPECT_NEAR(Distance(p, {1, 1, 2}), 3.0f, 1e-4f);
        EXPECT_EQ(p.z, 2.0f);
    }

    ASSERT_EQ(c[2]->m_points.size(), 19u);  // 18 spans of 5 degrees
    EXPECT_EQ(c[2]->m_steps, 0);
    EXPECT_NEAR(c[2]->m_points.back().x, 0.0f, 1e-6f);
    EXPECT_NEAR(c[2]->m_points.back().y, 1.0f, 1e-6f);

    // 350 to 10 degrees crosses 0: a 20 degree arc of 4 spans.
    ASSERT_EQ(c[3]->m_points.size(), 5u);
    // The five points lie at 350, 355, 0, 5 and 10 degrees, so the middle one is at (1, 0). An arc
    // taken the other way round would put its middle point near (-1, 0).
    EXPECT_NEAR(c[3]->m_points[2].x, 1.0f, 1e-6f);
    EXPECT_NEAR(c[3]->m_points[2].y, 0.0f, 1e-6f);
}

TEST(DxfReader, PolylinesCloseOnARepeatedFirstPointAndKeepMissingCoordinates) {
    const std::string text =
        "0\nPOLYLINE\n66\n1\n"
        "0\nVERTEX\n10\n0\n20\n0\n30\n1\n"
        "0\nVERTEX\n10\n2\n"                // y and z stay 0 and 1
        "0\nVERTEX\n10\n2\n20\n0\n30\n1\n"  // the same point again is left out
        "0\nVERTEX\n20\n2\n"
        "0\nVERTEX\n10\n0\n20\n0\n"
        "0\nSEQEND\n"
        "0\nPOLYLINE\n0\nVERTEX\n10\n1\n0\nVERTEX\n10\n3\n0\nVERTEX\n10\n1\n"
        "0\nLINE\n11\n1\n"  // ends the second polyline without SEQEND
        "0\nPOLYLINE\n0\nVERTEX\n10\n1\n0\nVERTEX\n10\n1\n"  // two equal ends: one point
        "0\nEOF\n";
    CObjectList list;
    EXPECT_EQ(ImportDxfText(text, list).appended, 4);
    const std::vector<const CCurve*> c = Curves(list);
    ASSERT_EQ(c.size(), 4u);
    // Each missing coordinate comes from the vertex before it. The second vertex becomes (2,0,1),
    // the next equals it and is dropped, and the fourth becomes (2,2,1). The last gives no z and
    // takes 1, which makes it equal to the first, so it closes the curve and is not stored.
    EXPECT_EQ(c[0]->m_points, (std::vector<Vec3f>{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}}));
    EXPECT_EQ(c[0]->m_closed, 1);
    EXPECT_EQ(c[0]->m_steps, 0);
    EXPECT_EQ(c[1]->m_points.size(), 2u);  // {1}, {3}; the last equals the first
    EXPECT_EQ(c[1]->m_closed, 1);
    EXPECT_EQ(c[2]->m_points.size(), 2u);  // the LINE
    // The second vertex repeats the first and is dropped. A single remaining point must not count
    // as a closed curve, although its ends are equal.
    EXPECT_EQ(c[3]->m_points.size(), 1u);
    EXPECT_EQ(c[3]->m_closed, 0);
}

TEST(DxfReader, DamagedAndHostileInputNeverHalfImports) {
    // Two outcomes are kept apart. A fault in the file as a whole sets the error and appends
    // nothing, even when good entities came before it. A fault inside one entity leaves the error
    // empty and drops only that entity, named as damaged. Text that merely breaks off is neither,
    // and what was read so far is imported.
    const struct {
        const char* name;
        // The binary cases pass their length, 26 and 6, because a string built from the literal
        // alone would end at its first zero byte.
        std::string text;
        // The limits are passed by as little as is practical. One group or vertex more than 1 <<
        // 21 is too many records, and the line named is 2 for the header plus 2 for each record. A
        // bulge of 1e3 turns almost a full circle, 72 spans, so 120000 vertices make about 8.64
        // million points, over the limit of 8388608 but far below the record limit.
        int objects;
        std::string error;  // empty: the file is read
        // The mesh with the counts 65536 and 65536 would need 2 to the power of 32 vertices, a
        // product that does not fit a 32-bit int. It must still be found to disagree with its
        // single vertex.
        const char* notImported;
    } cases[] = {
        {"empty", "", 0, "", ""},
        {"truncated inside a line", "0\nLINE\n10\n1", 1, "", ""},
        {"truncated after a code", "0\nLINE\n10\n1\n20\n", 1, "", ""},
        {"polyline cut off before SEQEND", "0\nPOLYLINE\n0\nVERTEX\n10\n1\n0\nVERTEX\n20\n1\n", 1,
         "", ""},
        {"code not a number after good entities", "0\nLINE\n10\n1\n0\nLINE\nabc\n1\n0\nLINE\n", 0,
         "The DXF file is damaged: line 7 should hold a group code!", ""},
        {"huge code", "99999999999999999999\nLINE\n", 0,
         "The DXF file is damaged: line 1 should hold a group code!", ""},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0\0\x01", 26), 0,
         "This is a binary DXF file: only DXF text files can be imported!", ""},
        {"binary bytes", std::string("\0\xff\x80\n\n\x01", 6), 0,
         "The DXF file is damaged: line 1 should hold a group code!", ""},
        {"a megabyte-long line", "0\nLINE\n10\n1\n1\n" + std::string(1 << 20, 'x') + "\n0\nEOF\n",
         0, "The DXF file is damaged: line 6 is longer than 65536 characters!", ""},
        {"absurd arc angles", "0\nARC\n40\n1\n50\n-1e300\n51\n1e300\n0\nEOF\n", 1, "", ""},
        {"equal arc angles", "0\nARC\n40\n1\n50\n30\n51\n30\n0\nEOF\n", 1, "", ""},
        {"nan and inf", "0\nCIRCLE\n10\nnan\n40\ninf\n0\nEOF\n", 0, "",
         "1 entity was not imported: CIRCLE (damaged)"},
        {"beyond float range", "0\nLINE\n10\n1e300\n0\nEOF\n", 0, "",
         "1 entity was not imported: LINE (damaged)"},
        {"a number with trailing text", "0\nLINE\n10\n1.5mm\n0\nEOF\n", 0, "",
         "1 entity was not imported: LINE (damaged)"},
        {"a bulge whose arc leaves float range",
         "0\nPOLYLINE\n0\nVERTEX\n42\n1e308\n0\nVERTEX\n10\n1\n0\nSEQEND\n", 0, "",
         "1 entity was not imported: POLYLINE (damaged)"},
        {"a polyface with absurd counts and no faces",
         "0\nPOLYLINE\n70\n64\n71\n2000000000\n72\n-5\n0\nVERTEX\n70\n192\n0\nSEQEND\n", 0, "",
         "1 entity was not imported: POLYLINE (damaged)"},
        {"a polygon mesh whose counts disagree with its vertices",
         "0\nPOLYLINE\n70\n16\n71\n65536\n72\n65536\n0\nVERTEX\n70\n64\n0\nSEQEND\n", 0, "",
         "1 entity was not imported: POLYLINE (damaged)"},
        {"an entity of too many groups", "0\nTEXT\n" + Repeated("1\na\n", (1 << 21) + 1), 0,
         "The DXF file is too large: an entity at line " + std::to_string(2 + 2 * ((1 << 21) + 1)) +
             " holds more than 2097152 records!",
         ""},
        {"a polyline of too many vertices",
         "0\nPOLYLINE\n" + Repeated("0\nVERTEX\n", (1 << 21) + 1), 0,
         "The DXF file is too large: an entity at line " + std::to_string(2 + 2 * ((1 << 21) + 1)) +
             " holds more than 2097152 records!",
         ""},
        {"bulges that make too many points",
         "0\nLWPOLYLINE\n" + Repeated("10\n0\n20\n0\n42\n1e3\n10\n1\n20\n0\n42\n1e3\n", 60000) +
             "0\nLINE\n",
         0, "The drawing is too large to import: it makes more than 8388608 points!", ""},
        {"a polyline of too many points ended by EOF",
         "0\nPOLYLINE\n" +
             Repeated("0\nVERTEX\n10\n0\n42\n1e3\n0\nVERTEX\n10\n1\n42\n1e3\n", 60000) + "0\nEOF\n",
         0, "The drawing is too large to import: it makes more than 8388608 points!", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CObjectList list;
        // Put there before the import, so each case also shows that earlier objects survive. It
        // accounts for the + 1 in the size below and for the loop starting at 1.
        list.AppendObject(std::make_unique<CCurve>());  // what the model held before
        const ImportResult result = ImportDxfText(c.text, list);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.notImported, c.notImported);
        EXPECT_EQ(result.appended, c.objects);
        const std::vector<const CModelObject*> objects = Objects(list);
        ASSERT_EQ(objects.size(), static_cast<std::size_t>(c.objects) + 1);
        for (std::size_t i = 1; i < objects.size(); ++i) {
            const auto& set = static_cast<const CPointSetObject&>(*objects[i]);
            // A full turn is 72 spans of 5 degrees and so 73 points. Arcs with equal angles or
            // with angles of 1e300 must not go beyond one turn.
            EXPECT_LE(set.m_points.size(), 73u);
            // Coordinates are stored as floats, so a value such as 1e300 would turn infinite. An
            // entity that holds one has to be dropped and not appended with it.
            for (const Vec3f p : set.m_points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
    }
}

TEST(DxfReader, MissingFileSaysSoAndImportsNothing) {
    CObjectList list;
    const ImportResult result = ImportDxf("no/such/drawing.dxf", list);
    EXPECT_EQ(result.appended, 0);
    // The message repeats the path as it was given and ends with the system's own reason in
    // brackets.
    EXPECT_EQ(result.error,
              "Cannot read the file no/such/drawing.dxf! (No such file or directory)");
    EXPECT_EQ(list.First(), nullptr);
}

}  // namespace
}  // namespace orvane
