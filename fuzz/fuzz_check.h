#pragma once
// What a fuzz target does when an invariant breaks: it names the invariant and aborts, so that
// libFuzzer saves the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void Require(bool bHolds, const char* szInvariant) {
    if (bHolds) return;
    std::fprintf(stderr, "invariant broken: %s\n", szInvariant);
    std::abort();
}

// A diagnostic is printed as one line; a line break in it would let input forge a second one.
inline bool IsOneLine(std::string_view text) {
    return text.find_first_of("\n\r") == std::string_view::npos;
}
