// The parts of button editing that need no window: the button set's edits, the
// selection's steps, and how a command string is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ButtonSelection.h"
#include "editor/ButtonSet.h"
#include "editor/CommandDisplay.h"

namespace quillo {
namespace {

ButtonSet Labelled(std::vector<std::string> labels) {
    ButtonSet set;
    for (const std::string& label : labels) AppendButton(set, {"<" + label + ">", label, 0});
    return set;
}

std::vector<std::string> Labels(const ButtonSet& set) {
    return {set.labels.begin(), set.labels.begin() + set.count};
}

TEST(ButtonSet, MovesCloseUpTowardsTheOldPlace) {
    const ButtonDefinition moved{"[F1]", "M", 0xFF};
    struct Row {
        std::uint32_t from, to;
        std::vector<std::string> labels;
    };
    const Row rows[] = {
        {1, 4, {"0", "2", "3", "4", "M", "5"}},
        {4, 1, {"0", "M", "1", "2", "3", "5"}},
        {2, 2, {"0", "1", "M", "3", "4", "5"}},
        {0, 5, {"1", "2", "3", "4", "5", "M"}},
    };
    for (const Row& row : rows) {
        ButtonSet set = Labelled({"0", "1", "2", "3", "4", "5"});
        set.hotkeys[row.from] = "Ctrl+Alt+M";
        MoveButton(set, row.from, row.to, moved, set.hotkeys[row.from]);
        EXPECT_EQ(Labels(set), row.labels) << row.from << " onto " << row.to;
        EXPECT_EQ(ButtonAt(set, row.to), moved);
        EXPECT_EQ(set.hotkeys[row.to], "Ctrl+Alt+M");  // the hotkey goes with its button
        EXPECT_EQ(std::count(set.hotkeys.begin(), set.hotkeys.end(), "Ctrl+Alt+M"), 1);
    }
    // Every part of a button travels with it.
    ButtonSet set = Labelled({"0", "1", "2"});
    set.colours[1] = 0x404080;
    set.hotkeys[1] = "Alt+1";
    MoveButton(set, 2, 0, ButtonAt(set, 2), "");
    EXPECT_EQ(set.hotkeys[2], "Alt+1");
    EXPECT_EQ(ButtonAt(set, 2), (ButtonDefinition{"<1>", "1", 0x404080}));
}

TEST(ButtonSet, RemovingAndAddingKeepTheSetWithinItsHundred) {
    ButtonSet set = Labelled({"0", "1", "2"});
    set.hotkeys = {"Alt+0", "", "Alt+2"};
    RemoveButton(set, 0);
    EXPECT_EQ(Labels(set), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(set.hotkeys[1], "Alt+2");  // the deleted button's hotkey goes with it
    EXPECT_EQ(set.hotkeys[2], "");
    EXPECT_EQ(set.labels[2], "");  // nothing is left behind above the count
    RemoveButton(set, 7);
    EXPECT_EQ(set.count, 2u);

    while (AppendButton(set, {"", "New", 0})) {
    }
    EXPECT_EQ(set.count, 100u);
    EXPECT_FALSE(AppendButton(set, {"", "one more", 0}));
    EXPECT_EQ(set.labels[99], "New");
}

// The selection on a grid of five buttons in two rows (cells 134 x 95 from (20, 189)),
// inside a frame from (10, 169) to (442, 388).
class SelectionSteps : public ::testing::Test {
protected:
    static constexpr Rect kFrame{10, 169, 442, 388};
    const PreviewLayout layout = ComputePreviewLayout({kFrame, {0, 0, 561, 399}, 5, 2, 1000, 1000, {}});
    Point Centre(int button) const {
        const Rect& r = layout.buttonRects[static_cast<std::size_t>(button)];
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void PressOn(int button) {
        selection.Press(button, layout.buttonRects[static_cast<std::size_t>(button)]);
    }
    ButtonSelection selection;
};

TEST_F(SelectionSteps, AReleaseDecidesByWhereThePointerIs) {
    struct Row {
        const char* name;
        Point release;
        ReleaseStep::Kind kind;
        std::uint32_t to;
        SelectionState after;
    };
    const Row rows[] = {
        {"same button", Centre(1), ReleaseStep::Kind::StartEditing, 1, SelectionState::Editing},
        {"another button", Centre(4), ReleaseStep::Kind::Move, 4, SelectionState::Pressed},
        {"the empty sixth cell", {360, 330}, ReleaseStep::Kind::Nothing, 0, SelectionState::Pressed},
        {"outside the grid, inside the frame", {15, 175}, ReleaseStep::Kind::Delete, 1,
         SelectionState::Pressed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PressOn(1);
        const ReleaseStep step = selection.Release(row.release, layout, 5);
        EXPECT_EQ(step.kind, row.kind);
        if (row.kind != ReleaseStep::Kind::Nothing) {
            EXPECT_EQ(step.from, 1u);
            EXPECT_EQ(step.to, row.to);
        }
        EXPECT_EQ(selection.State(), row.after);
    }
    selection.Clear();
    EXPECT_EQ(selection.Release(Centre(2), layout, 5).kind, ReleaseStep::Kind::Nothing);
}

TEST_F(SelectionSteps, ADragMovesTheOutlineUntilItLeavesTheFrame) {
    PressOn(0);
    // The first move only marks where the drag starts; so does one without the button.
    EXPECT_EQ(selection.Move({100, 200}, true, kFrame).kind, DragStep::Kind::Nothing);
    EXPECT_EQ(selection.Move({103, 210}, false, kFrame).kind, DragStep::Kind::Nothing);
    EXPECT_EQ(selection.dragPoint(), (Point{103, 210}));
    const DragStep step = selection.Move({113, 215}, true, kFrame);
    EXPECT_EQ(step.kind, DragStep::Kind::Track);
    EXPECT_EQ(step.before, layout.buttonRects[0]);
    EXPECT_EQ(step.after, (Rect{30, 194, 164, 289}));
    EXPECT_EQ(selection.Outline(), step.after);

    EXPECT_EQ(selection.Move({500, 215}, true, kFrame).kind, DragStep::Kind::Abandon);

    // Once editing, the pointer moves nothing.
    selection.StartNew(2, layout.buttonRects[2]);
    selection.Move({100, 200}, true, kFrame);
    EXPECT_EQ(selection.Move({120, 220}, true, kFrame).kind, DragStep::Kind::Nothing);
    EXPECT_EQ(selection.Outline(), layout.buttonRects[2]);
}

TEST(CommandDisplay, ALeadingKeyNumberShowsAsItsFunctionKey) {
    const std::pair<const char*, const char*> rows[] = {
        {"[73715]{103}", "[F1]{103}"},  // the items after it stay
        {"[74036]", "[SF2]"},
        {"[73725]", "[F11]"},
        {"[73726]", "[SF-308]"},  // past F11 every number reads as shifted
        {"[73716", "[F2]"},        // a missing closer ran to the end
        {"[F2]", "[F2]"},
        {"<12>[73716]", "<12>[73716]"},
        {"[0]", "[0]"},
        {"", ""},
        {"CQ [73716]", "CQ [73716]"},
    };
    for (const auto& [stored, shown] : rows) EXPECT_EQ(DisplayCommandString(stored), shown) << stored;
}

}  // namespace
}  // namespace quillo
