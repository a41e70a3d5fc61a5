// The thread count of a pass, from its context, the environment or the machine.
#include "solids/pass_threads.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <thread>

namespace orvane {
namespace {

// More threads than this gains nothing on any machine the program runs on and only costs
// memory: every thread builds a scene of its own.
constexpr int kMaxThreads = 256;

}  // namespace

std::optional<int> ParseThreadCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || value <= 0)
        return std::nullopt;
    return std::min(value, kMaxThreads);
}

int PassThreadCount(int requested, int lines) {
    int count = std::min(requested, kMaxThreads);
    if (count <= 0) {
        const char* text = std::getenv("ORVANE_THREADS");
        const std::optional<int> asked = text ? ParseThreadCount(text) : std::nullopt;
        count = asked ? *asked
                      : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                   kMaxThreads);
    }
    return std::max(1, std::min(count, lines));
}

}  // namespace orvane
