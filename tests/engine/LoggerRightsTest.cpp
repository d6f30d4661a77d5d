// When the logger's rights are above the panel's, Windows drops every press.
#include <gtest/gtest.h>

#include <optional>

#include "engine/LoggerRights.h"
#include "platform/Win32Constants.h"

namespace quillo {
namespace {

struct RightsCase {
    const char* what;
    std::optional<IntegrityLevel> logger;
    std::optional<IntegrityLevel> panel;
    bool outranks;
};

TEST(LoggerRights, OnlyAKnownHigherLevelOfTheLoggerOutranksThePanel) {
    const RightsCase cases[] = {
        {"logger as administrator, panel normal", kIntegrityHigh, kIntegrityMedium, true},
        {"logger a service, panel as administrator", kIntegritySystem, kIntegrityHigh, true},
        {"medium plus above medium, though in the same band", 0x2100, kIntegrityMedium, true},
        {"both normal", kIntegrityMedium, kIntegrityMedium, false},
        {"both as administrator", kIntegrityHigh, kIntegrityHigh, false},
        {"panel as administrator, logger normal", kIntegrityMedium, kIntegrityHigh, false},
        {"panel normal, logger sandboxed low", kIntegrityLow, kIntegrityMedium, false},
        {"the logger's level unreadable", std::nullopt, kIntegrityMedium, false},
        {"the panel's own level unreadable", kIntegrityHigh, std::nullopt, false},
        {"neither readable", std::nullopt, std::nullopt, false},
    };
    for (const RightsCase& c : cases) {
        EXPECT_EQ(LoggerOutranksPanel(c.logger, c.panel), c.outranks) << c.what;
    }
}

}  // namespace
}  // namespace quillo
