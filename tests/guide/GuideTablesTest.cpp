#include "tools/guide/GuideTables.h"

#include <gtest/gtest.h>

#include <map>

namespace quillo::guide {
namespace {

std::map<std::string, std::string> Blocks(const CommandCatalogue& catalogue) {
    std::map<std::string, std::string> byName;
    for (const GuideBlock& block : CatalogueBlocks(catalogue)) byName[block.name] = block.text;
    return byName;
}

TEST(GuideTables, MacrosByNumberWithTheirItemsInColumnsOfOneWidth) {
    CommandCatalogue catalogue;
    catalogue.macros = {{12, "Enter"}, {1, "Next Entry Window"}, {6, "Xmit|On"}};
    EXPECT_EQ(Blocks(catalogue)["macros"],
              "| Item   | Macro             |\n"
              "|--------|-------------------|\n"
              "| `<1>`  | Next Entry Window |\n"
              "| `<6>`  | Xmit\\|On          |\n"
              "| `<12>` | Enter             |\n");
}

TEST(GuideTables, MenuCommandsAsTheWizardSortsThemEachPairOnce) {
    CommandCatalogue catalogue;
    catalogue.menuCommands = {
        {32776, "View/By PC on network"}, {57600, "File/New"},
        {32850, "File/Export/Cabrillo file..."}, {32776, "View/By PC on network"},
        {32850, "Contest/Cabrillo File..."}, {57665, "File/exit"},
    };
    EXPECT_EQ(Blocks(catalogue)["menu-commands"],
              "| Item      | Menu command                 |\n"
              "|-----------|------------------------------|\n"
              "| `{32850}` | Contest/Cabrillo File...     |\n"
              "| `{57665}` | File/exit                    |\n"
              "| `{32850}` | File/Export/Cabrillo file... |\n"
              "| `{57600}` | File/New                     |\n"
              "| `{32776}` | View/By PC on network        |\n");
}

TEST(GuideTables, FunctionKeysInTheCatalogueOrderOnLinesThatFitAnEditor) {
    CommandCatalogue catalogue;
    catalogue.functionKeys = {{73716, "F2"}, {73725, "F11"}, {74036, "SF2"}};
    EXPECT_EQ(Blocks(catalogue)["function-keys"], "`[F2]` `[F11]` `[SF2]`\n");

    // Four items and their spaces fill the 88 exactly; a fifth wraps.
    const std::string k17(17, 'K');
    const std::string k18(18, 'K');
    catalogue.functionKeys = {{1, k17}, {2, k17}, {3, k17}, {4, k18}, {5, "F2"}};
    const std::string full = "`[" + k17 + "]` `[" + k17 + "]` `[" + k17 + "]` `[" + k18 + "]`";
    ASSERT_EQ(full.size(), 88u);
    EXPECT_EQ(Blocks(catalogue)["function-keys"], full + "\n`[F2]`\n");
}

}  // namespace
}  // namespace quillo::guide
