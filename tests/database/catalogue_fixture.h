// A catalogue in a fresh temporary program folder: index files written from texts, bitmap
// thumbnails of one colour, and small design files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/catalogue_paths.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "solids/rgb.h"

namespace orvane::testing {

class CCatalogueTest : public ::testing::Test {
protected:
    std::filesystem::path m_folder;

    void SetUp() override {
        static int serial = 0;
        m_folder =
            std::filesystem::temp_directory_path() /
            ("orvane-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Program() const { return m_folder.string() + "/"; }
    CatalogueFolders Folders() const { return {Program(), {}}; }

    // Writes text to name under the program folder, making its folders.
    void WriteText(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = m_folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string ReadText(const std::string& name) const {
        std::ifstream in(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A 24-bit bitmap of width x height pixels, all of one colour.
    void WriteBitmap(const std::string& name, int width, int height, Rgb colour) const {
        WriteBitmap(name, width, height, [colour](int, int) { return colour; });
    }
    // A 24-bit bitmap whose pixel (x, y), y counted from the top row, is colourAt(x, y).
    void WriteBitmap(const std::string& name, int width, int height,
                     const std::function<Rgb(int, int)>& colourAt) const {
        const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
        const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
        std::vector<std::uint8_t> bytes(54 + pixelBytes, 0);
        const auto put32 = [&](std::size_t at, std::uint32_t v) {
            for (int k = 0; k < 4; ++k)
                bytes[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put32(2, static_cast<std::uint32_t>(bytes.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<std::uint32_t>(width));
        put32(22, static_cast<std::uint32_t>(height));
        bytes[26] = 1;
        bytes[28] = 24;
        put32(34, pixelBytes);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Bottom row first.
                std::uint8_t* p = bytes.data() + 54 + (height - 1 - y) * rowBytes + x * 3;
                const Rgb colour = colourAt(x, y);
                p[0] = colour.b;
                p[1] = colour.g;
                p[2] = colour.r;
            }
        WriteText(name, std::string(bytes.begin(), bytes.end()));
    }

    // A design of one shown curve through the given number of points.
    void WriteDesign(const std::string& name, int points) const {
        std::filesystem::create_directories((m_folder / name).parent_path());
        CCurve curve;
        std::vector<Vec3f> at;
        for (int k = 0; k < points; ++k)
            at.push_back({static_cast<float>(k), 0.0f, 0.0f});
        curve.SetPoints(at);
        ASSERT_TRUE(WriteDesignFile((m_folder / name).string(), &curve));
    }
};

// One record of an index: kind, picture and file, each line ended by "\r\n".
inline std::string Record(const std::string& kind, const std::string& picture,
                          const std::string& file) {
    return kind + "\r\n" + picture + "\r\n" + file + "\r\n";
}

}  // namespace orvane::testing
