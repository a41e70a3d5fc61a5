// The gem library is read once at start-up with the design-file reader.
#include "model/gem_library_loader.h"

#include "model/design_file.h"
#include "model/gem_library.h"

namespace orvane {

int LoadGemLibrary(const std::string& path) {
    return LoadGemLibrary(GemLibrary(), path);
}

int LoadGemLibrary(CGemLibrary& library, const std::string& path) {
    library.Clear();
    CObjectChain chain;
    if (ReadDesignFile(path, chain).count <= 0)
        return 0;
    for (std::unique_ptr<CModelObject>& gem : chain.ReleaseObjects())
        library.Add(std::move(gem));
    return library.Count();
}

}  // namespace orvane
