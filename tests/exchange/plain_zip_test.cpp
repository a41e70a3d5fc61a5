// The copy of a ZIP64 package (as lib3mf writes every 3MF) into a plain ZIP: the same entries
// with the same contents and no ZIP64 record left; damaged packages are refused with a reason.
#include <gtest/gtest.h>
#include <zip.h>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "exchange/plain_zip.h"

namespace orvane {
namespace {

// A one-triangle 3MF package as lib3mf writes it.
std::vector<std::uint8_t> Lib3mfPackage() {
    NMR::PLib3MFModel* model = nullptr;
    EXPECT_EQ(NMR::lib3mf_createmodel(&model), 0);
    NMR::PLib3MFModelMeshObject* object = nullptr;
    EXPECT_EQ(NMR::lib3mf_model_addmeshobject(model, &object), 0);
    NMR::MODELMESHVERTEX corners[3] = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}};
    NMR::MODELMESHTRIANGLE triangle = {{0, 1, 2}};
    EXPECT_EQ(NMR::lib3mf_meshobject_setgeometry(object, corners, 3, &triangle, 1), 0);
    NMR::PLib3MFModelWriter* writer = nullptr;
    EXPECT_EQ(NMR::lib3mf_model_querywriter(model, "3mf", &writer), 0);
    ULONG64 size = 0;
    EXPECT_EQ(NMR::lib3mf_writer_getstreamsize(writer, &size), 0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    EXPECT_EQ(NMR::lib3mf_writer_writetobuffer(writer, bytes.data(), size), 0);
    NMR::lib3mf_release(writer);
    NMR::lib3mf_release(object);
    NMR::lib3mf_release(model);
    return bytes;
}

// Every entry's name and uncompressed content, read by libzip.
std::map<std::string, std::string> Entries(const std::vector<std::uint8_t>& bytes) {
    std::map<std::string, std::string> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        zip_source_free(source);
        ADD_FAILURE() << "libzip cannot open the package";
        return out;
    }
    for (zip_int64_t k = 0; k < zip_get_num_entries(archive, 0); ++k) {
        const auto index = static_cast<zip_uint64_t>(k);
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        EXPECT_EQ(zip_fread(file, content.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        out[zip_get_name(archive, index, 0)] = content;
    }
    zip_discard(archive);
    return out;
}

bool Holds(const std::vector<std::uint8_t>& bytes, const char (&signature)[5]) {
    return std::search(bytes.begin(), bytes.end(), signature, signature + 4) != bytes.end();
}

TEST(PlainZip, CopiesEveryEntryAndLeavesNoZip64Record) {
    const std::vector<std::uint8_t> package = Lib3mfPackage();
    // The end record of ZIP64 and its locator, which lib3mf always writes.
    ASSERT_TRUE(Holds(package, "PK\x06\x06"));
    ASSERT_TRUE(Holds(package, "PK\x06\x07"));
    std::string error;
    const auto plain = PlainZipCopy(package, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(Holds(*plain, "PK\x06\x06"));
    EXPECT_FALSE(Holds(*plain, "PK\x06\x07"));
    // Every local header asks for no more than ZIP 2.0 and carries no extra field.
    std::size_t headers = 0;
    for (std::size_t at = 0; at + 30 <= plain->size(); ++at) {
        if (std::memcmp(plain->data() + at, "PK\x03\x04", 4) != 0)
            continue;
        ++headers;
        EXPECT_LE((*plain)[at + 4], 20);
        EXPECT_EQ((*plain)[at + 28] | (*plain)[at + 29] << 8, 0);
    }
    const auto entries = Entries(package);
    EXPECT_EQ(headers, entries.size());
    EXPECT_EQ(Entries(*plain), entries);
    EXPECT_EQ(entries.count("3D/3dmodel.model"), 1u);
    // One fixed entry time: the same package copies to the same bytes.
    EXPECT_EQ(*PlainZipCopy(package, error), *plain);
}

TEST(PlainZip, DamagedPackagesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> package = Lib3mfPackage();
    std::vector<std::uint8_t> halved(package.begin(), package.begin() + package.size() / 2);
    std::vector<std::uint8_t> tailless(package.begin(), package.end() - 1);
    const std::string text = "solid nothing\nendsolid nothing\n";
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {}, {text.begin(), text.end()}, halved, tailless};
    for (const auto& bytes : damaged) {
        std::string error;
        EXPECT_FALSE(PlainZipCopy(bytes, error)) << bytes.size();
        EXPECT_FALSE(error.empty()) << bytes.size();
    }
}

}  // namespace
}  // namespace orvane
