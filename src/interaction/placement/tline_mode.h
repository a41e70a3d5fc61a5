// The T-Line mode: a press in an orthographic view places a construction line at the pointer.
#pragma once

#include <string>

#include "interaction/interaction_mode.h"

namespace orvane {

class CTLine;

// The left button places a line along the view's horizontal screen direction (the T-line's
// axis is the view's vertical world axis), the right button one along the vertical direction.
// The line follows the pointer, with snapping, until the button that made it is released,
// then it is picked and the edit becomes one undo step. The 3D view takes no T-lines.
class CTLineMode : public CInteractionMode {
public:
    void OnRemove() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    int OnRightUp(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    void Undo() override;
    void Redo() override;

private:
    void Begin(int screenDirection, int x, int y);
    void MoveTo(int x, int y);
    void Finish();

    CTLine* m_line = nullptr;
    int m_button = 0;  // 1 left, 2 right: the button that holds the line
};

// The status text while a T-line on axis moves: "    %c  %g" with the axis letter.
std::string TLinePositionText(int axis, float position);

}  // namespace orvane
