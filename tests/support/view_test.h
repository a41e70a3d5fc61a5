// The base of the core tests that drive modes with the mouse: the fake toolkit, the program
// state and the view window with one front viewport 400 x 300 at (2, 2) (model X to the right,
// Z up), connected to the program's redraw hooks as in the running program.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "display/win_view.h"
#include "geometry/vec3f.h"
#include "interaction/commands/view_commands.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/program.h"
#include "model/model_object.h"
#include "model/object_list.h"
#include "support/fake_toolkit.h"

namespace orvane::testing {

struct Pixel {
    int x = 0;
    int y = 0;
};

class CViewTest : public ::testing::Test {
protected:
    CFakeToolkit m_toolkit;
    CProgram m_program;
    CWinView m_view;
    int m_snapshots = 0;

    void SetUp() override {
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
        ConnectViews(m_view.Views(), nullptr);
        m_view.Resize(404, 304);
        CDrawDevice::PickAperture() = 2;
    }

    void TearDown() override {
        InstallMode(nullptr);
        DisconnectViews();
        m_program.m_writeSnapshot = nullptr;
        CDrawDevice::PickAperture() = 2;  // a process-wide setting some modes raise
    }

    // The pixel of model point p in the active viewport.
    static Pixel PixelOf(Vec3f p) {
        Views().PrepareViewport();
        const Vec3f pixel = Views().Device().ToPixel(p);
        return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
    }

    static void Click(Pixel at, MouseButton button = MouseButton::Left) {
        RouteButtonDown(button, FlagOf(button), at.x, at.y);
        RouteButtonUp(button, 0, at.x, at.y);
    }
    static void Click(Vec3f p, MouseButton button = MouseButton::Left) {
        Click(PixelOf(p), button);
    }

    // A press at from, moves evenly spaced up to to, and the release there.
    static void Drag(Pixel from, Pixel to, MouseButton button = MouseButton::Left, int moves = 2) {
        const int held = FlagOf(button);
        RouteButtonDown(button, held, from.x, from.y);
        for (int step = 1; step <= moves; ++step)
            RouteMouseMove(held, from.x + (to.x - from.x) * step / moves,
                           from.y + (to.y - from.y) * step / moves);
        RouteButtonUp(button, 0, to.x, to.y);
    }
    static void Drag(Vec3f from, Vec3f to, MouseButton button = MouseButton::Left, int moves = 2) {
        Drag(PixelOf(from), PixelOf(to), button, moves);
    }

    // How many objects the model holds.
    static int ObjectCount() {
        int n = 0;
        for (const CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
            ++n;
        return n;
    }

    static CModelObject* Append(std::unique_ptr<CModelObject> object, int state) {
        CModelObject* appended = AppendObject(std::move(object));
        appended->m_state = state;
        return appended;
    }

    // Answers the next dialog of Request with edit applied to its values.
    template <typename Request, typename Edit>
    void Answer(Edit edit, int code = kDialogOk) {
        m_toolkit.dialogAnswers.push_back([edit, code](CDialogRequest& request) {
            edit(dynamic_cast<Request&>(request));
            return code;
        });
    }

private:
    static int FlagOf(MouseButton button) {
        switch (button) {
            case MouseButton::Left:
                return kLeftButtonFlag;
            case MouseButton::Middle:
                return kMiddleButtonFlag;
            case MouseButton::Right:
                return kRightButtonFlag;
        }
        return 0;
    }
};

}  // namespace orvane::testing
