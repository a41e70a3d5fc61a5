// The glyph table of the stroke font.
#include "display/stroke_font.h"

namespace orvane {
namespace {

// clang-format off
constexpr StrokeGlyph kGlyphs[] = {
    {'.', 7, 1, {{true, 4, {{3, 0}, {5, 0}, {5, -2}, {3, -2}}}}},
    {'0', 9, 1, {{true, 4, {{1, 0}, {7, 0}, {7, -10}, {1, -10}}}}},
    {'1', 9, 1, {{false, 2, {{7, 0}, {7, -11}}}}},
    {'2', 9, 1, {{false, 6, {{7, 0}, {1, 0}, {1, -5}, {7, -5}, {7, -10}, {0, -10}}}}},
    {'3', 9, 2, {{false, 4, {{1, 0}, {7, 0}, {7, -10}, {0, -10}}},
                 {false, 2, {{1, -5}, {7, -5}}}}},
    {'4', 9, 2, {{false, 2, {{7, 0}, {7, -11}}},
                 {false, 3, {{1, -10}, {1, -5}, {7, -5}}}}},
    {'5', 9, 1, {{false, 6, {{1, 0}, {7, 0}, {7, -5}, {1, -5}, {1, -10}, {8, -10}}}}},
    {'6', 9, 1, {{false, 6, {{7, -10}, {1, -10}, {1, 0}, {7, 0}, {7, -5}, {1, -5}}}}},
    {'7', 9, 1, {{false, 3, {{7, 0}, {7, -10}, {0, -10}}}}},
    {'8', 9, 2, {{true, 4, {{1, 0}, {7, 0}, {7, -10}, {1, -10}}},
                 {false, 2, {{1, -5}, {7, -5}}}}},
    {'9', 9, 1, {{false, 6, {{1, 0}, {7, 0}, {7, -10}, {1, -10}, {1, -5}, {7, -5}}}}},
};
// clang-format on

}  // namespace

// Compares c with each of the eleven entries in turn, so a space, sign or letter ends in nullptr
// and the caller must test for that before reading the advance or the paths. The pointer leads
// into the constant table: it stays valid for the whole run and must not be freed.
const StrokeGlyph* FindStrokeGlyph(char c) {
    // Taken by reference because the address of a copy would dangle after the return.
    for (const StrokeGlyph& glyph : kGlyphs) {
        if (glyph.character == c)
            return &glyph;
    }
    return nullptr;
}

}  // namespace orvane
