#include "engine/Macros.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/MacroDesk.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

struct MacroCase {
    std::string text;
    Lines journal;
    int mode = kModeRtty;
    int radio = 1;
};

// Journal lines of a click on a button of a box: press, then release, both with MK_LBUTTON.
Lines Click(const std::string& button) {
    return {Post(button, "WM_LBUTTONDOWN", 1, 1), Post(button, "WM_LBUTTONUP", 1, 1)};
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void ExpectJournals(const std::vector<MacroCase>& cases,
                    const std::function<void(MacroDesk&)>& setUp = {}) {
    for (const MacroCase& c : cases) {
        MacroDesk d;
        if (setUp) setUp(d);
        d.activeRadio = c.radio;
        d.mode = c.mode;
        d.Run(c.text);
        EXPECT_EQ(d.desk.journal.Texts(), c.journal)
            << "<" << c.text << "> radio " << c.radio << " mode " << c.mode;
    }
}

std::vector<MacroCase> EveryMacro(WindowHandle panel) {
    const Lines altKOnEntry = {Post("entry1", "WM_SYSCHAR", 0x6B, 0x28000001), Command(65756)};
    std::vector<MacroCase> cases = {
        {"1", {Post("entry1", "WM_KEYDOWN", 0x28, 1), Refresh(1)}},
        // Every key goes to the target window, counting the active radio towards it.
        {"2", {Post("entry0", "WM_KEYDOWN", 0x26, 1), Refresh(0)}},
        {"2", {Post("entry0", "WM_KEYDOWN", 0x26, 1), Post("entry0", "WM_KEYDOWN", 0x26, 1),
               Refresh(0)}, kModeRtty, 2},
        {"2", {Post("entry0", "WM_KEYDOWN", 0x26, 1), Post("entry0", "WM_KEYDOWN", 0x26, 1),
               Post("entry0", "WM_KEYDOWN", 0x26, 1), Refresh(0)}, kModeRtty, 3},
        {"3", {Refresh(1)}},
        {"4", {Post("entry2", "WM_KEYDOWN", 0x28, 1), Refresh(2)}},
        {"5", {Post("entry3", "WM_KEYDOWN", 0x28, 1), Post("entry3", "WM_KEYDOWN", 0x28, 1),
               Refresh(3)}},
        {"5", {Refresh(3)}, kModeRtty, 3},
        {"6", Join({altKOnEntry, {"foreground cw"}}), kModeCw},
        {"6", Join({altKOnEntry, {"foreground kbd1"}}), kModeRtty},
        {"6", altKOnEntry, kModePhone},
        {"7", {"show cw 0"}, kModeCw},
        {"7", {"foreground kbd1", Pause(500), Post("kbdedit1", "WM_SYSCHAR", 0x6B, 0x28000001)},
         kModeRtty},
        {"7", {}, kModePhone},
        {"8", {Command(103), Post("entry1", "WM_KEYDOWN", 0x09, 1)}},
        {"9", {Command(195), Command(101)}},
        {"10", Join({{Command(153), Pause(25)}, Click("yes")})},
        {"11", {Command(73725), Pause(25), Post("entry1", "WM_KEYDOWN", 0x26, 1), Refresh(1)}},
        {"11", {Command(73725), Pause(25), Post("entry0", "WM_KEYDOWN", 0x28, 1), Refresh(0)},
         kModeRtty, 0},
        {"12", {Pause(20), Command(103), Post("entry1", "WM_KEYDOWN", 0x0D, 0), Pause(20),
                Post("entry1", "WM_KEYUP", 0x0D, 0xC01C0001)}},
        {"13", Join({{Command(157), Pause(25)}, Click("spotok")})},
        {"14", Join({{Command(152), Pause(25)}, Click("yes")})},
        {"15", Join({{Command(121), Pause(25)}, Click("yes")})},
        {"16", Join({{Command(121), Pause(25)}, Click("no")})},
        {"17", {Post("cw", "WM_KEYDOWN", 0x1B, 0)}, kModeCw},
        {"17", {Post("kbdedit1", "WM_KEYDOWN", 0x1B, 0)}, kModeRtty},
        {"17", {Post("main", "WM_KEYDOWN", 0x1B, 0)}, kModePhone},
        {"18", {Post("entry1", "WM_SYSKEYDOWN", 0x52, 0x20100001)}},
        {"19", {Post("entry1", "WM_SYSKEYDOWN", 0x53, 0x20100001)}},
        {"30", {Post("qtcstop", "WM_KEYDOWN", 0x1B, 0x08000001)}},
        {"31", {Post("entry1", "WM_KEYDOWN", 0x70, 1)}},
        {"32", {Post("afc1", "WM_LBUTTONDOWN", 1, 0), Post("afc1", "WM_LBUTTONDOWN", 1, 0),
                Post("afc1", "WM_LBUTTONUP", 1, 0)}},
        // The receivers in Z order from the top: radio 1's was opened last.
        {"33", {"zorder rx1 topmost", "zorder rx1 top", "foreground rx1", "zorder rx0 topmost",
                "zorder rx0 top", "foreground rx0"}},
        {"34", {"zorder rx1 notopmost", "zorder rx1 bottom", "zorder rx0 notopmost",
                "zorder rx0 bottom"}},
        {"35", {Post("rite1", "WM_COMMAND", 57634, 0), Pause(25),
                "clipboard open " + std::to_string(panel), "clipboard read",
                "file write D:\\Logs\\Snap1T20240305140709.log", "clipboard close"}},
        {"36", {Command(8993)}},
        {"37", {Command(8994)}},
        {"38", {Post("entry0", "WM_KEYDOWN", 0x28, 1), Refresh(0)}, kModeRtty, 0},
        {"38", {Post("entry1", "WM_KEYDOWN", 0x26, 1), Refresh(1)}, kModeRtty, 1},
        {"38", {Refresh(2)}, kModeRtty, 2},
        {"38", {Refresh(3)}, kModeRtty, 3},
        {"39", {Pause(20), Command(103), Post("entry1", "WM_KEYDOWN", 0x2D, 0x01520001), Pause(20),
                Post("entry1", "WM_KEYUP", 0x2D, 0xC1520001)}},
        {"40", {Pause(20), Command(180), Command(103),
                Post("entry1", "WM_KEYDOWN", 0x0D, 0x001C0001), Pause(20),
                Post("entry1", "WM_KEYUP", 0x0D, 0xC01C0001), Command(180)}},
        {"41", {Pause(20), Command(103), Post("entry1", "WM_KEYDOWN", 0x67, 0), Pause(20),
                Post("entry1", "WM_KEYUP", 0x67, 0xC01C0001)}},
        {"42", {Pause(20), Command(103), Post("entry1", "WM_KEYDOWN", 0x61, 0), Pause(20),
                Post("entry1", "WM_KEYUP", 0x61, 0xC01C0001)}},
    };
    // QTC1 to QTC9 press the digits "1" to "9", QTC10 presses "0".
    const std::string digits = "1234567890";
    for (int n = 20; n <= 29; ++n) {
        cases.push_back({std::to_string(n), {Post("qtcnumber", "WM_SYSKEYDOWN",
                                                  static_cast<unsigned char>(digits[n - 20]),
                                                  0x28000001)}});
    }
    for (int n = 43; n <= 52; ++n) cases.push_back({std::to_string(n), {Command(32915 + n - 43)}});
    const int rttyrite[] = {32776, 32777, 32778, 32779, 32780, 32825, 32826, 32827, 32829,
                            32802, 32804, 32820, 32821, 32789, 32790, 32785, 32772, 32773,
                            32774, 32775, 32805, 32806, 32807, 32808, 32831, 32832, 32833};
    for (int n = 53; n <= 79; ++n) {
        cases.push_back({std::to_string(n), {Post("rite1", "WM_COMMAND", rttyrite[n - 53], 0)}});
    }
    return cases;
}

TEST(Macros, EachMacroPostsItsMessagesWithItsPausesInOrder) {
    MacroDesk d;
    const std::vector<MacroCase> cases = EveryMacro(d.panel);
    std::vector<bool> covered(80, false);
    for (const MacroCase& c : cases) covered[static_cast<std::size_t>(std::stoi(c.text))] = true;
    for (int n = 1; n <= 79; ++n) EXPECT_TRUE(covered[static_cast<std::size_t>(n)]) << n;
    ExpectJournals(cases);
}

TEST(Macros, OnlyXmitOnReturnsZeroAndNumbersOutsideOneToSeventyNineRunNothing) {
    for (int n = 1; n <= 79; ++n) {
        MacroDesk d;
        EXPECT_EQ(d.Run(std::to_string(n)), n == 6 ? 0 : 1) << n;
    }
    struct Case {
        const char* text;
        int result;
        bool runs;
    };
    const Case cases[] = {
        {"0", 1, false},   {"80", 1, false},   {"x", 1, false},  {"", 1, false},
        {"-6", 1, false},  {"4294967302", 1, false},             {" 6", 0, true},
        {"+6", 0, true},   {"6>", 0, true},    {"06", 0, true},  {"7x", 1, true},
    };
    for (const Case& c : cases) {
        MacroDesk d;
        EXPECT_EQ(d.Run(c.text), c.result) << c.text;
        EXPECT_EQ(d.desk.journal.Texts().empty(), !c.runs) << c.text;
    }
}

TEST(Macros, TheRefreshedRadioBecomesTheActiveRadio) {
    for (const char* text : {"1", "2", "3", "5", "11", "38"}) {
        MacroDesk d;
        d.refreshedRadio = 3;
        d.Run(text);
        EXPECT_EQ(d.activeRadio, 3) << text;
    }
}

TEST(Macros, MovingToAnEntryWindowThatDoesNotExistDoesNothing) {
    MacroDesk d;
    d.desk.windows.DestroyWindow(d.entries[0]);
    d.activeRadio = 2;
    d.Run("2");
    EXPECT_TRUE(d.desk.journal.Texts().empty());
    EXPECT_EQ(d.activeRadio, 2);
}

TEST(Macros, RttyWindowsAreReachedThroughTheMapsButRttyriteBySlot) {
    const auto swapMaps = [](MacroDesk& d) {
        d.desk.files.PutFile(kMacroContest, "[Locations]\r\nRttyTxMap1=0\r\nRttyRxMap1=0\r\n");
    };
    ExpectJournals(
        {
            {"6", {Post("entry1", "WM_SYSCHAR", 0x6B, 0x28000001), Command(65756),
                   "foreground kbd0"}},
            {"7", {"foreground kbd0", Pause(500),
                   Post("kbdedit0", "WM_SYSCHAR", 0x6B, 0x28000001)}},
            {"17", {Post("kbdedit0", "WM_KEYDOWN", 0x1B, 0)}},
            {"32", {Post("afc0", "WM_LBUTTONDOWN", 1, 0), Post("afc0", "WM_LBUTTONDOWN", 1, 0),
                    Post("afc0", "WM_LBUTTONUP", 1, 0)}},
            {"53", {Post("rite1", "WM_COMMAND", 32776, 0)}},
        },
        swapMaps);
}

TEST(Macros, EscapeGoesToTheLoggerWhenTheTypingWindowIsNotShown) {
    const auto hideKeyboards = [](MacroDesk& d) {
        d.desk.windows.ShowWindow(d.record.windows.cwKeyboardWindow, 0);
        d.desk.windows.ShowWindow(d.record.windows.rttyKeyboardWindows[1], 0);
    };
    ExpectJournals({{"17", {Post("main", "WM_KEYDOWN", 0x1B, 0)}, kModeCw},
                    {"17", {Post("main", "WM_KEYDOWN", 0x1B, 0)}, kModeRtty}},
                   hideKeyboards);
    // Radio 3 has no RTTY keyboard window at all.
    ExpectJournals({{"17", {Post("main", "WM_KEYDOWN", 0x1B, 0)}, kModeRtty, 3}});
}

TEST(Macros, PostsToMissingWindowsReachNothingAndBoxesNotFoundGetNoClick) {
    // Radio 3 has no Rttyrite, keyboard or receiver window.
    ExpectJournals({
        {"7", {"foreground null", Pause(500), Post("null", "WM_SYSCHAR", 0x6B, 0x28000001)},
         kModeRtty, 3},
        {"32", {Post("null", "WM_LBUTTONDOWN", 1, 0), Post("null", "WM_LBUTTONDOWN", 1, 0),
                Post("null", "WM_LBUTTONUP", 1, 0)}, kModeRtty, 3},
        {"79", {Post("null", "WM_COMMAND", 32833, 0)}, kModeRtty, 3},
    });
    const auto closeBoxes = [](MacroDesk& d) {
        for (WindowHandle w : {d.box, d.spot, d.wae}) d.desk.windows.DestroyWindow(w);
    };
    // "WriteLog RTTY Receiver" is then the topmost "WriteLog" window: it has no Yes.
    ExpectJournals({{"10", {Command(153), Pause(25)}},
                    {"13", {Command(157), Pause(25)}},
                    {"20", {Post("null", "WM_SYSKEYDOWN", 0x31, 0x28000001)}},
                    {"30", {Post("null", "WM_KEYDOWN", 0x1B, 0x08000001)}}},
                   closeBoxes);
    // The topmost window of the title is the one clicked, even when it has no such button.
    const auto receiverOnTop = [](MacroDesk& d) {
        d.desk.windows.SetForegroundWindow(d.record.windows.rttyReceiverWindows[0]);
    };
    ExpectJournals({{"14", {Command(152), Pause(25)}}}, receiverOnTop);
    // Without an entry bar the keys to the entry window reach nothing.
    const auto noEntryBar = [](MacroDesk& d) { d.record.windows.entryBar = 0; };
    ExpectJournals({{"1", {Post("null", "WM_KEYDOWN", 0x28, 1), Refresh(1)}},
                    {"2", {}}},
                   noEntryBar);
}

TEST(Macros, PostLoggerCommandReadsItsNumberAsStrtolDoes) {
    const std::pair<const char*, std::string> cases[] = {
        {"73716", Command(73716)},
        {" 12abc", Command(12)},
        {"x", Command(0)},
        {"99999999999", Command(2147483647)},
        // A negative long widens to WPARAM with its sign, as the 64-bit call does.
        {"-1", Command(18446744073709551615u)},
    };
    for (const auto& [text, line] : cases) {
        MacroDesk d;
        d.desk.journal.Clear();
        EXPECT_EQ(PostLoggerCommand(d.Context(), text), 1) << text;
        EXPECT_EQ(d.desk.journal.Texts(), Lines{line}) << text;
    }
    MacroDesk d;
    d.record.windows.mainWindow = 0;
    d.desk.journal.Clear();
    EXPECT_EQ(PostLoggerCommand(d.Context(), "103"), 1);
    EXPECT_EQ(d.desk.journal.Texts(), Lines{Post("null", "WM_COMMAND", 103, 0)});
}

}  // namespace
}  // namespace quillo
