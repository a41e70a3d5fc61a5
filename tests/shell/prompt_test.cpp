// The prompt line: a prompt stays the idle text, and "Ready" never comes back after it.
#include "shell/prompt.h"

#include <gtest/gtest.h>

#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

class PromptLine : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        ResetPrompt();
    }
    void TearDown() override { ResetPrompt(); }

    testing::CFakeToolkit m_toolkit;
};

TEST_F(PromptLine, IdleTextIsReadyOnlyBeforeTheFirstPrompt) {
    EXPECT_EQ(IdleText(), "Ready");
    ShowPrompt("Bending");
    EXPECT_EQ(IdleText(), "Bending");
    EXPECT_EQ(m_toolkit.LastStatus(), "Bending");
    // Even an empty prompt replaces "Ready" for good.
    ShowPrompt("");
    EXPECT_EQ(IdleText(), "");
}

TEST_F(PromptLine, PromptByIdUsesTheCurrentLanguage) {
    ShowPromptId(kStrPicking);
    EXPECT_EQ(PromptText(), "Picking...");
    SetLanguage(Language::TraditionalChinese);
    ResetPrompt();
    EXPECT_EQ(IdleText(), "就緒");
    ShowPromptId(kStrPicking);
    EXPECT_EQ(IdleText(), "選取中...");
    SetLanguage(Language::English);
}

TEST_F(PromptLine, ComplainShowsThePromptAndBeeps) {
    Complain("No more undo!!!");
    EXPECT_EQ(m_toolkit.LastStatus(), "No more undo!!!");
    EXPECT_EQ(m_toolkit.beeps, 1);
    EXPECT_EQ(IdleText(), "No more undo!!!");
}

}  // namespace
}  // namespace orvane
