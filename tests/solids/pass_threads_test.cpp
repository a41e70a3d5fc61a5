// The thread count of a pass: from its context, else ORVANE_THREADS, else every core.
#include "solids/pass_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace orvane {
namespace {

// The whole text has to be a number, so a trailing letter or a leading blank refuses it, and a
// value too large is cut to 256 instead of refused.
TEST(PassThreads, TheEnvironmentValueIsAWholeNumberAboveZero) {
    const struct {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {"4", 4},
        {"1", 1},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"-3", std::nullopt},
        {"2x", std::nullopt},
        {" 3", std::nullopt},
        {"all", std::nullopt},
        {"100000", 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseThreadCount(c.text), c.count);
    }
}

// Sets ORVANE_THREADS for its lifetime and puts back what was there.
class CThreadsVariable {
public:
    explicit CThreadsVariable(const char* value) {
        // The old value is copied into a string because setenv may invalidate the pointer from
        // getenv. An empty m_old means the variable was not set, so the destructor removes it
        // again.
        if (const char* old = std::getenv("ORVANE_THREADS"))
            m_old = old;
        if (value)
            setenv("ORVANE_THREADS", value, 1);
        else
            unsetenv("ORVANE_THREADS");
    }
    ~CThreadsVariable() {
        if (m_old)
            setenv("ORVANE_THREADS", m_old->c_str(), 1);
        else
            unsetenv("ORVANE_THREADS");
    }

private:
    std::optional<std::string> m_old;
};

TEST(PassThreads, TheContextWinsThenTheEnvironmentThenEveryCore) {
    // hardware_concurrency may return 0 when the count is unknown.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    {
        const CThreadsVariable variable("5");
        EXPECT_EQ(PassThreadCount(0, 1000), 5);
        EXPECT_EQ(PassThreadCount(3, 1000), 3);  // set in the context
        EXPECT_EQ(PassThreadCount(0, 2), 2);     // never more threads than lines
    }
    {
        const CThreadsVariable variable("1");
        EXPECT_EQ(PassThreadCount(0, 1000), 1);
    }
    for (const char* unset : {static_cast<const char*>(nullptr), "0", "many"}) {
        const CThreadsVariable variable(unset);
        // Unusable text counts as no setting. With 100000 lines the limit by lines plays no part,
        // leaving the core count and the cap of 256.
        EXPECT_EQ(PassThreadCount(0, 100000), std::min(cores, 256));
    }
}

}  // namespace
}  // namespace orvane
