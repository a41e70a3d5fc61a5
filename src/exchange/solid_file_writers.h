// The files of a print-ready export: binary STL, ASCII STL in the text of the STL export, 3MF
// with its objects named after their material in millimetres, and Wavefront OBJ. Each writes
// every body into the sink; 3MF may fail in its library, which its result then says.
#pragma once

#include <span>
#include <string>

#include "exchange/print_solids.h"

namespace orvane {

class CFileSink;

enum class SolidFormat { AsciiStl, BinaryStl, ThreeMf, Obj };

// 80 header bytes, the facet count, then per facet its normal and corners as little-endian
// float32 and a zero attribute word.
void WriteBinaryStl(std::span<const PrintBody> bodies, CFileSink& sink);
void WriteAsciiStl(std::span<const PrintBody> bodies, CFileSink& sink);
// "o NAME", "v X Y Z" with the shortest text that reads back to the same double, "f A B C".
void WriteObj(std::span<const PrintBody> bodies, CFileSink& sink);
// The package lib3mf makes; empty when it succeeded, otherwise why it did not.
std::string Write3mf(std::span<const PrintBody> bodies, CFileSink& sink);

}  // namespace orvane
