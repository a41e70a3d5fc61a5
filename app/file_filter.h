// Converting the program's file-dialog filters into Qt name filters.
#pragma once

#include <QStringList>
#include <string>

namespace orvane {

// "Description|pattern|Description|pattern|" (patterns separated by ';') into Qt name filters
// "Description (pattern pattern)". A description's own "(...)" is replaced by the patterns,
// "*.*" becomes "*" so that names without a dot match, and a trailing half pair is dropped.
QStringList QtNameFilters(const std::string& filter);

}  // namespace orvane
