// Fuzz target: any bytes through the NC path reader, whole and fed in pieces of a size the
// first byte chooses. The path must be the same either way, bounded, and hold only finite
// points within the largest coordinate it accepts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "manufacturing/nc_path_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const double scale = size > 0 ? 0.5 + data[0] % 4 : 1.0;
    const orvane::NcPath whole = orvane::ParseNcPath(bytes, scale);
    orvane::CNcPathParser parser(scale);
    const std::size_t piece = size > 0 ? 1 + data[0] % 17 : 1;
    for (std::size_t at = 0; at < size; at += piece)
        parser.Feed(bytes.substr(at, piece));
    const orvane::NcPath pieces = parser.Finish();
    if (pieces.points.size() != whole.points.size() ||
        pieces.skippedValues != whole.skippedValues ||
        whole.points.size() > orvane::kMaxNcPathPoints)
        std::abort();
    for (std::size_t k = 0; k < whole.points.size(); ++k) {
        if (!(whole.points[k].at == pieces.points[k].at) ||
            whole.points[k].rapid != pieces.points[k].rapid)
            std::abort();
        for (int a = 0; a < 3; ++a)
            if (!std::isfinite(whole.points[k].at[a]) ||
                std::fabs(whole.points[k].at[a]) > orvane::kMaxNcCoordinate)
                std::abort();
    }
    return 0;
}
