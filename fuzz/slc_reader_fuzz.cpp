// Fuzz target: any bytes through the slice file reader that Show slices plays. Every layer it
// hands on must hold only finite numbers, and a refusal must say what is wrong.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "manufacturing/slc_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    orvane::CSlcReader reader(in);
    orvane::SlcReadLayer layer;
    orvane::SlcReadStatus status = reader.Status();
    while (status == orvane::SlcReadStatus::Layer) {
        status = reader.Next(layer);
        if (status != orvane::SlcReadStatus::Layer)
            break;
        if (!std::isfinite(layer.z))
            std::abort();
        for (const auto& boundary : layer.boundaries) {
            if (boundary.size() % 2 != 0)
                std::abort();
            for (const float v : boundary) {
                if (!std::isfinite(v))
                    std::abort();
            }
        }
    }
    if ((status == orvane::SlcReadStatus::NotSlc || status == orvane::SlcReadStatus::Damaged) &&
        reader.Problem().empty())
        std::abort();
    return 0;
}
