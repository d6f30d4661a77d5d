#include "tools/guide/GuideSplice.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillo::guide {
namespace {

const std::vector<GuideBlock> kBlocks = {{"macros", "new macros\n"}, {"keys", "new keys\n"}};

std::string Guide(const std::string& macros, const std::string& keys) {
    return "# Guide\n" + BeginMarker("macros") + "\n" + macros + EndMarker("macros") +
           "\nBetween.\n" + BeginMarker("keys") + "\n" + keys + EndMarker("keys") + "\nEnd";
}

TEST(GuideSplice, ReplacesOnlyWhatStandsBetweenEachPairOfMarkers) {
    const Spliced first = SpliceBlocks(Guide("old\nmacro lines\n", ""), kBlocks);
    ASSERT_EQ(first.problem, "");
    EXPECT_EQ(first.text, Guide("new macros\n", "new keys\n"));

    const Spliced again = SpliceBlocks(first.text, kBlocks);
    EXPECT_EQ(again.text, first.text);
}

TEST(GuideSplice, RefusesAGuideWithoutEachMarkerOnceInOrder) {
    const std::string begin = BeginMarker("keys") + "\n";
    const std::string end = EndMarker("keys") + "\n";
    const std::string macros = BeginMarker("macros") + "\n" + EndMarker("macros") + "\n";
    const struct {
        const char* what;
        std::string guide;
        const char* problem;
    } kCases[] = {
        {"no keys", macros, "has them 0 and 0 times"},
        {"no end", macros + begin, "has them 1 and 0 times"},
        {"begin twice", macros + begin + begin + end, "has them 2 and 1 times"},
        {"marker inside a line", macros + "x " + begin + end, "has them 0 and 1 times"},
        {"end first", macros + end + begin, "comes before"},
    };
    for (const auto& c : kCases) {
        const Spliced spliced = SpliceBlocks(c.guide, kBlocks);
        EXPECT_NE(spliced.problem.find(c.problem), std::string::npos)
            << c.what << ": " << spliced.problem;
        EXPECT_EQ(spliced.text, "") << c.what;
    }
}

}  // namespace
}  // namespace quillo::guide
