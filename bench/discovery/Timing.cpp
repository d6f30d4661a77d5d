#include "Timing.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace bench {
namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

std::vector<double> MedianMicroseconds(const std::vector<std::function<void()>>& subjects,
                                       int rounds) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // One untimed round first: the first calls fill caches that later calls find warm.
    for (const std::function<void()>& subject : subjects) subject();
    std::vector<std::vector<double>> times(subjects.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            LARGE_INTEGER start;
            LARGE_INTEGER end;
            QueryPerformanceCounter(&start);
            subjects[i]();
            QueryPerformanceCounter(&end);
            times[i].push_back(static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 /
                               static_cast<double>(frequency.QuadPart));
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& series : times) medians.push_back(series.empty() ? 0 : Median(series));
    return medians;
}

}  // namespace bench
