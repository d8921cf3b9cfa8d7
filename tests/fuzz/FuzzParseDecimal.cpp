/*
 * Feeds each libFuzzer input to the decimal parser's differential check.
 */
#include "DifferentialChecks.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return quorvel::fuzz::RunCheck(quorvel::fuzz::CheckParseDecimal, data, size);
}
