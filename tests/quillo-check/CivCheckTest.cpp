#include "tools/quillo-check/CivCheck.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

using namespace std::string_literals;

// 14025 kHz as the panel sends it: 14.025.000 Hz in BCD, lowest byte first.
const std::string k14025 = "\xFE\xFE\x00\x56\x00\x00\x50\x02\x14\x00\xFD"s;
const std::string k7030 = "\xFE\xFE\x00\x56\x00\x00\x00\x03\x07\x00\xFD"s;

TEST(CivCheck, FindsTheRadiosFrameAmongWhatArrived) {
    struct Case {
        const char* what;
        std::string received;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"one frame", k14025, ""},
        {"at every poll", k14025 + k14025, ""},
        {"after a frame cut off when the port opened", k14025.substr(4) + k14025, ""},
        {"nothing", "",
         "nothing arrived; expected FE FE 00 56 00 00 50 02 14 00 FD"},
        {"another radio's", k7030,
         "arrived: FE FE 00 56 00 00 00 03 07 00 FD; expected FE FE 00 56 00 00 50 02 14 00 FD"},
        {"half a frame", k14025.substr(0, 6),
         "arrived: FE FE 00 56 00 00; expected FE FE 00 56 00 00 50 02 14 00 FD"},
        {"three frames show whole", k7030 + k7030 + k7030,
         "arrived: FE FE 00 56 00 00 00 03 07 00 FD FE FE 00 56 00 00 00 03 07 00 FD "
         "FE FE 00 56 00 00 00 03 07 00 FD; expected FE FE 00 56 00 00 50 02 14 00 FD"},
        {"a long stream shows its first three frames", k7030 + k7030 + k7030 + k7030,
         "arrived: FE FE 00 56 00 00 00 03 07 00 FD FE FE 00 56 00 00 00 03 07 00 FD "
         "FE FE 00 56 00 00 00 03 07 00 FD ...; expected FE FE 00 56 00 00 50 02 14 00 FD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FrameProblem(c.received, "14025 CW"), c.problem);
    }
    EXPECT_EQ(FrameProblem(k14025, "SSB"), "no frame belongs to \"SSB\"");
}

}  // namespace
}  // namespace quillo::check
