#include "tools/quillo-check/PcFacts.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

TEST(PcFacts, NamesWindowsAsItsOwnSettingsDo) {
    const struct {
        WindowsVersion version;
        const char* name;
    } cases[] = {
        {{10, 0, 22631, 2861, "23H2", ""}, "Windows 11 version 23H2, build 22631.2861"},
        // Windows 11 still answers 10.0; only its build tells it apart.
        {{10, 0, 22000, 0, "21H2", ""}, "Windows 11 version 21H2, build 22000"},
        {{10, 0, 19045, 3803, "22H2", ""}, "Windows 10 version 22H2, build 19045.3803"},
        {{10, 0, 14393, 0, "", ""}, "Windows 10, build 14393"},
        {{6, 3, 9600, 0, "", ""}, "Windows 8.1, build 9600"},
        {{6, 1, 7601, 0, "", ""}, "Windows 7, build 7601"},
        {{5, 1, 2600, 0, "", ""}, "Windows 5.1, build 2600"},
        {{10, 0, 19045, 0, "", "8.0"}, "Windows 10, build 19045, under Wine 8.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowsName(c.version), c.name);
}

TEST(PcFacts, SaysEachMonitorsScale) {
    EXPECT_EQ(ScaleText(96), "100 %");
    EXPECT_EQ(ScaleText(120), "125 %");
    EXPECT_EQ(ScaleText(144), "150 %");
    EXPECT_EQ(ScaleText(168), "175 %");
    EXPECT_EQ(ScaleText(192), "200 %");
    EXPECT_EQ(MonitorsText({{144, true}}), "monitor 1 at 150 %");
    EXPECT_EQ(MonitorsText({{96, false}, {144, true}}),
              "monitor 1 at 100 %, monitor 2 (the main one) at 150 %");
    EXPECT_EQ(MonitorsText({}), "not known");
    EXPECT_FALSE(AnyScaled({{96, true}, {96, false}}));
    EXPECT_TRUE(AnyScaled({{96, true}, {120, false}}));
}

}  // namespace
}  // namespace quillo::check
