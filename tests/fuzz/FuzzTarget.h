#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quorvel::fuzz {

// The body of every fuzz target: one differential check on the input, and a crash that libFuzzer
// records with the input when the core and the reference disagree.
inline int RunCheck(std::string (*check)(std::string_view), const uint8_t* data, std::size_t size) {
    const std::string fault = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "disagreement: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

} // namespace quorvel::fuzz
