// ORVANE_INVARIANT: an internal invariant that stays checked in release builds.
#pragma once

#include <cstdio>
#include <cstdlib>

// Evaluates the condition once, whether or not NDEBUG is defined, and on false prints the place
// and the condition's source text before aborting. The do-while makes it a single statement,
// usable before an else.
#define ORVANE_INVARIANT(condition)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
