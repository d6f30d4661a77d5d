// Whether the check may run: a panel started beside the real logger would find the
// logger's windows and press its keys in the operator's log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillo::check {

struct TopWindow {
    std::string title;
    std::uint32_t processId = 0;
};

// Why the check must not run with these top-level windows open, or nothing when it may.
// Windows of the processes in `ours` (the check's own stand-in logger) do not count.
std::optional<std::string> RefusalReason(const std::vector<TopWindow>& windows,
                                         const std::vector<std::uint32_t>& ours);

}  // namespace quillo::check
