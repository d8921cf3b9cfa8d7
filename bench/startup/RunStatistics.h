#pragma once

#include <string>
#include <vector>

namespace quorvel::bench {

// The middle of a set of measurements and how far they spread: the median with the first and
// third quartiles (linear between neighbours). All zero for an empty set.
struct Spread {
    double median = 0;
    double lower = 0;
    double upper = 0;
};

Spread SpreadOf(std::vector<double> values);

// Each value of `values` over the one of `bases` at the same place: run-by-run ratios.
std::vector<double> Ratios(const std::vector<double>& values, const std::vector<double>& bases);

// A program's names on the command line, "NAME" or "NAME/FLOOR": a program named with a floor
// is compared run by run with the program of that name; a floor's own floor is empty.
struct ProgramNames {
    std::string name;
    std::string floor;
};

ProgramNames SplitNames(const std::string& names);

} // namespace quorvel::bench
