// DispatchCommand and RunOneShot: how each kind of command runs, and the mode it leaves.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "interaction/command_registry.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

// A mode that logs what happens to it.
class CLoggingMode : public CInteractionMode {
public:
    // Binds to the caller's vector without copying it, so the vector has to outlive the mode.
    explicit CLoggingMode(std::vector<std::string>& log) : m_log(log) {}
    void OnInstall() override { m_log.push_back("install"); }
    void OnRemove() override { m_log.push_back("remove"); }
    void Undo() override { m_log.push_back("undo"); }
    void Redo() override { m_log.push_back("redo"); }

private:
    std::vector<std::string>& m_log;
};

// Pairs a fake toolkit with a real program and turns the program's effects into log words. One
// vector then shows the order of mode, command body and snapshot calls.
class CommandDispatch : public ::testing::Test {
protected:
    // Declared first, so it is built before the program and destroyed after it.
    testing::CFakeToolkit m_toolkit;
    // Before the program: its modes write to the log while the program ends.
    std::vector<std::string> m_log;
    CProgram m_program;

    // Replaces the program's snapshot and redo hooks with log entries, so each call leaves a trace
    // at its place in the sequence.
    void SetUp() override {
        m_program.m_writeSnapshot = [this] { m_log.push_back("snapshot"); };
        m_program.m_dropRedo = [this] { m_log.push_back("drop redo"); };
    }
};

TEST_F(CommandDispatch, OneShotInstallsPickModeRunsBodyThenSnapshots) {
    InstallMode(std::make_unique<CLoggingMode>(m_log));
    // Installing logged "install"; clearing it leaves just what the dispatch itself causes.
    m_log.clear();
    m_program.m_commands.Register(40001, RunKind::OneShot, [this] { m_log.push_back("body"); });
    EXPECT_TRUE(DispatchCommand(40001));
    // The old mode is removed before the body runs, and the snapshot comes after the body, so it
    // can take in the body's changes. No "install" appears because the pick mode that takes over
    // does not log.
    EXPECT_EQ(m_log, (std::vector<std::string>{"remove", "drop redo", "body", "snapshot"}));
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(m_toolkit.LastStatus(), "Picking...");
}

TEST_F(CommandDispatch, ViewAndModeCommandsWriteNoSnapshot) {
    m_program.m_commands.Register(40002, RunKind::View, [this] { m_log.push_back("view"); });
    EXPECT_TRUE(DispatchCommand(40002));
    // The whole log is compared, so a "snapshot" or "drop redo" entry would fail the test as
    // surely as a missing "view".
    EXPECT_EQ(m_log, std::vector<std::string>{"view"});
}

// A mode whose left press asks for more memory than there is.
class CGreedyMode : public CInteractionMode {
public:
    int OnLeftDown(int, int, int) override { throw std::bad_alloc(); }
};

TEST_F(CommandDispatch, RunningOutOfMemoryStopsTheCommandOrEditNotTheProgram) {
    // A length_error is not a bad_alloc, so this command and the next show that both exception
    // types end in the same message.
    m_program.m_commands.Register(40009, RunKind::OneShot, [] {
        std::vector<char> huge;
        huge.reserve(huge.max_size() + 1);  // throws std::length_error, allocating nothing
    });
    m_program.m_commands.Register(40010, RunKind::Dialog, [] { throw std::bad_alloc(); });
    // True here means that the id was found, not that the body finished: the body threw and
    // dispatch still returns true.
    EXPECT_TRUE(DispatchCommand(40009));
    EXPECT_EQ(m_toolkit.LastStatus(),
              "Not enough memory for command 40009: it was stopped and the program goes on!");
    EXPECT_TRUE(DispatchCommand(40010));
    EXPECT_EQ(m_toolkit.LastStatus(),
              "Not enough memory for command 40010: it was stopped and the program goes on!");
    // A command the menu shows is named by its menu text.
    m_program.m_commands.Register(kCmdFileNew, RunKind::Frame, [] { throw std::bad_alloc(); });
    EXPECT_TRUE(DispatchCommand(kCmdFileNew));
    EXPECT_EQ(m_toolkit.LastStatus(),
              "Not enough memory for New: it was stopped and the program goes on!");

    InstallMode(std::make_unique<CGreedyMode>());
    // The throw happens inside the press handler. The route must still return a result without
    // mouse capture, and tracking must be off, or later moves would belong to a drag that never
    // began.
    EXPECT_FALSE(RouteButtonDown(MouseButton::Left, kLeftButtonFlag, 10, 10).captureMouse);
    EXPECT_FALSE(MouseRouting().tracking);
    EXPECT_EQ(m_toolkit.LastStatus(),
              "Not enough memory for this edit: it was stopped and the program goes on!");
}

TEST_F(CommandDispatch, UnknownIdIsIgnored) {
    // An id with no registration gives false and leaves the log empty, so neither the redo hook
    // nor the snapshot hook ran.
    EXPECT_FALSE(DispatchCommand(1));
    EXPECT_FALSE(m_program.m_commands.IsEnabled(1));
    EXPECT_TRUE(m_log.empty());
}

// Undo and Redo are ordinary commands whose work is done by whichever mode is current; the logging
// mode shows that each call arrives once and in order.
TEST_F(CommandDispatch, UndoAndRedoGoToTheCurrentMode) {
    InstallMode(std::make_unique<CLoggingMode>(m_log));
    m_log.clear();
    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(m_log, (std::vector<std::string>{"undo", "redo"}));
}

TEST_F(CommandDispatch, FrameCommandsReachTheToolkit) {
    DispatchCommand(kCmdHelpContents);
    ASSERT_EQ(m_toolkit.helpPages.size(), 1u);
    // Only the end of the path is compared, since the folder before it is not set by this test.
    EXPECT_TRUE(m_toolkit.helpPages[0].ends_with("/help/index.html"));
    DispatchCommand(kCmdHelpAbout);
    EXPECT_EQ(m_toolkit.dialogIds, std::vector<int>{100});
    DispatchCommand(kCmdFileExit);
    EXPECT_EQ(m_toolkit.closeRequests, 1);
}

TEST_F(CommandDispatch, SwapModeParksTheOldModeUntilTheNextSwap) {
    InstallMode(std::make_unique<CLoggingMode>(m_log));
    // Kept as a raw pointer to compare addresses with; the program owns the mode.
    CInteractionMode* first = CurrentMode();
    m_log.clear();
    SwapMode(nullptr, 0);  // from inside first's handler: first stays alive, parked
    EXPECT_EQ(m_program.m_parkedMode.get(), first);
    // A null mode passed to SwapMode puts a pick mode in place, unlike InstallMode, which ignores
    // null.
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);
    EXPECT_TRUE(m_log.empty());  // notify 0: neither OnRemove nor OnInstall
    SwapMode(std::make_unique<CLoggingMode>(m_log), 1);
    // With notify 1 the new mode hears OnInstall. The first mode adds no "remove" even now that it
    // leaves the parking place.
    EXPECT_EQ(m_log, std::vector<std::string>{"install"});
    // The first mode may be gone by now, so its pointer is compared and not followed.
    EXPECT_NE(m_program.m_parkedMode.get(), first);
}

TEST_F(CommandDispatch, InstallingNothingKeepsTheCurrentMode) {
    InstallMode(std::make_unique<CLoggingMode>(m_log));
    CInteractionMode* current = CurrentMode();
    m_log.clear();
    InstallMode(nullptr);
    EXPECT_EQ(CurrentMode(), current);
    // An empty log shows that the current mode was not removed and installed again, which the
    // pointer check alone would miss.
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
}  // namespace orvane
