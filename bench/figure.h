// One line per figure, the same for every benchmark, so that scripts/bench.sh can gather them:
//   NAME: figure F UNIT, baseline B UNIT, ratio R
// where the baseline is measured in the same run and R is F / B. NAME is snake_case and says
// what is measured, then "_vs_" and what it is measured against, so that each line reads on its
// own: caller_lookup_last_of_100000_vs_one_read_of_kivota_usr. And the measuring around it: the
// median of repeated runs, the wall time of one.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline void Figure(const std::string& name, double figure, double baseline, const char* unit) {
    std::printf("%s: figure %.3f %s, baseline %.3f %s, ratio %.3f\n", name.c_str(), figure, unit,
                baseline, unit, baseline != 0 ? figure / baseline : 0.0);
    std::fflush(stdout);
}

// The middle one of repeated measurements: on a machine busy with other work a few runs are
// slowed by it, and the median is not moved by them.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// How long one run of the work takes on the wall clock.
template <typename Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

}  // namespace bench
