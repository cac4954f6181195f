// One line per figure, the same for every benchmark, so that scripts/bench.sh can gather them:
//   NAME: figure F UNIT, baseline B UNIT, ratio R
// where the baseline is measured in the same run and R is F / B.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline void Figure(const std::string& name, double figure, double baseline, const char* unit) {
    std::printf("%s: figure %.3f %s, baseline %.3f %s, ratio %.3f\n", name.c_str(), figure, unit, baseline, unit,
                baseline != 0 ? figure / baseline : 0.0);
    std::fflush(stdout);
}

// The middle one of repeated measurements: on a machine busy with other work a few runs are
// slowed by it, and the median is not moved by them.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace bench
