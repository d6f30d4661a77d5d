#include "engine/ButtonPress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/CommandFixture.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

std::string Command(long value) { return "post main WM_COMMAND " + std::to_string(value) + " 0"; }
const std::string kGoto = Command(103);

TEST(PressCommandString, PostsItemsInOrderAndHandsTheLoggerBackItsEntry) {
    struct Case {
        const char* commands;
        Lines posts;
    };
    const Case cases[] = {
        {"[F2]", {Command(73716), kGoto}},
        {"[SF11]", {Command(74045), kGoto}},
        {"[F]", {Command(73714), kGoto}},
        {"[SF]", {Command(74034), kGoto}},
        {"[f2]", {Command(0), kGoto}},
        {"{195}{101}", {Command(195), Command(101), kGoto}},
        {"<>", {kGoto}},
        {"<0>", {kGoto}},
        {"{}", {Command(0), kGoto}},
        {"[]", {Command(0), kGoto}},
        {"{65756}", {Command(65756), kGoto}},
    };
    for (const Case& c : cases) {
        CommandFixture f(0);
        f.desk.journal.Clear();
        PressCommandString(f.Context(), c.commands);
        EXPECT_EQ(f.Posts(), c.posts) << c.commands;
        EXPECT_EQ(f.desk.journal.Entries().back().text, "foreground main") << c.commands;
    }
}

TEST(PressCommandString, XmitOnAsTheLastBracketedItemLeavesTheLoggerWhereItIs) {
    const std::pair<const char*, bool> cases[] = {
        {"<6>", false}, {"<6>[F2]", true}, {"[F2]<6>", false}, {"<6>CQ", false},
    };
    for (const auto& [commands, gotoQso] : cases) {
        CommandFixture f(0);
        f.desk.journal.Clear();
        PressCommandString(f.Context(), commands);
        const Lines posts = f.Posts();
        ASSERT_FALSE(posts.empty()) << commands;
        EXPECT_EQ(posts.back() == kGoto, gotoQso) << commands;
    }
}

TEST(PressCommandString, TextIsTypedIntoTheActiveRadiosKeyboardWindow) {
    CommandFixture f(1);  // radio 1, RTTY: its keyboard-transmit window is slot 1
    f.desk.journal.Clear();
    PressCommandString(f.Context(), "CQ TEST");
    Lines expected = {"post entry1 WM_SYSCHAR 107 671088641", Command(65756)};
    for (char c : std::string("CQ TEST")) {
        expected.push_back("post kbd1.edit WM_CHAR " + std::to_string(c) + " 1");
    }
    expected.push_back("post kbd1.edit WM_SYSKEYDOWN 75 671088641");
    EXPECT_EQ(f.Posts(), expected);
    const Lines pauses = f.desk.journal.Texts({"sleep", "foreground kbd"});
    EXPECT_EQ(Lines(pauses.end() - 3, pauses.end()),
              (Lines{"foreground kbd1", "sleep 1000", "sleep 200"}));
}

TEST(PressCommandString, MixedItemsKeepTheirSpaces) {
    CommandFixture f(0);  // CW
    f.firstKeyboardSend = 0;
    f.desk.journal.Clear();
    PressCommandString(f.Context(), "TU [F2] [F3]");
    const Lines typed = f.desk.journal.Texts({"post cw", "post main", "show", "foreground cw"});
    EXPECT_EQ(typed, (Lines{Command(65756), "foreground cw", "post cw WM_CHAR 84 1",
                            "post cw WM_CHAR 85 1", "post cw WM_CHAR 32 1", "show cw 0",
                            Command(73716), Command(65756), "foreground cw",
                            "post cw WM_CHAR 32 1", "show cw 0", Command(73717), kGoto}));
}

TEST(PressCommandString, PhoneModeTypesNothing) {
    CommandFixture f(2);
    f.desk.journal.Clear();
    PressCommandString(f.Context(), "CQ TEST 5>");
    EXPECT_TRUE(f.Posts().empty());
    EXPECT_EQ(f.firstKeyboardSend, 1);
}

TEST(PressCommandString, AnEmptyStringOpensAndClosesTheKeyboardOnce) {
    CommandFixture f(0);
    f.desk.journal.Clear();
    PressCommandString(f.Context(), "");
    EXPECT_EQ(f.Posts(), (Lines{"post entry0 WM_SYSCHAR 107 671088641", Command(65756)}));
    EXPECT_EQ(f.desk.journal.Texts({"show"}), Lines{"show cw 0"});
}

TEST(PressCommandString, WithoutTheLoggerItWarnsAndGoesOn) {
    CommandFixture f(0, false);
    f.desk.journal.Clear();
    PressCommandString(f.Context(), "[F2]");
    EXPECT_EQ(f.Posts(), (Lines{"messagebox No Writelog: [F2]", "post null WM_COMMAND 73716 0",
                                "post null WM_COMMAND 103 0"}));
    EXPECT_EQ(f.desk.windows.Find(f.panel)->text, "No Entry Window");
}

TEST(SendKeyboardText, WaitsLongOnlyBeforeTheFirstText) {
    CommandFixture f(0);
    const CommandContext context = f.Context();
    RefreshLogger(context);
    f.desk.journal.Clear();
    EXPECT_EQ(SendKeyboardText(context, "A"), 0);
    EXPECT_EQ(SendKeyboardText(context, "B"), 0);
    EXPECT_EQ(f.desk.journal.Texts({"sleep"}),
              (Lines{"sleep 1000", "sleep 200", "sleep 20", "sleep 200"}));
    f.operatingMode = kModePhone;
    EXPECT_EQ(SendKeyboardText(context, "C"), 1);
}

TEST(SendKeyboardText, TheRadioMapChoosesTheKeyboardWindow) {
    CommandFixture f(0);
    f.desk.files.PutFile("C:\\Quillo\\Quillo.ini", "[Locations]\nRttyTxMap0=1\n");
    const CommandContext context = f.Context();
    RefreshLogger(context);
    f.operatingMode = kModeRtty;
    f.desk.journal.Clear();
    SendKeyboardText(context, "X");
    EXPECT_EQ(f.desk.journal.Texts({"post kbd"}),
              (Lines{"post kbd1.edit WM_CHAR 88 1", "post kbd1.edit WM_SYSKEYDOWN 75 671088641"}));
}

}  // namespace
}  // namespace quillo
