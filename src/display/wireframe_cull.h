// Skipping what a viewport cannot show: an object whose drawing would stay wholly outside the
// device's clip rectangle is not drawn at all, which leaves the same pixels.
#pragma once

namespace orvane {

class CDrawDevice;
class CModelObject;

// True when nothing object draws in the wireframe mode can reach the clip rectangle of
// device under its current matrices. Decided for curves, surfaces and meshes from a model box
// that holds all their strokes, markers and labels; every other object, and any box that the
// projection cannot map safely (behind the eye, not a number), is never skipped.
bool OutOfView(CDrawDevice& device, const CModelObject& object, int mode);

}  // namespace orvane
