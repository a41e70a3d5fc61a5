// Material files byte for byte, damaged files, names in and outside the material folder, and
// the conversion the renderer receives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../interaction/temp_folder.h"
#include "model/material_file.h"
#include "model/render_material.h"
#include "modelling/jewel_placing.h"

namespace orvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the value low byte first. The cast to unsigned keeps the shift well defined for
// negatives: -7 goes out as F9 FF FF FF.
void PutInt32(Bytes& bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

// Appends the characters alone, with no length and no terminator, so a caller that needs a length
// has to write it first.
void PutText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A file laid out by hand: the signature, eleven values 1..11 with one negative, four names.
Bytes HandMadeFile(const std::array<std::string, 4>& names) {
    Bytes bytes;
    // The signature is 16 bytes and the eleven values take 44, so the first name's length is at
    // offset 60. The damaged-file test patches bytes at these fixed offsets.
    PutText(bytes, "KERVVELOMATL0100");
    for (std::int32_t v : {1, 2, 3, 4, 5, 6, 7, 8, 255, 100, -7})
        PutInt32(bytes, v);
    for (const std::string& name : names) {
        PutInt32(bytes, static_cast<std::int32_t>(name.size()));
        PutText(bytes, name);
    }
    return bytes;
}

// The record that HandMadeFile lays out as bytes. The two must be changed together: values 1 to 9
// of the file are the three colours, then come shininess 100 and transparency -7. The values all
// differ, so two swapped fields would show up.
MaterialFileRecord HandMadeRecord(const std::array<std::string, 4>& names) {
    MaterialFileRecord record;
    record.ambient = {1, 2, 3};
    record.diffuse = {4, 5, 6};
    record.specular = {7, 8, 255};
    record.shininess = 100;
    record.transparency = -7;
    record.maps = names;
    return record;
}

// Gives an empty optional when the reader refuses the bytes, which is what the damaged-file checks
// look for.
std::optional<MaterialFileRecord> Read(const Bytes& bytes) {
    CByteReader reader(bytes);
    return ReadMaterialFile(reader);
}

Bytes Write(const MaterialFileRecord& record) {
    CByteWriter writer;
    WriteMaterialFile(writer, record);
    return writer.TakeBytes();
}

TEST(MaterialFile, WritesAndReadsTheLayoutFieldByField) {
    const std::vector<std::array<std::string, 4>> cases = {
        {"", "", "", ""},
        {"WOOD.BMP", "", "/home/x/sky.bmp", "s"},
    };
    // Writer and reader are each compared with the hand-made bytes rather than with each other, so
    // the same mistake in both cannot cancel out.
    for (const auto& names : cases) {
        const Bytes file = HandMadeFile(names);
        EXPECT_EQ(Write(HandMadeRecord(names)), file);
        EXPECT_EQ(Read(file), HandMadeRecord(names));
    }
    // 16 bytes of signature, 11 * 4 of values and 4 * 4 of name lengths make 76.
    EXPECT_EQ(HandMadeFile({"", "", "", ""}).size(), 76u);
}

TEST(MaterialFile, RefusesDamagedFiles) {
    const Bytes good = HandMadeFile({"a.bmp", "", "", ""});
    Bytes wrongMagic = good;
    // Changes only the last character of the signature, so a reader that compares just its
    // beginning would fail here.
    wrongMagic[15] = '1';
    Bytes negativeLength = HandMadeFile({"", "", "", ""});
    // Four FF bytes at offset 60 turn the first name's length into -1.
    negativeLength[60] = 0xFF, negativeLength[61] = 0xFF, negativeLength[62] = 0xFF,
    negativeLength[63] = 0xFF;
    Bytes hugeLength = HandMadeFile({"", "", "", ""});
    // Only the top byte is set, so the length becomes 0x7F000000 while just 12 bytes follow it.
    hugeLength[63] = 0x7F;
    for (const Bytes& bad : {wrongMagic, negativeLength, hugeLength, Bytes{}}) {
        EXPECT_FALSE(Read(bad));
    }
    // Tries every length short of the full 81 bytes. The last three names are empty, so the
    // longest cuts end inside a name length rather than inside text.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        EXPECT_FALSE(Read(Bytes(good.begin(), good.begin() + static_cast<long>(cut)))) << cut;
    }
}

TEST(MaterialFile, LongNamesKeep255CharactersAndTheFieldsAfterThem) {
    const std::string longName(300, 'n');
    // The file holds all 300 characters. The reader keeps 255 but must still step over the other
    // 45, or it would take the next length from the middle of the name and lose "bump.bmp".
    const std::optional<MaterialFileRecord> record =
        Read(HandMadeFile({longName, "bump.bmp", "", ""}));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->maps[kTextureMap], std::string(255, 'n'));
    EXPECT_EQ(record->maps[kBumpMap], "bump.bmp");
    // The writer never writes a name a reader would cut.
    EXPECT_EQ(Write(HandMadeRecord({longName, "", "", ""})),
              HandMadeFile({std::string(255, 'n'), "", "", ""}));
}

TEST(MaterialFile, ConvertsForTheRenderer) {
    MaterialFileRecord record = HandMadeRecord({"", "", "", ""});
    struct Case {
        int shininess, transparency;
        float glossiness, used;
    };
    // Shininess and transparency are held to 0..100 before scaling: 150 gives the same 1.0 as 100
    // would, and -20 the same glossiness as 0. The glossiness ends are 0.999 and 0.001 squared, so
    // it never reaches exactly 0 or 1.
    for (const Case& c : {Case{100, 150, 0.998001f, 1.0f}, Case{0, 50, 0.000001f, 0.5f},
                          Case{-20, -1, 0.000001f, 0.0f}, Case{300, 0, 0.998001f, 0.0f}}) {
        record.shininess = c.shininess;
        record.transparency = c.transparency;
        const RenderMaterial material = ConvertMaterial(record);
        EXPECT_FLOAT_EQ(material.glossiness, c.glossiness) << c.shininess;
        EXPECT_FLOAT_EQ(material.transparency, c.used) << c.transparency;
    }
    // The loop changed only shininess and transparency, so the colours are still the hand-made
    // ones: ambient 1 becomes 1/255 and specular 255 becomes 1.
    const RenderMaterial material = ConvertMaterial(record);
    EXPECT_FLOAT_EQ(material.ambient[0], 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(material.specular[2], 1.0f);
    EXPECT_FALSE(material.hasMaps);
}

// Gives each test a material folder and a second folder beside it, both empty at the start. Both
// paths end in '/', so tests append file names as plain text.
class MaterialFolderTest : public ::testing::Test {
protected:
    testing::CTempFolder m_temp;
    std::string m_folder;  // the material folder
    std::string m_outside;
    void SetUp() override {
        // With an empty path the folders below would be made relative to the working directory; a
        // fatal failure here also keeps the test body from running.
        ASSERT_FALSE(m_temp.Path().empty());
        m_folder = m_temp.Path() + "MATERIAL/";
        m_outside = m_temp.Path() + "elsewhere/";
        std::filesystem::create_directories(m_folder);
        std::filesystem::create_directories(m_outside);
    }
    // The folder must already exist, since opening a stream does not create it. The temporary
    // stream closes at the end of the statement, so the file is complete on return.
    static void Put(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(MaterialFolderTest, NamesResolveInTheFolderFirstThenAsTheyStand) {
    // One byte is enough as content, because resolving looks for files by name and does not read
    // them as materials.
    Put(m_folder + "GOLD.MTL", {1});
    Put(m_folder + "Silver.mtl", {1});
    Put(m_outside + "GOLD.MTL", {1});
    std::filesystem::create_directories(m_folder + "sub");
    Put(m_folder + "sub/wood.bmp", {1});
    EXPECT_EQ(ResolveMaterialPath("GOLD.MTL", m_folder), m_folder + "GOLD.MTL");
    // Letter case is ignored in the search, and the result carries the spelling found on disk.
    EXPECT_EQ(ResolveMaterialPath("silver.MTL", m_folder), m_folder + "Silver.mtl");
    EXPECT_EQ(ResolveMaterialPath("sub\\wood.bmp", m_folder), m_folder + "sub/wood.bmp");
    EXPECT_EQ(ResolveMaterialPath(m_outside + "GOLD.MTL", m_folder), m_outside + "GOLD.MTL");
    // A name found nowhere comes back unchanged, not empty.
    EXPECT_EQ(ResolveMaterialPath("MISSING.MTL", m_folder), "MISSING.MTL");
    EXPECT_EQ(ResolveMaterialPath("sub", m_folder), "sub");  // a folder is not a file
}

TEST_F(MaterialFolderTest, ChosenPathsInsideTheFolderAreStoredWithoutIt) {
    EXPECT_EQ(ShortenMaterialPath(m_folder + "WOOD.BMP", m_folder), "WOOD.BMP");
    EXPECT_EQ(ShortenMaterialPath(m_folder + "sub/a.bmp", m_folder), "sub/a.bmp");
    EXPECT_EQ(ShortenMaterialPath(m_outside + "WOOD.BMP", m_folder), m_outside + "WOOD.BMP");
    // "MATERIALS/" begins with the same letters as the material folder but is another folder, so
    // the comparison has to include the separator.
    EXPECT_EQ(ShortenMaterialPath(m_temp.Path() + "MATERIALS/a.bmp", m_folder),
              m_temp.Path() + "MATERIALS/a.bmp");
}

TEST_F(MaterialFolderTest, SavesInTheFolderOrElseAtTheFallback) {
    const MaterialFileRecord record = HandMadeRecord({"", "", "", ""});
    ASSERT_TRUE(SaveMaterialFile(record, "NEW.MTL", m_folder, m_outside + "NEW.MTL"));
    EXPECT_EQ(LoadMaterialFile("NEW.MTL", m_folder), record);
    EXPECT_FALSE(std::filesystem::exists(m_outside + "NEW.MTL"));
    // The folder "nofolder" does not exist, so the first destination cannot be written and the
    // fallback is used. The last case has no folder for either destination and reports failure.
    ASSERT_TRUE(SaveMaterialFile(record, "nofolder/X.MTL", m_folder, m_outside + "X.MTL"));
    EXPECT_EQ(LoadMaterialFile(m_outside + "X.MTL", m_folder), record);
    EXPECT_FALSE(SaveMaterialFile(record, "nofolder/X.MTL", m_folder, m_temp.Path() + "no/X"));
}

TEST_F(MaterialFolderTest, RenderMaterialsLoadTheirPicturesOnceThroughTheCache) {
    // A 1x1 24-bit bitmap.
    Bytes bmp = {'B', 'M'};
    // File size 58, reserved 0, pixels at 54, a 40-byte info header, then width and height 1.
    for (std::int32_t v : {58, 0, 54, 40, 1, 1})
        PutInt32(bmp, v);
    bmp.insert(bmp.end(), {1, 0, 24, 0});
    for (int i = 0; i < 6; ++i)
        PutInt32(bmp, 0);
    // Blue, green, red and one byte that pads the row to four. Pixel() keeps this order, so index
    // 2 below is 30.
    bmp.insert(bmp.end(), {10, 20, 30, 0});
    Put(m_folder + "TEX.BMP", bmp);
    Put(m_outside + "BUMP.BMP", bmp);
    CByteWriter writer;
    // One name lies in the folder, one is a full path outside it and one does not exist. The
    // missing picture leaves its map null without spoiling the others.
    WriteMaterialFile(writer, HandMadeRecord({"TEX.BMP", m_outside + "BUMP.BMP", "gone.bmp", ""}));
    Put(m_folder + "A.MTL", writer.Bytes());

    CRenderMaterialStore store(m_folder);
    const RenderMaterial& first = store.LoadRenderMaterial("A.MTL", true);
    ASSERT_NE(first.maps[kTextureMap], nullptr);
    EXPECT_EQ(first.maps[kTextureMap]->Pixel(0, 0)[2], 30);
    EXPECT_NE(first.maps[kBumpMap], nullptr);
    EXPECT_EQ(first.maps[kReflectMap], nullptr);
    EXPECT_TRUE(first.hasMaps && first.hasBump);
    // A second load of the name is read from the store, not the file, into a material of its
    // own (each object fills in its own mapping).
    std::filesystem::remove(m_folder + "A.MTL");
    // The first material is still read after this load, so the store must not move earlier
    // materials as it grows.
    const RenderMaterial& again = store.LoadRenderMaterial("A.MTL", true);
    EXPECT_NE(&again, &first);
    EXPECT_EQ(again.diffuse, first.diffuse);
    EXPECT_EQ(again.maps[kTextureMap], first.maps[kTextureMap]);
    // Two loads naming two existing pictures still count two: the second load shares them, and the
    // missing one is not counted.
    EXPECT_EQ(store.PictureCount(), 2u);
    const RenderMaterial& plain = store.LoadRenderMaterial("A.MTL", false);
    EXPECT_FALSE(plain.hasMaps);
    // A missing file still yields a usable material, with black diffuse, instead of an error.
    const RenderMaterial& missing = store.LoadRenderMaterial("NONE.MTL", true);
    EXPECT_FLOAT_EQ(missing.diffuse[0], 0.0f);
    store.ReleaseRenderMaterials();
    EXPECT_EQ(store.PictureCount(), 0u);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The metals, and the stone every new jewel is given, so nothing the menus make renders black.
TEST(ShippedMaterials, LieInTheMaterialFolderBesideTheProgram) {
    for (const char* name :
         {"GOLD.MTL", "SILVER.MTL", "PLATINUM.MTL", "ROSEGOLD.MTL", kJewelMaterial}) {
        const std::optional<MaterialFileRecord> record = LoadMaterialFile(name, MaterialFolder());
        ASSERT_TRUE(record) << name;
        // A file that is present but has no red in its diffuse colour would fail here too.
        EXPECT_GT(record->diffuse[0], 0) << name;
    }
    EXPECT_EQ(ResolveMaterialPath("gold.mtl"), MaterialFolder() + "GOLD.MTL");
}

}  // namespace
}  // namespace orvane
