// Reading back the IGES files a test exported: the records checked for their columns, section
// and sequence, the values of each entity by directory number, and the trimmed surfaces'
// boundaries in model space.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane::testing {

// The lines of a text whose lines end in CR LF.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// A reader's view of an IGES file: every record checked for its columns, section and sequence,
// and the parameter values of each entity gathered by its directory number.
struct IgesEntry {
    int type = 0, form = 0;
    std::vector<double> values;
};

inline std::map<int, IgesEntry> ReadIges(const std::string& text) {
    std::map<int, IgesEntry> entries;
    std::map<int, std::string> parameters;
    int directoryLines = 0, parameterLines = 0;
    for (const std::string& line : Lines(text)) {
        EXPECT_EQ(line.size(), 80u) << line;
        if (line.size() != 80)
            continue;
        const char section = line[72];
        const int sequence = std::stoi(line.substr(73));
        if (section == 'D') {
            EXPECT_EQ(sequence, ++directoryLines);
            IgesEntry& e = entries[sequence % 2 == 1 ? sequence : sequence - 1];
            e.type = std::stoi(line.substr(0, 8));
            if (sequence % 2 == 0)
                e.form = std::stoi(line.substr(32, 8));
        } else if (section == 'P') {
            EXPECT_EQ(sequence, ++parameterLines);
            parameters[std::stoi(line.substr(64, 8))] += line.substr(0, 64);
        } else if (section == 'T') {
            EXPECT_EQ(std::stoi(line.substr(17, 7)), directoryLines);
            EXPECT_EQ(std::stoi(line.substr(25, 7)), parameterLines);
        }
    }
    for (auto& [directory, values] : parameters) {
        EXPECT_EQ(entries.count(directory), 1u) << directory;
        std::string value;
        for (const char c : values) {
            if (c == ',' || c == ';') {
                entries[directory].values.push_back(std::stod(value));
                value.clear();
            } else if (c != ' ') {
                value += c;
            }
        }
    }
    return entries;
}

// The model-space points of the boundaries of every trimmed surface, outer boundary first,
// after checking that each entity names entities of the right kind.
inline std::vector<std::vector<std::vector<Vec3f>>> TrimBoundaries(
    const std::map<int, IgesEntry>& file) {
    std::vector<std::vector<std::vector<Vec3f>>> surfaces;
    for (const auto& [directory, e] : file) {
        if (e.type != 144)
            continue;
        EXPECT_EQ(file.at(static_cast<int>(e.values.at(1))).type, 128);
        EXPECT_EQ(e.values.at(2), 1);
        const size_t boundaries = static_cast<size_t>(e.values.at(3)) + 1;
        EXPECT_EQ(e.values.size(), 4 + boundaries);
        surfaces.emplace_back();
        for (size_t k = 0; k < boundaries && 4 + k < e.values.size(); ++k) {
            const IgesEntry& onSurface = file.at(static_cast<int>(e.values[4 + k]));
            EXPECT_EQ(onSurface.type, 142);
            EXPECT_EQ(onSurface.values.at(2), e.values[1]);
            const IgesEntry& flat = file.at(static_cast<int>(onSurface.values.at(3)));
            const IgesEntry& space = file.at(static_cast<int>(onSurface.values.at(4)));
            EXPECT_EQ(flat.form, 11);
            EXPECT_EQ(space.form, 12);
            const size_t n = static_cast<size_t>(space.values.at(2));
            EXPECT_EQ(space.values.size(), 3 + 3 * n);
            std::vector<Vec3f> points;
            for (size_t p = 0; p < n && 5 + 3 * p < space.values.size(); ++p)
                points.push_back({static_cast<float>(space.values[3 + 3 * p]),
                                  static_cast<float>(space.values[4 + 3 * p]),
                                  static_cast<float>(space.values[5 + 3 * p])});
            surfaces.back().push_back(points);
        }
    }
    return surfaces;
}

}  // namespace orvane::testing
