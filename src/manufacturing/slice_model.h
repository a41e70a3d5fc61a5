// SliceModel: the solids cut into layers and written to a slice file, through a temporary
// that replaces the named file only when the file is whole.
#pragma once

#include <cstdint>
#include <string>

#include "manufacturing/slice_settings.h"

namespace orvane {

class CFileSink;
class CGemLibrary;
class CModelObject;
class CProgress;

enum class SliceStatus {
    Done,
    Cancelled,     // the file is complete and readable but ends at endZ
    BadThickness,  // below kMinSliceThickness (or not a number): no file
    TooLarge,      // more samples along X or Y than the scan can address: no file
    NotWritten,    // the file could not be written; error says why
};

struct SliceResult {
    SliceStatus status = SliceStatus::Done;
    std::int64_t layersScanned = 0;
    std::int64_t layersTotal = 0;
    float endZ = 0.0f;  // the termination's Z level, output units
    std::string error;
};

// Slices the candidates from first on (following m_next; jewels from gems) to settings.path.
// progress gets the fraction of layers done after each layer; a stop ends the file properly
// at the layers written so far.
SliceResult SliceModel(const CModelObject* first, const CGemLibrary& gems,
                       const SliceSettings& settings, CProgress& progress);

// The same run into an open sink (a memory sink for tests); the sink is not committed.
SliceResult SliceModelTo(const CModelObject* first, const CGemLibrary& gems,
                         const SliceSettings& settings, CFileSink& sink, CProgress& progress);

}  // namespace orvane
