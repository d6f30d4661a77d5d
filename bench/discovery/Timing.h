// Medians of repeated runs, in microseconds of the performance counter.
#pragma once

#include <functional>
#include <vector>

namespace bench {

// Runs each of `subjects` once per round, `rounds` times, interleaved so that a slow
// moment of the machine falls on all of them alike; the median of each, in order.
std::vector<double> MedianMicroseconds(const std::vector<std::function<void()>>& subjects,
                                       int rounds);

}  // namespace bench
