#include "tools/quillo-check/Refusal.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

TEST(Refusal, OnlyALoggerThatIsNotTheChecksOwnStopsIt) {
    struct Case {
        const char* what;
        std::vector<TopWindow> windows;
        std::vector<std::uint32_t> ours;
        const char* named;  // the title the reason quotes, or null for no refusal
    };
    const std::vector<Case> cases = {
        {"nothing open", {}, {}, nullptr},
        {"other programs", {{"Untitled - Notepad", 4}, {"Quillo", 5}, {"WriteLog", 6}}, {}, nullptr},
        {"the real logger", {{"Notepad", 4}, {"cqww.wl - WriteLog", 7}}, {}, "cqww.wl - WriteLog"},
        {"a new log without a name", {{"Untitled - WriteLog", 7}}, {}, "Untitled - WriteLog"},
        // The panel finds a logger by " - WriteLog" anywhere in the title.
        {"a longer title", {{"a.wl - WriteLog [Radio 2]", 7}}, {}, "a.wl - WriteLog [Radio 2]"},
        {"another case is another program", {{"a.wl - writelog", 7}}, {}, nullptr},
        {"the check's own stand-in", {{"contest.wl - WriteLog", 9}}, {9}, nullptr},
        {"ours beside a real one", {{"contest.wl - WriteLog", 9}, {"real.wl - WriteLog", 3}}, {9},
         "real.wl - WriteLog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reason = RefusalReason(c.windows, c.ours);
        ASSERT_EQ(reason.has_value(), c.named != nullptr);
        if (!reason) continue;
        EXPECT_NE(reason->find(std::string("\"") + c.named + "\""), std::string::npos) << *reason;
        EXPECT_NE(reason->find("Close WriteLog"), std::string::npos) << *reason;
    }
}

}  // namespace
}  // namespace quillo::check
