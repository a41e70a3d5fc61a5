// Design files on disk: a save through a symbolic link replaces the file it names, a streamed
// save holds the whole design, and reads refuse what is not a regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "model/design_file.h"
#include "model/object_list.h"
#include "model_builders.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class DesignFileDisk : public ::testing::Test {
protected:
    fs::path m_folder;
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("orvane-disk-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
};

TEST_F(DesignFileDisk, SaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
    const fs::path target = m_folder / "real.orv";
    const fs::path link = m_folder / "link.orv";
    std::ofstream(target) << "old";
    fs::create_symlink(target, link);
    const std::vector<std::uint8_t> bytes{'K', 'E', 'R', 'V'};
    ASSERT_TRUE(ReplaceFileBytes(link.string(), bytes));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target.string()), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

// The save streams through a small buffer; the file must still be the whole design, byte for
// byte, when it is many times the buffer's size.
TEST_F(DesignFileDisk, AStreamedSaveHoldsTheWholeDesign) {
    CObjectList list;
    for (int i = 0; i < 4000; ++i) {
        std::vector<Vec3f> points;
        for (int k = 0; k < 100; ++k)
            points.push_back({static_cast<float>(i), static_cast<float>(k), 0.5f});
        list.AppendObject(testing::MakeCurve(std::move(points)));
    }
    CByteWriter memory;
    WriteDesign(memory, list.First());
    ASSERT_GT(memory.Bytes().size(), 4 * kSinkBufferBytes);
    const fs::path path = m_folder / "big.orv";
    const FileWriteResult saved = WriteDesignFile(path.string(), list.First());
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_TRUE(ReadWholeFile(path.string()) == memory.Bytes());
    const FileWriteResult refused = WriteDesignFile(m_folder.string(), list.First());
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, "Is a directory");
}

TEST_F(DesignFileDisk, ReadsRefuseFoldersAndPipes) {
    EXPECT_FALSE(ReadWholeFile(m_folder.string()));
    const fs::path pipe = m_folder / "pipe.orv";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(pipe.string()));  // returns at once, no writer needed
    CObjectChain chain;
    EXPECT_FALSE(ReadDesignFile(pipe.string(), chain).opened);
}

}  // namespace
}  // namespace orvane
