// StateColor: the three object colours and which was set last.
#include "display/state_color.h"

#include "display/draw_device.h"

namespace orvane {
namespace {

// Translates object states into colour kinds and kinds into colours, and keeps the last kind set
// in one variable shared by all devices, which starts as visible.
int g_lastKind = kVisibleColor;

}  // namespace

Rgb StateColorValue(int kind) {
    switch (kind) {
        case kWhiteColor:
            return kPickedColour;
        case kReferenceColor:
            return kReferenceColour;
        default:
            return kVisibleColour;
    }
}

void StateColor(CDrawDevice& device, int kind) {
    g_lastKind = kind;
    device.SetColor(StateColorValue(kind));
}

int LastStateColor() {
    return g_lastKind;
}

// States 10 and 11 share the reference colour. Test for -1 before passing the result on:
// StateColorValue's default case would turn it into the visible colour.
int StateColorKindOf(ObjectState state) {
    switch (state) {
        case kStateShown:
            return kVisibleColor;
        case kStatePicked:
            return kWhiteColor;
        case 10:
        case 11:
            return kReferenceColor;
        default:
            return -1;
    }
}

}  // namespace orvane
