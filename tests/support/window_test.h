// The base of the tests that drive the view window as a whole: the fake toolkit, the program
// state and an 802 x 602 window connected to the program's redraw hooks, counting the pictures
// it presents.
#pragma once

#include <gtest/gtest.h>

#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/commands/view_commands.h"
#include "interaction/program.h"
#include "support/fake_toolkit.h"

namespace orvane::testing {

class CWindowTest : public ::testing::Test {
protected:
    CFakeToolkit m_toolkit;
    CProgram m_program;
    CWinView m_window;
    CViewportSet& m_views = m_window.Views();
    int m_presents = 0;

    void SetUp() override {
        ConnectViews(m_views, [this] { ++m_presents; });
        m_window.Resize(802, 602);
    }
    void TearDown() override { DisconnectViews(); }
};

}  // namespace orvane::testing
