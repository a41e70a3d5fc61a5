// The ring size lines of orvane-cli report.
#pragma once

#include <ostream>

#include "model/model_object.h"

namespace orvane::cli {

// One line for each picked surface from first on that is a ring band (MeasureRingBand): its
// 1-based place in the list, its inner diameter and the nearest size of every system ("-"
// where the system has none near it).
void TextRingSizes(const CModelObject* first, std::ostream& out);

}  // namespace orvane::cli
