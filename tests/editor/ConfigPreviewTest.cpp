// Editing buttons in the configuration dialog's preview: the picture, the selection,
// dragging, New, Delete, the Text field, the colour list and the move cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/editor/ConfigFixture.h"

namespace quillo {
namespace {

using namespace resources::config;

class ConfigPreviewTest : public ::testing::Test, public ConfigFixture {
protected:
    std::vector<std::string> Labels(const CConfigDlg& d) {
        const ButtonSet& set = d.settings.buttonSet;
        return {set.labels.begin(), set.labels.begin() + set.count};
    }
    // A point inside the preview frame but outside the grid, and one past the frame.
    static constexpr Point kBesideGrid{15, 200};
    static constexpr Point kPastFrame{500, 250};
};

// What an operator sees after a change once the dialog's loop is idle: the areas marked
// for repainting since the journal was cleared, and what the last paint drew on the
// screen (its frames, texts, colours and hatch; not how it selected its tools).
struct Repaint {
    struct Area {
        Rect rect;
        bool erase = false;
    };
    std::vector<Area> areas;
    std::vector<std::string> drawn;

    bool Covers(const Rect& r, bool erased) const {
        return std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
            return (a.erase || !erased) && a.rect.left <= r.left && a.rect.top <= r.top &&
                   r.right <= a.rect.right && r.bottom <= a.rect.bottom;
        });
    }
};

// The journal's paint lines since it was cleared, with the dialog's loop then idle.
Repaint Idle(ConfigFixture& f, const CConfigDlg& d) {
    f.desk.windows.UpdateWindow(d.Handle());
    Rect client;
    f.desk.windows.GetClientRect(d.Handle(), &client);
    Repaint repaint;
    for (const std::string& line : f.desk.journal.Texts({"invalidate config", "redraw config"})) {
        std::istringstream words(line.substr(line.find("config") + 6));
        Repaint::Area area{client, false};
        if (line.rfind("redraw", 0) == 0) {
            std::uint32_t flags = 0;
            words >> flags;
            if ((flags & kRdwInvalidate) == 0) continue;
            area.erase = (flags & kRdwErase) != 0;
        } else {
            std::string word;
            std::vector<std::string> rest;
            while (words >> word) rest.push_back(word);
            area.erase = !rest.empty() && rest.back() == "erase";
            if (rest.size() >= 4) {
                area.rect = {std::stoi(rest[0]), std::stoi(rest[1]), std::stoi(rest[2]), std::stoi(rest[3])};
            }
        }
        repaint.areas.push_back(area);
    }
    for (const std::string& line : f.desk.journal.Texts(
             {"paint begin config", "draw rectangle", "draw text", "draw hatched"})) {
        if (line == "paint begin config") repaint.drawn.clear();
        repaint.drawn.push_back(line);
    }
    return repaint;
}

TEST_F(ConfigPreviewTest, PressDragAndReleaseMoveDeleteOrEditAButton) {
    const std::vector<std::string> original{"F10 xchg", "F11 cq", "F3 qrz", "Enter",
                                            "F2 call", "F4 s&p", "RIT", "Map"};
    struct Row {
        const char* name;
        int from;
        std::function<Point(CConfigDlg&)> to;
        std::vector<Point> via;
        std::vector<std::string> labels;
        SelectionState after;
    };
    const Row rows[] = {
        {"1 onto 4", 1, [&](CConfigDlg& d) { return Cell(d, 4); }, {},
         {"F10 xchg", "F3 qrz", "Enter", "F2 call", "F11 cq", "F4 s&p", "RIT", "Map"},
         SelectionState::None},
        {"4 onto 1", 4, [&](CConfigDlg& d) { return Cell(d, 1); }, {},
         {"F10 xchg", "F2 call", "F11 cq", "F3 qrz", "Enter", "F4 s&p", "RIT", "Map"},
         SelectionState::None},
        {"the same button", 2, [&](CConfigDlg& d) { return Cell(d, 2); }, {}, original,
         SelectionState::Editing},
        {"released beside the grid", 0, [](CConfigDlg&) { return kBesideGrid; }, {},
         {"F11 cq", "F3 qrz", "Enter", "F2 call", "F4 s&p", "RIT", "Map"}, SelectionState::None},
        {"dragged past the frame, released over the grid", 1,
         [&](CConfigDlg& d) { return Cell(d, 4); }, {kPastFrame}, original, SelectionState::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigFixture f;
        f.RunDialog([&](CConfigDlg& d) {
            f.desk.dialogHost.MouseDown(d.Handle(), f.Cell(d, row.from));
            f.desk.dialogHost.MouseMove(d.Handle(), f.Cell(d, row.from));
            for (const Point p : row.via) f.desk.dialogHost.MouseMove(d.Handle(), p);
            const Point to = row.to(d);
            f.desk.dialogHost.MouseMove(d.Handle(), to);
            f.desk.dialogHost.MouseUp(d.Handle(), to);
            const ButtonSet& set = d.settings.buttonSet;
            EXPECT_EQ(std::vector<std::string>(set.labels.begin(), set.labels.begin() + set.count),
                      row.labels);
            EXPECT_EQ(d.selection.State(), row.after);
            EXPECT_EQ(f.Enabled(d, kDelete), row.after != SelectionState::None);
            f.Click(d, kIdOk);
        });
        // The file follows the set: the order of "button%02d" is the new order.
        const std::string file = f.File();
        for (std::size_t i = 0; i < row.labels.size(); ++i) {
            const std::size_t key = file.find("Button0" + std::to_string(i) + "=");
            ASSERT_NE(key, std::string::npos);
            EXPECT_EQ(file.substr(key, file.find("\r\n", key) - key).find("|" + row.labels[i] + "|") !=
                          std::string::npos,
                      true)
                << i;
        }
    }
}

TEST_F(ConfigPreviewTest, APressShowsTheButtonInTheEditControls) {
    desk.files.PutFile(kContestPath, Replace(kContestText, "Button00=[F10]|F10 xchg",
                                             "Button00=[73715]{103}|F1 go"));
    RunDialog([&](CConfigDlg& d) {
        desk.dialogHost.MouseDown(d.Handle(), Cell(d, 0));
        EXPECT_EQ(d.selection.State(), SelectionState::Pressed);
        EXPECT_EQ(Text(d, kCommands), "[F1]{103}");
        EXPECT_EQ(Text(d, kLabel), "F1 go");
        EXPECT_EQ(Chosen(d, kColour), "Black");
        EXPECT_TRUE(Enabled(d, kDelete));
        EXPECT_TRUE(Enabled(d, kCommandWizard));
        desk.dialogHost.MouseUp(d.Handle(), Cell(d, 0));

        ClickAt(d, Cell(d, 4));  // stored '[73716]'
        EXPECT_EQ(Text(d, kCommands), "[F2]");
        EXPECT_EQ(Chosen(d, kColour), "Brown");
        ClickAt(d, Cell(d, 6));  // a colour none of the list's
        EXPECT_EQ(Chosen(d, kColour), "");
        EXPECT_EQ(d.colourIndex, -1);

        // A press outside the grid ends the selection.
        ClickAt(d, kBesideGrid);
        EXPECT_FALSE(d.selection.Exists());
        EXPECT_EQ(Text(d, kCommands), "");
        EXPECT_FALSE(Enabled(d, kDelete));
        EXPECT_FALSE(Enabled(d, kCommandWizard));

        // Moved, the first button takes its shown form, which posts the same numbers.
        Drag(d, Cell(d, 0), {}, Cell(d, 1));
        EXPECT_EQ(d.settings.buttonSet.commands[1], "[F1]{103}");
    });
}

TEST_F(ConfigPreviewTest, TheOutlineFollowsItsButtonWhenTheGridChanges) {
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 5));
        Type(d, kRows, "3");
        EXPECT_EQ(d.selection.Outline(), d.preview.buttonRects[5]);
        EXPECT_EQ(d.selection.State(), SelectionState::Editing);
    });
}

TEST_F(ConfigPreviewTest, AMovedButtonOfAnUnlistedColourKeepsIt) {
    RunDialog([&](CConfigDlg& d) {
        Drag(d, Cell(d, 6), {}, Cell(d, 0));
        EXPECT_EQ(ButtonAt(d.settings.buttonSet, 0), (ButtonDefinition{"{32835}", "RIT", 0x123456}));
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("Button00={32835}|RIT|123456\r\n"), std::string::npos);
}

TEST_F(ConfigPreviewTest, TextAndColourChangeTheButtonBeingEdited) {
    args.buttonCount = 7;  // the eighth cell of the two rows of four stays empty
    RunDialog([&](CConfigDlg& d) {
        // Pressed but not released on it: Text does not rename it, the colour does recolour.
        desk.dialogHost.MouseDown(d.Handle(), Cell(d, 3));
        desk.dialogHost.MouseUp(d.Handle(), {371, 309});
        EXPECT_EQ(d.selection.State(), SelectionState::Pressed);
        Type(d, kLabel, "ignored");
        EXPECT_EQ(d.settings.buttonSet.labels[3], "Enter");
        Click(d, kDelete);  // Delete too waits for editing
        EXPECT_EQ(d.settings.buttonSet.count, 7u);
        Choose(d, kColour, "Green");
        EXPECT_EQ(d.settings.buttonSet.colours[3], 0x00FF00u);

        ClickAt(d, Cell(d, 3));
        desk.journal.Clear();
        Type(d, kLabel, "E");
        Type(d, kLabel, "En");
        EXPECT_EQ(d.settings.buttonSet.labels[3], "En");
        const Rect cell = d.preview.buttonRects[3];
        const std::string invalidated = "invalidate config " + std::to_string(cell.left) + " " +
                                        std::to_string(cell.top) + " " + std::to_string(cell.right) +
                                        " " + std::to_string(cell.bottom) + " erase";
        EXPECT_EQ(desk.journal.Texts({"invalidate"}),
                  (std::vector<std::string>{invalidated, invalidated}));
    });
}

TEST_F(ConfigPreviewTest, AColourChosenWithNothingSelectedChangesNothing) {
    RunDialog([&](CConfigDlg& d) {
        const ButtonSet before = d.settings.buttonSet;
        desk.journal.Clear();
        Choose(d, kColour, "Red");
        EXPECT_EQ(d.settings.buttonSet.colours, before.colours);
        EXPECT_TRUE(desk.journal.Texts({"invalidate", "update"}).empty());
    });
}

TEST_F(ConfigPreviewTest, NewAddsAButtonReadyToEdit) {
    desk.files.PutFile(kContestPath, "[Button Map]\r\nbutton00=a|A\r\nbutton01=b|B\r\nbutton02=c|C\r\n");
    args.buttonCount = 3;
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 1));
        Choose(d, kColour, "Red");
        Click(d, kNew);
        EXPECT_EQ(Labels(d), (std::vector<std::string>{"A", "B", "C", "New"}));
        EXPECT_EQ(d.settings.buttonSet.colours[3], 0u);
        EXPECT_EQ(d.selection.State(), SelectionState::Editing);
        EXPECT_EQ(d.selection.selectedIndex(), 3);
        EXPECT_EQ(d.selection.Outline(), d.preview.buttonRects[3]);
        EXPECT_EQ(Text(d, kLabel), "New");
        EXPECT_EQ(Text(d, kCommands), "");
        EXPECT_EQ(Chosen(d, kColour), "Black");
        EXPECT_TRUE(Enabled(d, kDelete));
        EXPECT_TRUE(Enabled(d, kCommandWizard));
        Type(d, kLabel, "Four");
        Click(d, kIdOk);
    });
    EXPECT_EQ(File(),
              "[Button Map]\r\nbutton00=a|A|0\r\nbutton01=b|B|ff\r\nbutton02=c|C|0\r\n"
              "button03=|Four|0\r\n"
              "[Locations]\r\nwidth=100\r\nheight=50\r\nFont Height=13\r\nFont Weight=700\r\n"
              "Font Italic=0\r\nFont Underline=0\r\nFont StrikeOut=0\r\nFont Name=System\r\n"
              "rows=2\r\nscratchpadA=0\r\nscratchpadB=0\r\nscratchpadC=0\r\nrightclick=1\r\n"
              "ontop=1\r\nxstart=40\r\nystart=40\r\nPortA=None\r\nPortB=None\r\nPortAB=None\r\n"
              "PollRate=5000\r\nReverseAB=0\r\n");
}

TEST_F(ConfigPreviewTest, NewAtAHundredButtonsSaysSoAndAddsNothing) {
    std::string file = "[Button Map]\r\n";
    for (int i = 0; i < 100; ++i) file += ButtonKey(i) + "=<1>|b" + std::to_string(i) + "\r\n";
    desk.files.PutFile(kContestPath, file);
    args.buttonCount = 100;
    RunDialog([&](CConfigDlg& d) {
        Click(d, kNew);
        EXPECT_EQ(d.settings.buttonSet.count, 100u);
        EXPECT_FALSE(d.selection.Exists());
        EXPECT_EQ(desk.journal.Texts({"messagebox"}),
                  std::vector<std::string>{"messagebox Quillo: The panel holds at most 100 "
                                           "buttons. Delete one to make room for a new one."});
        ClickAt(d, Cell(d, 99));
        Click(d, kDelete);
        Click(d, kNew);
        EXPECT_EQ(d.settings.buttonSet.labels[99], "New");
    });
}

TEST_F(ConfigPreviewTest, DeletingEveryButtonLeavesAnEmptyPicture) {
    RunDialog([&](CConfigDlg& d) {
        while (d.settings.buttonSet.count > 0) {
            ClickAt(d, Cell(d, 0));
            Click(d, kDelete);
        }
        EXPECT_EQ(d.preview.columnCount, 0u);
        Type(d, kRows, "0");
        Click(d, kPadA);
        EXPECT_EQ(d.preview.padSendRects[0].Width(), d.preview.gridRect.Width());
        ClickAt(d, Centre(d.preview.gridRect));  // no button to find: nothing happens
        EXPECT_FALSE(d.selection.Exists());
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("Button00=\r\n"), std::string::npos);
}

TEST_F(ConfigPreviewTest, ThePointerOverTheOutlineBecomesTheMoveArrow) {
    RunDialog([&](CConfigDlg& d) {
        const CursorHandle arrow = desk.windows.LoadSystemCursor(kIdcSizeAll);
        desk.dialogHost.Hover(d.Handle(), Cell(d, 2));  // no selection yet
        EXPECT_NE(desk.windows.cursor, arrow);
        ClickAt(d, Cell(d, 2));
        desk.dialogHost.Hover(d.Handle(), Cell(d, 2));
        EXPECT_EQ(desk.windows.cursor, arrow);
        desk.windows.cursor = 0;
        desk.dialogHost.Hover(d.Handle(), Cell(d, 3));
        EXPECT_EQ(desk.windows.cursor, 0u);
    });
}

TEST_F(ConfigPreviewTest, EveryChangeIsRepaintedWhereItShows) {
    using Layouts = std::pair<PreviewLayout, PreviewLayout>;  // before and after the change
    struct Row {
        const char* name;
        std::function<void(ConfigFixture&, CConfigDlg&)> before;
        std::function<void(ConfigFixture&, CConfigDlg&)> change;
        // What must be repainted, and whether its old picture must be erased first.
        std::function<std::vector<Repaint::Area>(const Layouts&)> areas;
        std::vector<std::string> shown;  // lines the repaint must draw
    };
    const auto nothing = [](ConfigFixture&, CConfigDlg&) {};
    const auto select = [](int button) {
        return [button](ConfigFixture& f, CConfigDlg& d) { f.ClickAt(d, f.Cell(d, button)); };
    };
    const auto type = [](int id, const char* text) {
        return [id, text](ConfigFixture& f, CConfigDlg& d) { f.Type(d, id, text); };
    };
    const auto click = [](int id) { return [id](ConfigFixture& f, CConfigDlg& d) { f.Click(d, id); }; };
    const auto grids = [](const Layouts& l) {
        return std::vector<Repaint::Area>{{l.first.gridRect, true}, {l.second.gridRect, true}};
    };
    const auto cell = [](std::size_t button, bool erase) {
        return [button, erase](const Layouts& l) {
            return std::vector<Repaint::Area>{{l.first.buttonRects[button], erase}};
        };
    };
    const Row rows[] = {
        {"Rows typed", nothing, type(kRows, "3"), grids, {}},
        {"Width typed", nothing, type(kWidth, "40"), grids, {}},
        {"Height typed", nothing, type(kHeight, "20"), grids, {}},
        {"pad A ticked", nothing, click(kPadA), grids, {}},
        {"pad B ticked", nothing, click(kPadB), grids, {}},
        {"pad C ticked", nothing, click(kPadC), grids, {}},
        {"a colour chosen", select(1),
         [](ConfigFixture& f, CConfigDlg& d) { f.Choose(d, kColour, "Green"); }, cell(1, false),
         {"draw textcolour 00FF00"}},
        {"New", nothing, click(kNew), grids, {}},
        {"Delete", select(0), click(kDelete), grids, {}},
        // The old outline goes with its hatch.
        {"a selection cleared", select(2),
         [](ConfigFixture& f, CConfigDlg& d) { f.ClickAt(d, kBesideGrid); }, cell(2, true), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigFixture f;
        f.RunDialog([&](CConfigDlg& d) {
            row.before(f, d);
            f.desk.windows.UpdateWindow(d.Handle());
            const PreviewLayout before = d.preview;
            const bool selected = d.selection.Exists();
            f.desk.journal.Clear();
            row.change(f, d);
            const Repaint repaint = Idle(f, d);
            const bool hatched = std::any_of(repaint.drawn.begin(), repaint.drawn.end(),
                                             [](const std::string& l) { return l.rfind("draw hatched", 0) == 0; });
            EXPECT_EQ(hatched, d.selection.Exists());
            // A selection that ended leaves no colour chosen for a button no longer edited.
            if (selected && !d.selection.Exists()) {
                EXPECT_EQ(f.Chosen(d, kColour), "");
            }
            for (const Repaint::Area& area : row.areas({before, d.preview})) {
                EXPECT_TRUE(repaint.Covers(area.rect, area.erase))
                    << area.rect.left << " " << area.rect.top << " " << area.rect.right << " "
                    << area.rect.bottom << (area.erase ? " erased" : "");
            }
            for (const std::string& line : row.shown) {
                EXPECT_NE(std::find(repaint.drawn.begin(), repaint.drawn.end(), line),
                          repaint.drawn.end()) << line;
            }
            // Nothing left of the picture before: the last paint is the whole new one.
            f.desk.journal.Clear();
            f.desk.windows.RedrawWindow(d.Handle(), kRdwInvalidate | kRdwUpdateNow);
            EXPECT_EQ(repaint.drawn, Idle(f, d).drawn);
        });
    }
}

TEST_F(ConfigPreviewTest, EachPadBoxPutsItsPadInItsOwnRow) {
    const int boxes[] = {kPadA, kPadB, kPadC};
    for (const int pad : {0, 1, 2}) {
        SCOPED_TRACE(pad);
        ConfigFixture f;
        f.RunDialog([&](CConfigDlg& d) {
            f.Click(d, boxes[pad]);
            // Two rows of four buttons, the pad's strip below them in its fixed row.
            const PreviewLayout& p = d.preview;
            const int w = p.buttonRects[0].Width(), h = p.buttonRects[0].Height();
            const Rect send{p.gridRect.left + 3 * w, p.gridRect.top + (2 + pad) * h,
                            p.gridRect.left + 4 * w, p.gridRect.top + (3 + pad) * h};
            EXPECT_EQ(p.padSendRects[static_cast<std::size_t>(pad)], send);
            EXPECT_EQ(p.gridRect.Height(), 3 * h);
        });
    }
}

TEST_F(ConfigPreviewTest, ThePictureDrawsTheGridLabelsPadsAndOutline) {
    desk.files.PutFile(kContestPath,
                       "[Button Map]\r\nbutton00=a|A|ff\r\nbutton01=b|B\r\n");
    args.buttonCount = 2;
    args.rows = 1;
    args.scratchPadOn = {0, 1, 0};
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 1));
        desk.journal.Clear();
        desk.windows.RedrawWindow(d.Handle(), kRdwInvalidate | kRdwUpdateNow);
        const auto r = [](const Rect& rect) {
            return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                   std::to_string(rect.right) + " " + std::to_string(rect.bottom);
        };
        const PreviewLayout& p = d.preview;
        std::vector<std::string> drawn = desk.journal.Texts({"draw", "brush", "paint"});
        // The brush is deleted by its handle, which differs from run to run.
        for (std::string& line : drawn) {
            if (line.rfind("brush delete ", 0) == 0) line = "brush delete";
        }
        EXPECT_EQ(drawn, (std::vector<std::string>{
                             "paint begin config", "draw select blackpen", "draw bkcolour FFFFFF",
                             "brush create FFFFFF", "draw select brush FFFFFF",
                             "draw rectangle " + r(p.gridRect), "draw select whitebrush",
                             "draw select font System", "draw rectangle " + r(p.buttonRects[0]),
                             "draw textcolour 0000FF", "draw text " + r(p.buttonRects[0]) + " 37 A",
                             "draw rectangle " + r(p.buttonRects[1]), "draw textcolour 000000",
                             "draw text " + r(p.buttonRects[1]) + " 37 B",
                             "draw rectangle " + r(p.padSendRects[1]),
                             "draw text " + r(p.padSendRects[1]) + " 37 Send",
                             "draw rectangle " + r(p.padTextRects[1]), "draw select none",
                             "draw select none", "draw select none",
                             "brush delete",
                             "draw hatched " + r(p.buttonRects[1]), "paint end config"}));
    });
    EXPECT_TRUE(desk.graphics.Brushes().empty());
}

}  // namespace
}  // namespace quillo
