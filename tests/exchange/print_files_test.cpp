// The files of the print-ready export, read back by the readers a printer's software uses:
// admesh for STL, lib3mf and assimp for 3MF, assimp for OBJ; the binary STL byte by byte; and
// the check that refuses to write what is not a sound solid.
#include <gtest/gtest.h>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "exchange/solid_export.h"
#include "interaction/temp_folder.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "shell/progress.h"
#include "support/print_fixtures.h"

namespace orvane {
namespace {

using testing::Box;
using testing::RingWithSeats;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The standard output and error of a command, and whether it ran to a zero exit.
std::string RunTool(const std::string& command, const std::string& folder, bool& ok) {
    const std::string report = folder + "report.txt";
    ok = std::system((command + " > '" + report + "' 2>&1").c_str()) == 0;
    return Slurp(report);
}

class PrintFiles : public ::testing::Test {
protected:
    SolidExportResult Export(const CModelObject& first, const std::string& name,
                             bool binary = false, PrintOptions options = {}) {
        CSilentProgress progress;
        const auto format = SolidFormatOfPath(name, binary);
        EXPECT_TRUE(format);
        return ExportSolid(&first, Path(name), *format, m_gems, options, progress);
    }
    std::string Path(const std::string& name) const { return m_folder.Path() + name; }

    CGemLibrary m_gems;
    orvane::testing::CTempFolder m_folder;
};

TEST_F(PrintFiles, BinaryStlHoldsEveryFacetInItsByteLayout) {
    const auto box = Box({0, 0, 0}, {2, 3, 4});
    const SolidExportResult result = Export(*box, "box.stl", true);
    ASSERT_TRUE(result.file.written) << result.file.error;
    const std::string bytes = Slurp(Path("box.stl"));
    ASSERT_EQ(bytes.size(), 84u + 50u * 12u);
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    EXPECT_EQ(count, 12u);
    double six = 0;
    for (std::size_t f = 0; f < count; ++f) {
        float v[12];
        std::memcpy(v, bytes.data() + 84 + 50 * f, sizeof v);
        EXPECT_EQ(bytes[84 + 50 * f + 48], 0);
        EXPECT_EQ(bytes[84 + 50 * f + 49], 0);
        const float* a = v + 3;
        const float* b = v + 6;
        const float* c = v + 9;
        six += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
        // The normal is the unit normal of the corners, outwards.
        const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                            e1[0] * e2[1] - e1[1] * e2[0]};
        EXPECT_GT(n[0] * v[0] + n[1] * v[1] + n[2] * v[2], 0.0f);
        EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0f, 1e-6f);
    }
    EXPECT_NEAR(six / 6, 24.0, 1e-9);
}

// admesh reads both STL forms of the ring with its seats as one closed part.
TEST_F(PrintFiles, AdmeshReadsEveryStlAsOneClosedPart) {
    const auto ring = RingWithSeats(20);
    for (const bool binary : {false, true}) {
        const std::string name = binary ? "ring-binary.stl" : "ring.stl";
        const SolidExportResult result = Export(*ring, name, binary);
        ASSERT_TRUE(result.file.written) << result.file.error;
        bool ok = false;
        const std::string out = RunTool("admesh '" + Path(name) + "'", m_folder.Path(), ok);
        ASSERT_TRUE(ok) << out;
        EXPECT_NE(out.find("Number of parts       :     1"), std::string::npos) << out;
        EXPECT_NE(out.find("Total disconnected facets        :     0"), std::string::npos) << out;
        EXPECT_NE(out.find("Normals fixed         :     0"), std::string::npos) << out;
    }
}

TEST_F(PrintFiles, ThreeMfReadsBackWithItsUnitAndMaterialNames) {
    auto ring = RingWithSeats(4);
    ring->m_materialName = "gold 750";
    const SolidExportResult result = Export(*ring, "ring.3mf");
    ASSERT_TRUE(result.file.written) << result.file.error;

    NMR::PLib3MFModel* model = nullptr;
    ASSERT_EQ(NMR::lib3mf_createmodel(&model), 0);
    NMR::PLib3MFModelReader* reader = nullptr;
    ASSERT_EQ(NMR::lib3mf_model_queryreader(model, "3mf", &reader), 0);
    ASSERT_EQ(NMR::lib3mf_reader_readfromfileutf8(reader, Path("ring.3mf").c_str()), 0);
    DWORD unit = 99;
    EXPECT_EQ(NMR::lib3mf_model_getunit(model, &unit), 0);
    EXPECT_EQ(unit, static_cast<DWORD>(NMR::MODELUNIT_MILLIMETER));
    NMR::PLib3MFModelResourceIterator* objects = nullptr;
    ASSERT_EQ(NMR::lib3mf_model_getmeshobjects(model, &objects), 0);
    int count = 0;
    BOOL next = 0;
    while (NMR::lib3mf_resourceiterator_movenext(objects, &next) == 0 && next) {
        NMR::PLib3MFModelResource* object = nullptr;
        ASSERT_EQ(NMR::lib3mf_resourceiterator_getcurrent(objects, &object), 0);
        char name[64] = {};
        ULONG needed = 0;
        NMR::lib3mf_object_getnameutf8(object, name, sizeof name, &needed);
        EXPECT_STREQ(name, "gold 750");
        DWORD triangles = 0;
        NMR::lib3mf_meshobject_gettrianglecount(object, &triangles);
        EXPECT_GT(triangles, 1000u);
        NMR::lib3mf_release(object);
        ++count;
    }
    EXPECT_EQ(count, 1);
    NMR::lib3mf_release(objects);
    NMR::lib3mf_release(reader);
    NMR::lib3mf_release(model);
}

// assimp 5.2 opens no ZIP64 package, which lib3mf writes: the 3MF must be a plain ZIP.
TEST_F(PrintFiles, AssimpOpensObjAnd3mf) {
    const auto ring = RingWithSeats(6);
    for (const std::string name : {"ring.obj", "ring.3mf"}) {
        const SolidExportResult result = Export(*ring, name);
        ASSERT_TRUE(result.file.written) << result.file.error;
        bool ok = false;
        const std::string out = RunTool("assimp info '" + Path(name) + "'", m_folder.Path(), ok);
        ASSERT_TRUE(ok) << out;
        EXPECT_NE(out.find("Faces:              " + std::to_string(result.facets)),
                  std::string::npos)
            << name << "\n"
            << out;
    }
}

TEST_F(PrintFiles, NothingSolidIsRefusedAndLeavesTheOldFile) {
    std::ofstream(Path("old.stl")) << "old";
    auto open = Box({0, 0, 0}, {1, 1, 1});
    open->m_faceSizes.pop_back();
    open->m_faceIndices.resize(20);
    const SolidExportResult result = Export(*open, "old.stl");
    EXPECT_FALSE(result.file.written);
    EXPECT_EQ(result.file.error, "nothing could be made solid");
    EXPECT_EQ(result.file.leftOut, "object 1 could not be made solid: is not closed");
    EXPECT_EQ(Slurp(Path("old.stl")), "old");
}

TEST_F(PrintFiles, CheckReportsVolumeAndThinWalls) {
    // A plate 0.4 thick beside a block 2 thick: only the plate's faces are thin.
    auto plate = Box({0, 0, 0}, {10, 10, 0.4f});
    auto block = Box({20, 0, 0}, {22, 2, 2});
    plate->m_next = block.get();
    const SolidExportResult result = Export(*plate, "parts.stl");
    ASSERT_TRUE(result.file.written) << result.file.error;
    EXPECT_EQ(result.check.line, "1 body, closed and manifold, 48.00 mm3");
    EXPECT_EQ(result.check.thinWalls, "4 places thinner than 0.6 mm in metal, the thinnest 0.4 mm");
    // The plate and the block are one body but two pieces: a caster would get them apart.
    EXPECT_EQ(result.check.pieces, "metal in 2 separate pieces");
    // The seats leave walls of about 0.35 mm at least beside them; where a seat's wall meets
    // the ring's sloping top the metal is a wedge, which is no thinner wall than that.
    const auto ring = RingWithSeats(20);
    PrintOptions third;
    third.thinWall = 0.3;
    const SolidExportResult seated = Export(*ring, "ring.stl", false, third);
    EXPECT_EQ(seated.check.thinWalls, "");
    EXPECT_EQ(seated.check.pieces, "");
    PrintOptions none;
    none.thinWall = 0.3;
    EXPECT_EQ(Export(*plate, "parts.stl", false, none).check.thinWalls, "");
    plate->m_next = nullptr;
}

TEST(SolidFormat, SuffixSelectsTheFormat) {
    EXPECT_EQ(SolidFormatOfPath("a.STL", false), SolidFormat::AsciiStl);
    EXPECT_EQ(SolidFormatOfPath("a.stl", true), SolidFormat::BinaryStl);
    EXPECT_EQ(SolidFormatOfPath("a.3mf", false), SolidFormat::ThreeMf);
    EXPECT_EQ(SolidFormatOfPath("a.Obj", false), SolidFormat::Obj);
    EXPECT_EQ(SolidFormatOfPath("a.step", false), std::nullopt);
}

}  // namespace
}  // namespace orvane
