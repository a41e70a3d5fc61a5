// orvane-gemlib: writes the gem library, a design file of the eight cut gem meshes in library
// order. Usage: orvane-gemlib OUTPUT
#include <cstdio>

#include "gem_cuts.h"
#include "model/design_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-gemlib OUTPUT\n");
        return 2;
    }
    std::vector<std::unique_ptr<orvane::CPolyMesh>> meshes;
    for (const orvane::gems::NamedGem& gem : orvane::gems::LibraryGems()) {
        meshes.push_back(orvane::gems::ToPolyMesh(gem.mesh));
        meshes.back()->m_state = orvane::kStateShown;
        if (meshes.size() > 1)
            meshes[meshes.size() - 2]->m_next = meshes.back().get();
    }
    if (!orvane::WriteDesignFile(argv[1], meshes.front().get())) {
        std::fprintf(stderr, "orvane-gemlib: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
