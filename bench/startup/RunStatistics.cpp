/*
 * Reduces run measurements to quartiles and paired ratios, and splits command-line names; no state
 * is kept between calls.
 */
#include "RunStatistics.h"

#include <algorithm>
#include <cmath>

namespace quorvel::bench {
namespace {

// Needs sorted, non-empty input, as size() - 1 would wrap at zero. Four values at 0.25 give at =
// 0.75: three quarters of the way from the first to the second.
double Quantile(const std::vector<double>& sorted, double fraction) {
    const double at = fraction * double(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

} // namespace

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

std::vector<double> Ratios(const std::vector<double>& values, const std::vector<double>& bases) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(values.size(), bases.size()); ++i) {
        // A base of zero or less drops its pair, so the result may be shorter than both inputs.
        if (bases[i] > 0) {
            ratios.push_back(values[i] / bases[i]);
        }
    }
    return ratios;
}

ProgramNames SplitNames(const std::string& names) {
    const auto slash = names.find('/');
    if (slash == std::string::npos) {
        return {names, ""};
    }
    return {names.substr(0, slash), names.substr(slash + 1)};
}

} // namespace quorvel::bench
