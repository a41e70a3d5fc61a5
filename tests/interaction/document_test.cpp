// The File commands as the menus dispatch them: Open, Save As, Save, Insert and New on the
// object list, their dialogs and prompts, and the document rules around backup and snapshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interaction/command_registry.h"
#include "interaction/document.h"
#include "interaction/program.h"
#include "model/design_fixtures.h"
#include "model/model_builders.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::DesignFixture;
using testing::DesignFixturePath;
using testing::States;

// Runs the File commands and the document functions on files in a temporary folder and on fixture
// designs, then compares the object list, dialogs, prompts, title and written bytes. A test queues
// the path a file dialog will return before it dispatches the command that opens the dialog.
// Snapshots and backups are only counted, through hooks set on the program, so a test can tell
// which commands take them. Whole files are read back in binary, and a file that cannot be opened
// reads as no bytes.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Document : public ::testing::Test {
protected:
    // Declared before the program, so it is built first and destroyed last, and the program never
    // outlives its toolkit.
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    int m_snapshots = 0;
    int m_backups = 0;
    fs::path m_folder;

    void SetUp() override {
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
        m_program.m_writeBackup = [this] { ++m_backups; };
        // The seed and the test name keep tests apart. The seed stays 0 unless the tests are
        // shuffled, so an interrupted run can leave a folder of the same name, which is why it is
        // removed before it is made.
        m_folder = fs::temp_directory_path() /
                   ("orvane-document-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        // A parameterized test has a slash in its name, as in LeavesTheModelAsItWas/Missing, so
        // two levels may have to be made.
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string PathIn(const std::string& name) const { return (m_folder / name).string(); }

    void Answer(const std::string& path) { m_toolkit.fileAnswers.push_back(path); }
};

TEST_F(Document, OpenThenSaveAsWritesTheSameBytes) {
    testing::AppendWithStates(ObjectList(), {1});
    Answer(DesignFixturePath("every_class.orv"));
    ASSERT_TRUE(DispatchCommand(kCmdFileOpen));
    EXPECT_EQ(m_toolkit.fileDialogs.back().kind, FileDialogKind::Open);
    EXPECT_EQ(m_toolkit.fileDialogs.back().filter,
              "Orvane Files (*.orv)|*.orv|All Files (*.*)|*.*|");
    // The old model went to the backup and is gone; the file's states are kept.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 3, 0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(m_backups, 1);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(DocumentPath(), DesignFixturePath("every_class.orv"));

    Answer(PathIn("copy.orv"));
    ASSERT_TRUE(DispatchCommand(kCmdFileSaveAs));
    EXPECT_EQ(m_toolkit.fileDialogs.back().kind, FileDialogKind::Save);
    // Save As proposes the full path of the open document, not just its file name.
    EXPECT_EQ(m_toolkit.fileDialogs.back().defaultName, DesignFixturePath("every_class.orv"));
    EXPECT_EQ(m_toolkit.fileDialogs.back().defaultSuffix, "orv");
    EXPECT_EQ(FileBytes(PathIn("copy.orv")), DesignFixture("every_class.orv"));
    EXPECT_EQ(DocumentPath(), PathIn("copy.orv"));
    EXPECT_EQ(m_toolkit.windowTitle, "copy.orv - Orvane");
    EXPECT_TRUE(m_toolkit.messages.empty());
}

struct OpenFailure {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* fixture;  // nullptr: a file that does not exist
    // Puts 'X' in byte 15, the last of the 16 bytes that come before the first record.
    bool badMagic;
    OpenOutcome outcome;
    std::vector<std::string> prompts;  // shown by the open
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class DocumentOpenFailure : public Document, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(DocumentOpenFailure, LeavesTheModelAsItWas) {
    testing::AppendWithStates(ObjectList(), {0, 1});
    std::string path = PathIn("missing.orv");
    if (GetParam().fixture) {
        std::vector<std::uint8_t> bytes = DesignFixture(GetParam().fixture);
        if (GetParam().badMagic)
            bytes[15] = 'X';
        path = PathIn("input.orv");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the open reads it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Texts shown before the open are skipped, so that only its own prompts are compared.
    const std::size_t promptsBefore = m_toolkit.statusTexts.size();
    EXPECT_EQ(OpenDocument(path), GetParam().outcome);
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 1}));
    // Both counters only go up, so a sum of 0 means that neither a backup nor a snapshot was
    // taken: the refusal comes before the old model is touched.
    EXPECT_EQ(m_backups + m_snapshots, 0);
    const std::vector<std::string> prompts(m_toolkit.statusTexts.begin() + promptsBefore,
                                           m_toolkit.statusTexts.end());
    // A missing file gives no prompt here, and only the outcome reports it; a bad format gives
    // one.
    EXPECT_EQ(prompts, GetParam().prompts);
    EXPECT_EQ(DocumentPath(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentOpenFailure,
    ::testing::Values(
        OpenFailure{"Missing", nullptr, false, OpenOutcome::kCannotOpen, {}},
        OpenFailure{
            "BadMagic", "curve.orv", true, OpenOutcome::kInvalidFormat, {"Invalid file format!"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Document, DamagedFileOpensWhatItHoldsAndSaysSo) {
    std::vector<std::uint8_t> bytes = DesignFixture("every_class.orv");
    // The cut also takes the closing '#', so the reader meets the end of the file inside a record.
    bytes.resize(bytes.size() - 40);  // the light's record is cut short
    const std::string path = PathIn("damaged.orv");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string damaged =
        "The file is damaged: 1 record(s) could not be read and were left out!";
    ASSERT_EQ(OpenDocument(path), OpenOutcome::kOpened);
    // The whole fixture gives eight objects; the seven before the cut still load.
    EXPECT_EQ(States(ObjectList()).size(), 7u);
    EXPECT_EQ(m_toolkit.LastStatus(), damaged);
    // Cleared so that the message checked after the insert cannot be the one left by the open.
    m_toolkit.statusTexts.clear();
    ASSERT_TRUE(InsertDocument(path));
    // The insert keeps the seven objects already there and adds the same seven again, and it
    // counts as a success despite the lost record.
    EXPECT_EQ(States(ObjectList()).size(), 14u);
    EXPECT_EQ(m_toolkit.LastStatus(), damaged);
}

TEST_F(Document, AnEmptyDesignTheProgramSavedOpensAgain) {
    Answer(PathIn("empty.orv"));
    ASSERT_TRUE(DispatchCommand(kCmdFileSaveAs));
    // An empty design is the 16 bytes of header and the closing '#'.
    EXPECT_EQ(FileBytes(PathIn("empty.orv")).size(), 17u);
    testing::AppendWithStates(ObjectList(), {0, 1});
    Answer(PathIn("empty.orv"));
    ASSERT_TRUE(DispatchCommand(kCmdFileOpen));
    EXPECT_TRUE(ObjectList().Empty());
    EXPECT_EQ(DocumentPath(), PathIn("empty.orv"));
    EXPECT_EQ(m_toolkit.windowTitle, "empty.orv - Orvane");
    // The open alone accounts for this backup and the snapshot below; the Save As before it takes
    // neither.
    EXPECT_EQ(m_backups, 1);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_toolkit.LastStatus().find("damaged"), std::string::npos);
    // Inserting it still adds nothing and says so.
    EXPECT_FALSE(InsertDocument(PathIn("empty.orv")));
    EXPECT_EQ(m_toolkit.LastStatus(), "Invalid file format or insert file contains no object!");
}

// A mesh whose face names a vertex past its points: its record can be followed, so it is kept
// and the next save gives the file back byte for byte, with nothing reported as lost.
TEST_F(Document, AMeshWithABadFaceOpensAndSavesBackUnchanged) {
    // Two fixtures are joined into one design: the curve file gives the header and the first
    // record, the mesh file the second record and the closing '#'.
    std::vector<std::uint8_t> bytes = DesignFixture("curve.orv");
    bytes.pop_back();  // '#'
    std::vector<std::uint8_t> mesh = DesignFixture("mesh.orv");
    mesh[249] = 9;  // the first vertex index of the first face; the mesh has 4 points
    // Skips the mesh file's own 16-byte header, which would otherwise stand in the middle of the
    // records.
    bytes.insert(bytes.end(), mesh.begin() + 16, mesh.end());
    const std::string path = PathIn("damaged-mesh.orv");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Answer(path);
    ASSERT_TRUE(DispatchCommand(kCmdFileOpen));
    ASSERT_EQ(States(ObjectList()).size(), 2u);
    EXPECT_EQ(m_toolkit.LastStatus().find("damaged"), std::string::npos);
    // The open has set the document path, so Save needs no dialog and no second answer is queued.
    ASSERT_TRUE(DispatchCommand(kCmdFileSave));
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(Document, InsertAppendsWithSavedStatesAsAOneShotCommand) {
    testing::AppendWithStates(ObjectList(), {1});
    Answer(DesignFixturePath("surface_loops.orv"));
    ASSERT_TRUE(DispatchCommand(kCmdFileInsert));
    EXPECT_EQ(m_toolkit.fileDialogs.back().title, "Insert");
    // The object already there stays first with state 1, and the inserted one keeps the 3 it was
    // saved with.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_backups, 0);
}

TEST_F(Document, InsertRefusalsSayWhy) {
    EXPECT_FALSE(InsertDocument(PathIn("missing.orv")));
    EXPECT_EQ(m_toolkit.LastStatus(), "Cannot open insert file!");
    // A valid design with no objects is refused with the same message as a bad format, although
    // Open accepts such a file.
    EXPECT_FALSE(InsertDocument(DesignFixturePath("empty.orv")));
    EXPECT_EQ(m_toolkit.LastStatus(), "Invalid file format or insert file contains no object!");
    EXPECT_TRUE(ObjectList().Empty());
}

TEST_F(Document, SaveWithoutAPathAsksForOneThenSavesWithoutAsking) {
    // One state for each outcome: 0 and 2 are written and stay, -1 stays in memory only, and -99
    // and -120 are purged.
    testing::AppendWithStates(ObjectList(), {0, -1, -99, -120, 2});
    Answer(PathIn("new.orv"));
    ASSERT_TRUE(DispatchCommand(kCmdFileSave));
    ASSERT_EQ(m_toolkit.fileDialogs.size(), 1u);
    // Dissolved objects and deletions 99 levels deep are purged once the file is written.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, -1, 2}));
    CObjectChain chain;
    // Only 0 and 2 reach the file. The object at -1 is still in the list after the save but is not
    // written.
    EXPECT_EQ(ReadDesignFile(PathIn("new.orv"), chain).count, 2);

    // A change made after the first save, so that reading 3 back proves the second save wrote the
    // file again.
    ObjectList().First()->m_state = 3;
    ASSERT_TRUE(DispatchCommand(kCmdFileSave));
    EXPECT_EQ(m_toolkit.fileDialogs.size(), 1u);
    CObjectChain again;
    ASSERT_EQ(ReadDesignFile(PathIn("new.orv"), again).count, 2);
    EXPECT_EQ(again.Objects()[0]->m_state, 3);
}

TEST_F(Document, FailedSaveSaysSoAndChangesNothing) {
    // A successful save would purge the object at -99, so finding it afterwards shows that the
    // purge waits for the write to succeed.
    testing::AppendWithStates(ObjectList(), {0, -99});
    // The first path lies in a folder that does not exist, the second is itself a folder.
    const std::pair<std::string, std::string> cases[] = {
        {PathIn("no-such-folder/x.orv"), "No such file or directory"},
        {m_folder.string(), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        m_toolkit.messages.clear();
        EXPECT_FALSE(SaveDocument(path));
        ASSERT_EQ(m_toolkit.messages.size(), 1u);
        EXPECT_EQ(m_toolkit.messages[0],
                  "Orvane: Cannot write to file!!!\n" + path + "\n" + reason);
        EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, -99}));
        EXPECT_EQ(DocumentPath(), "");
    }
    // The folder is still empty, so a failed save leaves no partial or temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 0);
}

TEST_F(Document, SavingReplacesTheFileKeepingItsPermissions) {
    const std::string path = PathIn("kept.orv");
    std::ofstream(path) << "old";
    // Mode 0640 differs from the 0644 a new file gets under the common umask of 022, so a
    // replacement made with default permissions would show.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    testing::AppendWithStates(ObjectList(), {1});
    ASSERT_TRUE(SaveDocument(path));
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The old content began with 'o', so a leading 'K' shows that the design has replaced it.
    EXPECT_EQ(FileBytes(path).front(), 'K');
    // The design is the only entry, so nothing used during the save is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(Document, NewWritesTheBackupEmptiesTheModelAndTakesASnapshot) {
    ASSERT_EQ(OpenDocument(DesignFixturePath("curve.orv")), OpenOutcome::kOpened);
    ASSERT_TRUE(DispatchCommand(kCmdFileNew));
    EXPECT_TRUE(ObjectList().Empty());
    // One backup comes from the open, which takes it even over an empty list, and one from New;
    // the snapshots add up the same way.
    EXPECT_EQ(m_backups, 2);
    EXPECT_EQ(m_snapshots, 2);
    EXPECT_EQ(DocumentPath(), "");
    EXPECT_EQ(m_toolkit.windowTitle, "Untitled - Orvane");
}

TEST_F(Document, StartupOpensTheNamedDesignOrRefuses) {
    EXPECT_TRUE(OpenStartupDocument(DesignFixturePath("jewel.orv")));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0}));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenStartupDocument(PathIn("missing.orv")));
    // Ends the capture begun above. Google Test allows one stderr capture at a time, so this must
    // come before the next one starts.
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("cannot open " + PathIn("missing.orv")), std::string::npos) << error;
    EXPECT_TRUE(OpenStartupDocument(""));
    EXPECT_TRUE(ObjectList().Empty());
    // The empty design a save of an empty model writes is a design like any other.
    EXPECT_TRUE(OpenStartupDocument(DesignFixturePath("empty.orv")));
    // An empty design still becomes the current document, with its path kept.
    EXPECT_EQ(DocumentPath(), DesignFixturePath("empty.orv"));
    ::testing::internal::CaptureStderr();
    std::vector<std::uint8_t> bytes = DesignFixture("empty.orv");
    bytes[15] = 'X';
    std::ofstream(PathIn("bad.orv"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_FALSE(OpenStartupDocument(PathIn("bad.orv")));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("invalid file format"),
              std::string::npos);
}

}  // namespace
}  // namespace orvane
