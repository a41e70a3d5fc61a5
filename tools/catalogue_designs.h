// The starter catalogue shipped beside the program: one design per gem cut under "Stones", three
// ring designs under "Rings", each with a thumbnail rendered as Render to file renders it, and
// the index files that list them.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/object_list.h"

namespace orvane {
class CGemLibrary;
}

namespace orvane::catalogue {

// One design of the catalogue: its file name's stem inside its level's folder ("solitaire")
// and its objects.
struct CatalogueDesign {
    std::string stem;
    std::unique_ptr<CObjectList> objects;
};

// A jewel of each cut of the library, named after the cut in lower case ("round").
std::vector<CatalogueDesign> StoneDesigns(const std::vector<std::string>& cutNames);

// "plain-band": a band revolved from a rounded profile; "stone-band": a wider band with a row
// of five round stones along its top; "solitaire": a slim band, one large round stone and four
// prongs.
std::vector<CatalogueDesign> RingDesigns();

// Writes into folder (the program folder, holding "gemlib" and "MATERIAL/" already) the levels
// "Stones" and "Rings" with their designs (.orv), 100 x 100 thumbnails (.bmp) and indexes, and
// the top level "orvn.lib" last, so a run that fails part-way leaves no top level. False, with
// the reason on err, when a file cannot be written.
bool WriteCatalogue(const std::string& folder, const CGemLibrary& gems,
                    const std::vector<std::string>& cutNames, std::ostream& err);

}  // namespace orvane::catalogue
