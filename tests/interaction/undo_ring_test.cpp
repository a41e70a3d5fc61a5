// Undo, redo, backup and restore through the commands the Edit and File menus dispatch, with
// the snapshot files in a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "interaction/command_registry.h"
#include "interaction/program.h"
#include "interaction/state_folder.h"
#include "interaction/undo_history.h"
#include "interaction/undo_ring.h"
#include "interaction/undo_snapshot.h"
#include "model/byte_stream.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"
#include "temp_folder.h"

namespace orvane {
namespace {

using testing::States;

// A file that cannot be opened reads as an empty string, so comparing two reads proves something
// only when one is known to hold text. Binary mode keeps the bytes as they are on disk.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The model's curves by their first control point's x, in list order.
std::vector<float> CurveMarks() {
    // The walk does not look at m_state, so a deleted curve that is still in the list is counted
    // too. Objects that are not curves are skipped, and a curve without points would throw at
    // at(0).
    std::vector<float> marks;
    for (const CModelObject* object = ObjectList().First(); object; object = object->m_next)
        if (const auto* curve = dynamic_cast<const CCurve*>(object))
            marks.push_back(curve->m_points.at(0).x);
    return marks;
}

// Each test starts with slot 0 holding the empty model, and the slot numbers in the tests count
// from there: the first AddCurve fills slot 1, the second slot 2.
class UndoHistory : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the program ends, and deletes its run files,
    // while the toolkit and the folder still exist. Declaring the folder later would remove it
    // under a running program.
    testing::CTempFolder m_folder;
    testing::CFakeToolkit m_toolkit;
    std::unique_ptr<CProgram> m_program = std::make_unique<CProgram>();

    void SetUp() override {
        ASSERT_FALSE(m_folder.Path().empty());
        // The history has to be started before NewDocument, whose snapshot is the first one
        // written into the test's folder.
        StartUndoHistory(m_folder.Path());
        NewDocument();
    }

    // What the document's New does: the backup of the model, an empty model, a snapshot.
    static void NewDocument() {
        // The reset comes before the snapshot, so the step recorded is the empty model and not the
        // one just backed up.
        ResetModel(9999);
        WriteSnapshot();
    }

    // One change made by a one-shot command: a curve marked by its first point's x.
    static void AddCurve(float mark) {
        // The tests count on one RunOneShot writing exactly one snapshot; a second one would shift
        // every slot number and undo count below.
        RunOneShot([mark] {
            AppendObject(testing::MakeCurve({{mark, 0, 0}, {mark, 1, 0}, {mark, 2, 0}}));
        });
    }

    // Dereferences the ring without a check, so it may be called only between SetUp and the end of
    // the program.
    CUndoRing& Ring() { return *UndoRing(); }
};

TEST_F(UndoHistory, FreshRunHasNothingToUndoThenOneChangeGoesBackAndForth) {
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(m_toolkit.LastStatus(), "No more undo!!!");
    EXPECT_EQ(m_toolkit.beeps, 1);

    // History is now slot 0 empty and slot 1 with curve 7: one undo and one redo succeed silently,
    // and the second redo is refused with a beep and leaves the model alone.
    AddCurve(7);
    DispatchCommand(kCmdEditUndo);
    EXPECT_TRUE(ObjectList().Empty());
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(CurveMarks(), std::vector<float>{7});
    EXPECT_EQ(States(ObjectList()), std::vector<int>{1});
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(m_toolkit.LastStatus(), "No more redo!!!");
    EXPECT_EQ(m_toolkit.beeps, 2);
    EXPECT_EQ(CurveMarks(), std::vector<float>{7});
}

// The ring keeps 32 snapshots, and the current model is one of them, which leaves 31 steps back.
// With the empty start, 41 snapshots are written, so the oldest nine are overwritten and the empty
// model can no longer be reached.
TEST_F(UndoHistory, FortyChangesAllowThirtyOneUndosOfTheNewest) {
    for (int change = 1; change <= 40; ++change)
        AddCurve(static_cast<float>(change));
    for (int undo = 1; undo <= 31; ++undo) {
        DispatchCommand(kCmdEditUndo);
        // A refused undo beeps, so a count of zero shows that the step was really taken. ASSERT
        // stops at the first bad step instead of repeating the failure.
        ASSERT_EQ(m_toolkit.beeps, 0) << "undo " << undo;
        ASSERT_EQ(CurveMarks().size(), 40u - undo);
    }
    // After 31 undos 40 - 31 = 9 curves remain, and the last one in the list carries mark 9.
    EXPECT_EQ(CurveMarks().back(), 9.0f);
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(m_toolkit.LastStatus(), "No more undo!!!");
    EXPECT_EQ(CurveMarks().size(), 9u);
    // The refused undo moved no counter. The newest snapshot is that of change 40, which wrapped
    // round to slot 40 - 32 = 8.
    EXPECT_EQ(ReadText(Ring().CounterPath()), "31 32 8");  // back steps, valid count, newest
}

TEST_F(UndoHistory, AChangeOrAnInstalledModeAfterUndoForgetsTheStepsAhead) {
    for (int change = 1; change <= 3; ++change)
        AddCurve(static_cast<float>(change));

    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditUndo);
    // Two undos have left {1} current with {1, 2} and {1, 2, 3} ahead. Installing the mode drops
    // both, so the redo below is refused although the model never changed.
    DispatchCommand(kCmdPickPick);  // installs a mode without changing the model
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(m_toolkit.LastStatus(), "No more redo!!!");

    AddCurve(4);
    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditRedo);
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(m_toolkit.LastStatus(), "No more redo!!!");
    EXPECT_EQ(CurveMarks(), (std::vector<float>{1, 4}));
    // Back through the change, the mode and the two undone steps to the empty start.
    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditUndo);
    EXPECT_TRUE(ObjectList().Empty());
    // Refused because the history holds three models: empty, {1} and {1, 4}. Two undos cover them,
    // so installing the mode dropped the steps ahead without adding one of its own.
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(m_toolkit.LastStatus(), "No more undo!!!");
}

TEST_F(UndoHistory, DeletedObjectsTravelInSnapshotsWithTheirLevels) {
    AddCurve(1);
    // Delete keeps the object in the list and turns its state from 1 to -1. Snapshots therefore
    // have to carry the state, or redo would bring the curve back undeleted.
    DispatchCommand(kCmdEditDelete);
    EXPECT_EQ(States(ObjectList()), std::vector<int>{-1});
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(States(ObjectList()), std::vector<int>{1});
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(States(ObjectList()), std::vector<int>{-1});
    DispatchCommand(kCmdEditUndelete);
    EXPECT_EQ(States(ObjectList()), std::vector<int>{1});
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
}

TEST_F(UndoHistory, UnreadableSnapshotLeavesTheModelWhileTheCountersMove) {
    AddCurve(1);
    AddCurve(2);
    // Slot 1 holds the model with curve 1 alone, the target of the first undo. That undo fails to
    // load and keeps {1, 2}, yet still counts as a step, so the second undo loads slot 0, the
    // empty start.
    std::filesystem::remove(Ring().SnapshotPath(1));
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(CurveMarks(), (std::vector<float>{1, 2}));
    DispatchCommand(kCmdEditUndo);
    EXPECT_TRUE(ObjectList().Empty());
}

// A snapshot whose write was cut short must not replace the model with the part it holds.
TEST_F(UndoHistory, ASnapshotCutShortLeavesTheModelWhileTheCountersMove) {
    AddCurve(1);
    AddCurve(2);
    AddCurve(3);
    const std::string second = Ring().SnapshotPath(2);  // the model of curves 1 and 2
    // Slot 2 is damaged in the middle of the history and so is met from both sides. Undo from slot
    // 3 keeps {1, 2, 3}, and redo from slot 1 keeps {1}; the step after each gets past it.
    std::filesystem::resize_file(second, std::filesystem::file_size(second) / 2 + 3);
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(CurveMarks(), (std::vector<float>{1, 2, 3}));
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(CurveMarks(), (std::vector<float>{1, 2, 3}));
    // An unreadable snapshot is passed over without a beep; beeps are for the ends of the history.
    EXPECT_EQ(m_toolkit.beeps, 0);
}

TEST_F(UndoHistory, RestoreTwiceShowsTheTwoModelsAlternately) {
    AddCurve(1);
    NewDocument();  // curve 1 becomes the backup
    AddCurve(2);
    // Restore exchanges the model and the backup: {1} is loaded and {2} becomes the new backup,
    // which is why the next Restore brings {2} back.
    DispatchCommand(kCmdFileRestore);
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
    DispatchCommand(kCmdFileRestore);
    EXPECT_EQ(CurveMarks(), std::vector<float>{2});
    DispatchCommand(kCmdFileRestore);
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
    // Each Restore is one step of the history.
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(CurveMarks(), std::vector<float>{2});
}

TEST_F(UndoHistory, RestoreRefusesAMissingEmptyOrForeignBackupAndKeepsTheModel) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;  // empty: no backup file at all
        const char* message;
    };
    CByteWriter emptyDesign;
    // A design without objects must still encode to some bytes. If it were empty, the loop would
    // write no file and the case would get the message for a missing backup.
    WriteDesign(emptyDesign, nullptr);
    const std::vector<Case> cases = {
        {"missing", {}, "Cannot open backup file"},
        {"no object", emptyDesign.Bytes(), "Backup file contains no object!"},
        {"not a design", {'h', 'e', 'l', 'l', 'o'}, "Backup file contains no object!"},
    };
    AddCurve(5);
    for (const Case& c : cases) {
        // Clears what the previous case left behind. Removing a file that does not exist is no
        // error, so the first case may run it too.
        std::filesystem::remove(Ring().BackupPath());
        if (!c.bytes.empty()) {
            ASSERT_TRUE(ReplaceFileBytes(Ring().BackupPath(), c.bytes));
        }
        DispatchCommand(kCmdFileRestore);
        EXPECT_EQ(m_toolkit.LastStatus(), c.message) << c.name;
        EXPECT_EQ(CurveMarks(), std::vector<float>{5}) << c.name;
    }
}

TEST_F(UndoHistory, AModelWithoutUndeletedObjectsNeverOverwritesTheBackup) {
    AddCurve(3);
    NewDocument();
    const std::string backup = ReadText(Ring().BackupPath());
    // Guards the comparison below: were no backup written, both reads would be empty and would
    // match.
    ASSERT_FALSE(backup.empty());
    NewDocument();  // empty model
    AddCurve(4);
    // The curve stays in the list with a negative state, so a check for an empty list alone would
    // let this model replace the backup of curve 3.
    DispatchCommand(kCmdEditDelete);
    NewDocument();  // only a deleted object
    EXPECT_EQ(ReadText(Ring().BackupPath()), backup);
    DispatchCommand(kCmdFileRestore);
    EXPECT_EQ(CurveMarks(), std::vector<float>{3});
}

TEST_F(UndoHistory, EndingTheProgramDeletesTheRunFilesAndKeepsTheBackup) {
    AddCurve(1);
    NewDocument();
    const std::string folder = m_folder.Path();
    const std::string counter = Ring().CounterPath();
    // Slot 0 comes from SetUp, slot 1 from AddCurve and slot 2 from NewDocument, so slot 2 is the
    // last file of this run.
    ASSERT_TRUE(std::filesystem::exists(folder + "00000002.tmp"));
    ASSERT_TRUE(std::filesystem::exists(counter));
    // Both paths were copied beforehand, since the ring must not be asked for them once the
    // program has ended.
    m_program.reset();
    for (int slot = 0; slot <= 2; ++slot)
        EXPECT_FALSE(std::filesystem::exists(folder + "0000000" + std::to_string(slot) + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(counter));
    EXPECT_TRUE(std::filesystem::exists(folder + "__kerv__.bak"));
}

TEST_F(UndoHistory, ASecondRunningCopyKeepsToItsOwnSnapshotNames) {
    AddCurve(1);
    const std::string firstSnapshot = ReadText(Ring().SnapshotPath(1));
    const std::string firstCounter = ReadText(Ring().CounterPath());
    {
        CUndoRing second(m_folder.Path());  // as a second copy started in the same folder
        EXPECT_NE(second.SnapshotPath(0), Ring().SnapshotPath(0));
        EXPECT_NE(second.CounterPath(), Ring().CounterPath());
        ObjectList().PurgeObjects(1 << 30);
        // Two writes fill the second ring's slots 0 and 1, the same numbers the first ring has
        // used, so shared names would overwrite the first ring's files.
        second.WriteSnapshot();
        second.WriteSnapshot();
        EXPECT_TRUE(std::filesystem::exists(second.SnapshotPath(1)));
    }  // the second copy ends and deletes only its own files
    EXPECT_EQ(ReadText(Ring().SnapshotPath(1)), firstSnapshot);
    EXPECT_EQ(ReadText(Ring().CounterPath()), firstCounter);
    // Undo and redo load the first ring's slots 0 and 1 from disk, which shows that they survived
    // the second ring's end and still read back as curve 1.
    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(CurveMarks(), std::vector<float>{1});
}

TEST(UndoSnapshot, KeepsEveryStateAndSkipsStrayBytesAndUnknownRecords) {
    CObjectList list;
    testing::AppendWithStates(list, {0, 1, 3, -2, -99});
    std::vector<std::uint8_t> bytes = EncodeSnapshot(list.First());
    // A stray byte and a record of an unknown type before the end mark.
    bytes.insert(bytes.end() - 1, {'x', 0, 77, 0, 0, 0});
    CObjectChain chain;
    const SnapshotDecode decode = DecodeSnapshot(bytes, chain);
    EXPECT_EQ(decode.count, 5);
    EXPECT_TRUE(decode.whole);
    std::vector<int> states;
    for (const auto& object : chain.Objects())
        states.push_back(object->m_state);
    EXPECT_EQ(states, (std::vector<int>{0, 1, 3, -2, -99}));

    // A record cut short ends the list there; a cut after the last record still lacks the end
    // mark. Neither reads whole.
    const struct {
        // keep is how many leading bytes survive, and count is an upper limit, not the exact
        // number of objects read. Keeping all but the final byte loses just the end mark, so all
        // five objects may still be read.
        std::size_t keep;
        int count;
    } cuts[] = {{bytes.size() / 2, 2}, {bytes.size() - 1, 5}};
    for (const auto& c : cuts) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(c.keep));
        CObjectChain partial;
        const SnapshotDecode shortened = DecodeSnapshot(cut, partial);
        EXPECT_LE(shortened.count, c.count) << c.keep;
        EXPECT_FALSE(shortened.whole) << c.keep;
    }
}

TEST(StateFolder, RunFilesGoToTheUserStateFolderWhenTheProgramFolderIsNotWritable) {
    testing::CTempFolder home;
    // A folder that does not exist cannot be written to, so it serves as the program folder that
    // has to be passed over.
    const std::string missing = home.Path() + "no-such-program-folder/";
    EXPECT_EQ(ChooseStateFolder(home.Path(), "", "/nowhere"), home.Path());
    EXPECT_EQ(ChooseStateFolder(missing, home.Path() + "xdg", "/nowhere"),
              home.Path() + "xdg/orvane/");
    EXPECT_EQ(ChooseStateFolder(missing, "relative/is/ignored", home.Path()),
              home.Path() + ".local/state/orvane/");
    // Choosing the folder also creates it with its missing parents, so the caller can write there
    // at once.
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() + ".local/state/orvane"));
}

}  // namespace
}  // namespace orvane
