// Design-file fixtures for tests: the bytes of tests/data/design/*.orv (written field by field
// from the record layout by make_fixtures.py) and helpers to read and write whole designs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/byte_stream.h"
#include "model/design_file.h"

namespace orvane::testing {

inline std::string DesignFixturePath(const std::string& name) {
    return std::string(ORVANE_TEST_DATA_DIR) + "/design/" + name;
}

inline std::vector<std::uint8_t> DesignFixture(const std::string& name) {
    std::ifstream in(DesignFixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ReadDesign of bytes into chain; returns its result.
inline int ReadBytes(const std::vector<std::uint8_t>& bytes, CObjectChain& chain) {
    CByteReader reader(bytes);
    return ReadDesign(reader, chain);
}

// WriteDesign of the chain's objects in order (linked for the write only).
inline std::vector<std::uint8_t> WriteChain(const CObjectChain& chain) {
    const auto& objects = chain.Objects();
    for (std::size_t i = 0; i + 1 < objects.size(); ++i)
        objects[i]->m_next = objects[i + 1].get();
    CByteWriter writer;
    WriteDesign(writer, objects.empty() ? nullptr : objects.front().get());
    for (const auto& object : objects)
        object->m_next = nullptr;
    return writer.TakeBytes();
}

// The bytes of one object written as a one-record design.
inline std::vector<std::uint8_t> WriteOne(const CModelObject& object) {
    CByteWriter writer;
    WriteDesign(writer, &object);
    return writer.TakeBytes();
}

}  // namespace orvane::testing
