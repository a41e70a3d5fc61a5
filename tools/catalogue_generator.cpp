// orvane-catalogue: writes the starter catalogue of the model database into the program
// folder, which must hold the gem library and the materials already. Usage: orvane-catalogue
// FOLDER
#include <cstdio>
#include <iostream>
#include <string>

#include "catalogue_designs.h"
#include "gem_cuts.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-catalogue FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with('/'))
        folder += '/';
    orvane::CGemLibrary gems;
    orvane::LoadGemLibrary(gems, folder + orvane::kGemLibraryFileName);
    if (gems.Count() == 0) {
        std::fprintf(stderr, "orvane-catalogue: no gem library in %s\n", folder.c_str());
        return 1;
    }
    // The extents of jewels look their gems up in the current library.
    orvane::CGemLibrary* previous = orvane::SetCurrentGemLibrary(&gems);
    std::vector<std::string> cutNames;
    for (const orvane::gems::NamedGem& gem : orvane::gems::LibraryGems())
        cutNames.push_back(gem.name);
    const bool written = orvane::catalogue::WriteCatalogue(folder, gems, cutNames, std::cerr);
    orvane::SetCurrentGemLibrary(previous);
    return written ? 0 : 1;
}
