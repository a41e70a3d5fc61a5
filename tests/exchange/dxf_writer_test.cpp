// DXF texts of tiny models: 3DFACE triangles, polyface meshes and curve point lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "exchange/dxf_writer.h"
#include "interaction/temp_folder.h"
#include "model/block.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

// "a\nb" with CR LF line ends, as the writers end their lines.
std::string Crlf(const std::string& lines) {
    std::string out;
    for (const char c : lines) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

size_t Occurrences(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

std::unique_ptr<CPolyMesh> Triangle() {
    auto mesh = std::make_unique<CPolyMesh>();
    mesh->m_points = {{0, 0, 0}, {1, 0, 0}, {0, 1.5f, 0}};
    mesh->m_basePoints = mesh->m_points;
    mesh->m_faceSizes = {3};
    mesh->m_faceIndices = {0, 1, 2};
    return mesh;
}

TEST(DxfWriter, EmptyModels) {
    const CGemLibrary gems;
    EXPECT_EQ(DxfFacesText(nullptr, gems), Crlf("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(DxfMeshesText(nullptr, gems), Crlf("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(CurveListsText(nullptr), "-2\r\n");
}

TEST(DxfWriter, TriangleAsFaceRepeatsTheThirdCornerOnTheSecondObjectsLayer) {
    const CGemLibrary gems;
    CCurve first;  // writes nothing but still takes layer 1
    const std::unique_ptr<CPolyMesh> mesh = Triangle();
    first.m_next = mesh.get();
    EXPECT_EQ(DxfFacesText(&first, gems), Crlf("0\nSECTION\n2\nENTITIES\n0\n3DFACE\n8\n2\n"
                                               "10\n   0.000\n20\n   0.000\n30\n   0.000\n"
                                               "11\n   1.000\n21\n   0.000\n31\n   0.000\n"
                                               "12\n   0.000\n22\n   1.500\n32\n   0.000\n"
                                               "13\n   0.000\n23\n   1.500\n33\n   0.000\n"
                                               "0\nENDSEC\n0\nEOF\n"));
    first.m_next = nullptr;
}

TEST(DxfWriter, TriangleAsPolyfaceMesh) {
    const CGemLibrary gems;
    const std::unique_ptr<CPolyMesh> mesh = Triangle();
    EXPECT_EQ(DxfMeshesText(mesh.get(), gems),
              Crlf("0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n1\n66\n1\n70\n64\n71\n3\n72\n1\n"
                   "0\nVERTEX\n8\n1\n10\n   0.000\n20\n   0.000\n30\n   0.000\n70\n192\n"
                   "0\nVERTEX\n8\n1\n10\n   1.000\n20\n   0.000\n30\n   0.000\n70\n192\n"
                   "0\nVERTEX\n8\n1\n10\n   0.000\n20\n   1.500\n30\n   0.000\n70\n192\n"
                   "0\nVERTEX\n8\n1\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n73\n3\n"
                   "0\nSEQEND\n8\n1\n0\nENDSEC\n0\nEOF\n"));
}

TEST(DxfWriter, QuadFansAndBrokenFacesLeaveCountsTrue) {
    const CGemLibrary gems;
    auto mesh = std::make_unique<CPolyMesh>();
    mesh->m_points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->m_faceSizes = {4, 3};
    mesh->m_faceIndices = {0, 1, 2, 3, 0, 2, 9};  // the second face names a missing point
    const std::string text = DxfMeshesText(mesh.get(), gems);
    EXPECT_NE(text.find(Crlf("71\n4\n72\n2\n")), std::string::npos);
    EXPECT_NE(text.find(Crlf("71\n1\n72\n2\n73\n3\n")), std::string::npos);
    EXPECT_NE(text.find(Crlf("71\n1\n72\n3\n73\n4\n")), std::string::npos);
    EXPECT_EQ(Occurrences(DxfFacesText(mesh.get(), gems), "3DFACE"), 2u);
}

TEST(DxfWriter, SurfaceGridDeclaresItsPointsAndTwoFacesPerCell) {
    // A 4 x 4 net at 1 step per span gives a 4 x 3 grid only with these steps; count what the
    // grid gives and check faces against it.
    const CGemLibrary gems;
    auto s = std::make_unique<CSurface>();
    s->m_uCount = 4;
    s->m_vCount = 3;
    for (int u = 0; u < 4; ++u)
        for (int v = 0; v < 3; ++v)
            s->m_points.push_back({static_cast<float>(v), static_cast<float>(u), 0});
    s->m_basePoints = s->m_points;
    s->m_uSteps = 1;
    s->m_vSteps = 1;
    const std::string meshes = DxfMeshesText(s.get(), gems);
    const size_t vertices = Occurrences(meshes, "\r\n70\r\n192\r\n");
    const size_t faces = Occurrences(meshes, "\r\n70\r\n128\r\n");
    ASSERT_GT(vertices, 0u);
    EXPECT_NE(meshes.find("71\r\n" + std::to_string(vertices) + "\r\n72\r\n" +
                          std::to_string(faces) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(Occurrences(DxfFacesText(s.get(), gems), "3DFACE"), faces);
    s->m_orientation = -1;  // reversed cells keep their number
    EXPECT_EQ(Occurrences(DxfFacesText(s.get(), gems), "3DFACE"), faces);
}

// A trimmed surface keeps few of its grid's points: the mesh declares and writes only the
// points its faces name, each of them named by some face.
TEST(DxfWriter, TrimmedMeshWritesOnlyThePointsItsFacesName) {
    const CGemLibrary gems;
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 5;
    for (int u = 0; u < 5; ++u)
        for (int v = 0; v < 5; ++v)
            s->m_points.push_back({static_cast<float>(v), static_cast<float>(u), 0});
    s->m_basePoints = s->m_points;
    s->m_uStartFree = s->m_uEndFree = s->m_vStartFree = s->m_vEndFree = 1;
    s->m_uSteps = s->m_vSteps = 4;                            // a 9 x 9 grid of 81 points
    s->m_trimLoops.push_back({1, {1, 1, 3, 1, 3, 3, 1, 3}});  // keeps 2 x 2 of its 8 x 8 cells
    const std::string meshes = DxfMeshesText(s.get(), gems);
    const size_t vertices = Occurrences(meshes, "\r\n70\r\n192\r\n");
    std::vector<bool> named(vertices + 1, false);
    size_t faces = 0;
    const std::string faceHead = "\r\n70\r\n128\r\n";
    for (size_t at = meshes.find(faceHead); at != std::string::npos;
         at = meshes.find(faceHead, at + 1)) {
        int a = 0, b = 0, c = 0;
        ASSERT_EQ(std::sscanf(meshes.c_str() + at + faceHead.size(),
                              "71\r\n%d\r\n72\r\n%d\r\n73\r\n%d", &a, &b, &c),
                  3);
        for (const int k : {a, b, c}) {
            ASSERT_TRUE(k >= 1 && static_cast<size_t>(k) <= vertices) << k;
            named[static_cast<size_t>(k)] = true;
        }
        ++faces;
    }
    EXPECT_EQ(faces, 8u);
    EXPECT_EQ(vertices, 9u);
    EXPECT_EQ(std::count(named.begin() + 1, named.end(), true), static_cast<long>(vertices));
    EXPECT_NE(meshes.find("71\r\n9\r\n72\r\n8\r\n"), std::string::npos);
}

TEST(DxfWriter, CurveListsGiveEachCurvesPolylineInXY) {
    CCurve polygon;  // 0 steps: its control polygon
    polygon.m_points = {{0, 0, 5}, {1.5f, 0, 5}, {1.5f, 2, 5}};
    polygon.m_steps = 0;
    const std::unique_ptr<CPolyMesh> mesh = Triangle();
    polygon.m_next = mesh.get();
    EXPECT_EQ(CurveListsText(&polygon), "3\r\n0 0\r\n1.5 0\r\n1.5 2\r\n-2\r\n");
    polygon.m_next = nullptr;

    CCurve smooth;
    smooth.m_points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    smooth.m_steps = 4;
    const std::string text = CurveListsText(&smooth);
    // Three spans of four steps from the pinned first control point: 13 points, no z.
    EXPECT_EQ(text.rfind("13\r\n0 0\r\n", 0), 0u);
    EXPECT_EQ(Occurrences(text, "\r\n"), 15u);
    EXPECT_EQ(Occurrences(text, " "), 13u);
}

// Every DXF coordinate is "%8.3f" of a float; the direct digits must be printf's, halves and
// small negatives included.
TEST(DxfWriter, CoordinatesAreExactlyPrintfsText) {
    auto check = [](float v) {
        char expected[128], text[128];
        std::snprintf(expected, sizeof expected, "%8.3f", static_cast<double>(v));
        const std::string got(text, FormatCoordinate(text, v));
        return got == expected ? ::testing::AssertionSuccess()
                               : ::testing::AssertionFailure() << v << ": " << got;
    };
    for (const float v : {0.0f, -0.0f, -0.0004f, 0.0625f, -0.0625f, 0.0005f, 2.5f, 999.9995f, 1e9f,
                          -1e9f, 999999936.0f, 3.4e38f, -3.4e38f, 1e-40f})
        EXPECT_TRUE(check(v));
    std::mt19937 random(11);
    for (int i = 0; i < 500000; ++i) {
        const std::uint32_t bits = random();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) {
            ASSERT_TRUE(check(v));
        }
        ASSERT_TRUE(check(static_cast<float>(static_cast<std::int32_t>(bits)) / 8192.0f));
    }
}

// A NaN or infinite number never reaches the file: faces and curve points holding one are left
// out, a polyface mesh drops such vertices with their faces and renumbers the rest, and the
// exports count every entity left out.
TEST(DxfWriter, NonFiniteNumbersAreLeftOutAndCounted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CGemLibrary gems;
    auto mesh = std::make_unique<CPolyMesh>();
    mesh->m_points = {{0, 0, 0}, {nan, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    mesh->m_faceSizes = {3, 3};
    mesh->m_faceIndices = {0, 1, 3, 0, 2, 3};
    CCurve curve, far;  // z is not written, so a NaN there costs nothing
    curve.m_points = {{0, 0, nan}, {1, 1, 0}, {2, 0, 0}};
    far.m_points = {{0, 0, 0}, {1, std::numeric_limits<float>::infinity(), 0}, {2, 0, 0}};
    curve.m_steps = far.m_steps = 0;
    mesh->m_next = &curve;
    curve.m_next = &far;
    testing::CTempFolder folder;
    const std::string path = folder.Path() + "nan.dxf";
    auto fileText = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };

    ExportResult result = ExportDxfFaces(mesh.get(), path, gems);
    EXPECT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.skippedNonFinite, 1);
    EXPECT_EQ(Occurrences(fileText(), "3DFACE"), 1u);
    EXPECT_EQ(fileText().find("nan"), std::string::npos);

    result = ExportDxfMeshes(mesh.get(), path, gems);
    EXPECT_EQ(result.skippedNonFinite, 2);  // the vertex and its face
    const std::string meshes = fileText();
    EXPECT_NE(meshes.find(Crlf("71\n3\n72\n1\n")), std::string::npos);
    EXPECT_NE(meshes.find(Crlf("71\n1\n72\n2\n73\n3\n")), std::string::npos);
    EXPECT_EQ(meshes.find("nan"), std::string::npos);

    result = ExportCurveLists(mesh.get(), path);
    EXPECT_EQ(result.skippedNonFinite, 3);  // the infinite y reaches every point of its curve
    EXPECT_EQ(fileText(), "3\r\n0 0\r\n1 1\r\n2 0\r\n0\r\n-2\r\n");
    mesh->m_next = nullptr;

    result = ExportDxfFaces(mesh.get(), folder.Path(), gems);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, "Is a directory");
}

// Blocks have no DXF form: they write nothing and every solid export names them.
TEST(DxfWriter, BlocksWriteNothingAndAreNamedAsLeftOut) {
    const CGemLibrary gems;
    CBlock block;
    const std::unique_ptr<CPolyMesh> mesh = Triangle();
    block.m_next = mesh.get();
    testing::CTempFolder folder;
    const std::string path = folder.Path() + "blocks.dxf";
    for (const ExportResult& result :
         {ExportDxfFaces(&block, path, gems), ExportDxfMeshes(&block, path, gems)}) {
        EXPECT_TRUE(result.written);
        EXPECT_EQ(result.leftOut, "1 object has no DXF form: 1 block");
    }
    EXPECT_EQ(Occurrences(DxfFacesText(&block, gems), "3DFACE"), 1u);
    block.m_next = nullptr;
}

// Another reader takes both files: ezdxf sees the triangles and a polyface mesh whose faces
// name the declared vertices.
TEST(DxfWriter, EzdxfReadsTheFacesAndTheMesh) {
    const CGemLibrary gems;
    auto s = std::make_unique<CSurface>();
    s->m_uCount = 3;
    s->m_vCount = 3;
    for (int u = 0; u < 3; ++u)
        for (int v = 0; v < 3; ++v)
            s->m_points.push_back({static_cast<float>(v), static_cast<float>(u), u * v * 0.5f});
    s->m_basePoints = s->m_points;
    const std::unique_ptr<CPolyMesh> mesh = Triangle();
    s->m_next = mesh.get();
    testing::CTempFolder folder;
    const std::string faces = folder.Path() + "faces.dxf";
    const std::string meshes = folder.Path() + "meshes.dxf";
    ASSERT_TRUE(ExportDxfFaces(s.get(), faces, gems).written);
    ASSERT_TRUE(ExportDxfMeshes(s.get(), meshes, gems).written);
    const size_t triangles = Occurrences(DxfFacesText(s.get(), gems), "3DFACE");
    s->m_next = nullptr;
    const std::string script =
        "import sys, ezdxf\n"
        "from ezdxf.render import MeshBuilder\n"
        "f = ezdxf.readfile(sys.argv[1]).modelspace()\n"
        "assert len(f.query('3DFACE')) == int(sys.argv[3])\n"
        "m = ezdxf.readfile(sys.argv[2]).modelspace().query('POLYLINE')\n"
        "assert len(m) == 2 and all(p.get_mode() == 'AcDbPolyFaceMesh' for p in m)\n"
        "assert sum(len(MeshBuilder.from_polyface(p).faces) for p in m) == int(sys.argv[3])\n";
    const std::string command = "/usr/bin/python3 -c \"" + script + "\" '" + faces + "' '" +
                                meshes + "' " + std::to_string(triangles);
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace orvane
