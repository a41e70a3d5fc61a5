// Converting the program's file-dialog filters into Qt name filters, and the suffix each
// filter gives a bare file name.
#pragma once

#include <QStringList>
#include <string>

namespace orvane {

// "Description|pattern|Description|pattern|" (patterns separated by ';') into Qt name filters
// "Description (pattern pattern)". A description's own "(...)" is replaced by the patterns,
// "*.*" becomes "*" so that names without a dot match, and a trailing half pair is dropped.
QStringList QtNameFilters(const std::string& filter);

// The suffix a name typed without one gets under a Qt name filter, from the first pattern of
// its last bracket pair: "stl" for "STL (*.stl)"; empty when that pattern is not "*.suffix"
// (such as "*" or "ring*.dxf").
QString SuffixOfNameFilter(const QString& nameFilter);

}  // namespace orvane
