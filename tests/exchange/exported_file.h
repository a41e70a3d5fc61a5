// Reading back what a test exported: a file's bytes whole, and a fixture that gives each test a
// fresh folder with one file name in it for the writer to fill.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "interaction/temp_folder.h"

namespace orvane::testing {

// Every byte of the file at path; empty when it cannot be opened.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A test's own folder and the path of the file named fileName in it.
class CExportFileTest : public ::testing::Test {
protected:
    explicit CExportFileTest(std::string fileName) : m_fileName(std::move(fileName)) {}
    std::string Path() const { return m_folder.Path() + m_fileName; }
    std::string ReadBack() const { return FileBytes(Path()); }

    CTempFolder m_folder;

private:
    std::string m_fileName;
};

}  // namespace orvane::testing
