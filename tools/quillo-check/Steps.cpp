#include "tools/quillo-check/Steps.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/LoggerWindows.h"
#include "tools/quillo-check/CheckContest.h"
#include "tools/quillo-check/CivCheck.h"
#include "tools/quillo-check/Children.h"
#include "tools/quillo-check/Desktop.h"
#include "tools/quillo-check/Input.h"
#include "tools/quillo-check/Journal.h"
#include "tools/quillo-check/OperatorFiles.h"
#include "tools/quillo-check/Refusal.h"
#include "tools/quillo-check/SerialRead.h"

namespace quillo::check {
namespace {

namespace fs = std::filesystem;

// How long a step may take under a busy Windows (or Wine) before it counts as failed.
constexpr int kStartMilliseconds = 20000;
constexpr int kStepMilliseconds = 10000;

// The stand-in logger's ids: the entry bar and its entry windows.
constexpr int kEntryBar = 39402;
constexpr int kFirstEntryWindow = 1100;
// The panel's: button i is 1100 + i; scratch pad A's edit and Send.
constexpr int kFirstButton = 1100;
constexpr int kPadEdit = 1098;
constexpr int kPadSend = 1099;

constexpr char kJournalName[] = "journal.txt";
constexpr char kContestName[] = "check-contest.ini";
constexpr char kConfigurationTitle[] = "Quillo Configuration";
constexpr char kHotkeyBoxTitle[] = "Quillo - Hotkeys";

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file);
}

// One run: what it started and found, and the results so far.
class Run {
public:
    Run(const fs::path& home, const PortPair& ports) : home_(home), ports_(ports) {}

    Outcome Go();

private:
    bool Prepare();
    bool StartLogger();
    bool StartPanel();
    void CheckTitleFollowsFocus();
    void CheckClicks();
    void CheckHotkey();
    void CheckScratchPad();
    void CheckConfiguration();
    void CheckPorts();
    void Close();
    void CheckOperatorFiles(const FolderFiles& before);
    Cause TitleCause() const;
    void CloseHotkeyBox();
    // Why a press failed: nothing reached the logger (`nothingCame`), or the wrong thing.
    Cause PressCause(std::size_t from, Cause nothingCame,
                     const std::vector<unsigned>& ignoredKeys = {}) const;
    // Clicks the radio's entry window and presses a button; what went wrong, and why.
    Cause FocusRadio(int radio, std::string& problem);

    void Record(const std::string& name, const std::string& problem, Cause cause) {
        results_.push_back({name, problem.empty(), problem, problem.empty() ? Cause::None : cause});
    }
    std::string Journal() const { return ReadFile(children_.Folder() / kJournalName); }
    std::size_t JournalCount() const { return EntryCount(Journal()); }
    // Waits for as many entries as expected after `from`, then says what differs.
    std::string ExpectEntries(std::size_t from, const std::vector<std::string>& expected,
                              const std::vector<unsigned>& ignoredKeys = {}) const;
    std::string ExpectTitle(const std::string& title) const;
    HWND EntryWindow(int radio) const {
        return GetDlgItem(GetDlgItem(loggerMain_, kEntryBar), kFirstEntryWindow + radio);
    }

    fs::path home_;
    PortPair ports_;
    Children children_;
    DWORD loggerId_ = 0;
    DWORD panelId_ = 0;
    HWND loggerMain_ = nullptr;
    HWND panel_ = nullptr;
    bool hotkeyBox_ = false;
    std::string refusal_;
    std::vector<CheckResult> results_;
};

std::string Run::ExpectEntries(std::size_t from, const std::vector<std::string>& expected,
                               const std::vector<unsigned>& ignoredKeys) const {
    std::vector<std::string> seen;
    WaitUntil([&] {
        seen = WithoutKeys(EntriesAfter(Journal(), from), ignoredKeys);
        return seen.size() >= expected.size();
    }, kStepMilliseconds);
    // A moment more: anything after the expected entries is part of the step too.
    Sleep(200);
    seen = WithoutKeys(EntriesAfter(Journal(), from), ignoredKeys);
    return Mismatch(expected, seen);
}

std::string Run::ExpectTitle(const std::string& title) const {
    if (WaitUntil([&] { return WindowText(panel_) == title; }, kStepMilliseconds)) return {};
    return "the panel's title is \"" + WindowText(panel_) + "\"; expected \"" + title + "\"";
}

bool Run::Prepare() {
    for (const char* program : {"Quillo.exe", "standin-logger.exe"}) {
        if (!fs::exists(home_ / program)) {
            refusal_ = std::string(program) + " is not beside QuilloCheck.exe in " + home_.string() +
                       ". Unpack the whole zip into one folder and run the check from there.";
            return false;
        }
    }
    if (const auto reason = RefusalReason(TopWindows(), {})) {
        refusal_ = *reason;
        return false;
    }
    if (!children_.Ready()) {
        refusal_ = "the check could not make its folder in the temporary folder (" +
                   children_.Folder().string() + ").";
        return false;
    }
    std::error_code error;
    const fs::path& folder = children_.Folder();
    const bool copied =
        fs::copy_file(home_ / "Quillo.exe", folder / "Quillo.exe", error) &&
        fs::copy_file(home_ / "standin-logger.exe", folder / "standin-logger.exe", error) &&
        WriteFile(folder / "Quillo.ini", SettingsFileText((folder / kContestName).string())) &&
        WriteFile(folder / kContestName, ContestFileText(ports_.send));
    if (!copied) {
        refusal_ = "the check could not copy Quillo.exe and standin-logger.exe into " +
                   folder.string() + ".";
    }
    return copied;
}

bool Run::StartLogger() {
    const std::string arguments = std::string("--journal=") + kJournalName +
                                  " --no-writelog-ini --rtty=0 --cw=hidden --focus=0"
                                  " \"--status0=" + kRadioStatus[0] + "\" \"--status1=" +
                                  kRadioStatus[1] + "\"";
    loggerId_ = children_.Start("standin-logger.exe", arguments);
    const bool ready = loggerId_ != 0 &&
                       WaitUntil([&] { return ReadyProcessId(Journal()).has_value(); },
                                 kStartMilliseconds);
    if (ready) loggerMain_ = FindWindowOf(loggerId_, nullptr, kMainWindowTitlePart);
    Record("The stand-in logger starts", loggerMain_ != nullptr ? "" : "it did not get ready",
           Cause::Setup);
    return loggerMain_ != nullptr;
}

bool Run::StartPanel() {
    panelId_ = children_.Start("Quillo.exe", "");
    const bool shown = panelId_ != 0 && WaitUntil([&] {
        // The box comes before the panel shows.
        CloseHotkeyBox();
        panel_ = FindWindowOf(panelId_, "#32770", "");
        return panel_ != nullptr;
    }, kStartMilliseconds);
    Record("Quillo starts with the check's own settings", shown ? "" : "no panel appeared",
           Cause::Setup);
    if (!shown) return false;
    const std::string problem = ExpectTitle(kRadioStatus[0]);
    Record("The panel finds the logger and shows radio 1's frequency as its title", problem,
           TitleCause());
    return true;
}

void Run::CloseHotkeyBox() {
    // Quillo tells once, in a box, that another program holds the chord; the box would
    // stand in the way of every click on the panel.
    if (HWND box = FindWindowOf(panelId_, nullptr, kHotkeyBoxTitle, Owned::Any)) {
        hotkeyBox_ = true;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        WaitUntil([&] { return !IsWindow(box); }, kStepMilliseconds);
    }
}

Cause Run::TitleCause() const {
    // The panel found the logger but not which entry window is white: it read the wrong
    // place on the screen.
    return WindowText(panel_) == "No Entry Window" ? Cause::Scaling : Cause::Panel;
}

Cause Run::PressCause(std::size_t from, Cause nothingCame,
                      const std::vector<unsigned>& ignoredKeys) const {
    return WithoutKeys(EntriesAfter(Journal(), from), ignoredKeys).empty() ? nothingCame
                                                                           : Cause::Panel;
}

void Run::CheckTitleFollowsFocus() {
    std::string problem;
    Cause cause = Cause::None;
    // Both clicks whatever the first shows, so the steps after begin on radio 1 again.
    for (const int radio : {1, 0}) {
        std::string found;
        const Cause why = FocusRadio(radio, found);
        if (!problem.empty() || found.empty()) continue;
        problem = found;
        cause = why;
    }
    Record("The title follows the focused radio (radio 2's entry window clicked, then radio 1's)",
           problem, cause);
}

Cause Run::FocusRadio(int radio, std::string& problem) {
    const std::size_t from = JournalCount();
    Click(Centre(EntryWindow(radio)));
    const std::string click = "entry" + std::to_string(radio) + " WM_LBUTTONDOWN";
    const bool clicked = WaitUntil([&] {
        // The last press's entries may still be arriving before the click's.
        const std::vector<std::string> now = EntriesAfter(Journal(), from);
        return std::any_of(now.begin(), now.end(),
                           [&](const std::string& entry) { return entry.starts_with(click); });
    }, kStepMilliseconds);
    if (!clicked) {
        problem = "the click on radio " + std::to_string(radio + 1) +
                  "'s entry window did not reach the logger";
        return Cause::Covered;
    }
    // Without a serial port the panel looks for the focused radio at each press; a press
    // of RIT, which the logger takes without a change, makes it look.
    const std::size_t pressed = JournalCount();
    Click(Centre(GetDlgItem(panel_, kFirstButton + kQuietButton.index)));
    problem = ExpectTitle(kRadioStatus[radio]);
    if (!problem.empty()) return TitleCause();
    // Waited for whole, so that the next step's journal begins after it.
    problem = ExpectEntries(pressed, PressEntries(kQuietButton));
    return PressCause(pressed, Cause::Security);
}

void Run::CheckClicks() {
    bool first = true;
    for (const ButtonStep& button : kClickedButtons) {
        const std::size_t from = JournalCount();
        Click(Centre(GetDlgItem(panel_, kFirstButton + button.index)));
        const std::string problem = ExpectEntries(from, PressEntries(button));
        Record(std::string("A click on \"") + button.label + "\" reaches the logger as " +
                   button.command,
               problem, PressCause(from, Cause::Covered));
        if (!first) continue;
        first = false;
        const bool inFront = WaitUntil([&] { return GetForegroundWindow() == loggerMain_; },
                                       kStepMilliseconds);
        Record("After a press the logger is in front again, ready for typing",
               inFront ? "" : "\"" + WindowText(GetForegroundWindow()) + "\" is in front",
               Cause::Foreground);
    }
}

std::string HotkeyStepName() {
    return std::string(kHotkeyChord) + " presses \"" + kHotkeyButton.label + "\" (" +
           kHotkeyButton.command + ")";
}

void Run::CheckHotkey() {
    // The chord goes to the window in front, as the operator types it in the logger.
    SetForegroundWindow(loggerMain_);
    const std::size_t from = JournalCount();
    // The logger in front sees the chord's own keys too.
    const std::vector<unsigned> keys = {VK_CONTROL, VK_MENU, VK_F11};
    PressChord({VK_CONTROL, VK_MENU, VK_F11});
    const std::string problem = ExpectEntries(from, PressEntries(kHotkeyButton), keys);
    if (problem.empty() || !hotkeyBox_) {
        Record(HotkeyStepName(), problem, PressCause(from, Cause::HeldChord, keys));
    } else {
        Record(HotkeyStepName(), problem + "; Quillo said the chord is taken", Cause::HeldChord);
    }
}

void Run::CheckScratchPad() {
    Click(Centre(GetDlgItem(panel_, kPadEdit)));
    Type(kPadLine);
    const bool typed =
        WaitUntil([&] { return WindowText(GetDlgItem(panel_, kPadEdit)) == kPadLine; }, kStepMilliseconds);
    const std::size_t from = JournalCount();
    if (typed) Click(Centre(GetDlgItem(panel_, kPadSend)));
    const std::string problem =
        typed ? ExpectEntries(from, TypedEntries(kPadLine))
              : "scratch pad A holds \"" + WindowText(GetDlgItem(panel_, kPadEdit)) + "\"";
    Record(std::string("A line typed in scratch pad A (\"") + kPadLine +
               "\") reaches the logger's CW keyboard window",
           problem, typed ? PressCause(from, Cause::Security) : Cause::Covered);
}

void Run::CheckConfiguration() {
    const fs::path contest = children_.Folder() / kContestName;
    const std::string before = ReadFile(contest);
    RECT frame{};
    GetWindowRect(panel_, &frame);
    POINT client{0, 0};
    ClientToScreen(panel_, &client);
    // The caption: between the window's top edge and its client area.
    Click({(frame.left + frame.right) / 2, (frame.top + client.y) / 2}, MouseButton::Right);
    HWND dialog = nullptr;
    const bool opened = WaitUntil([&] {
        dialog = FindWindowOf(panelId_, nullptr, kConfigurationTitle, Owned::Any);
        return dialog != nullptr;
    }, kStepMilliseconds);
    std::string problem = opened ? "" : "no configuration dialog after a right click on the caption";
    if (opened) {
        Click(Centre(GetDlgItem(dialog, IDCANCEL)));
        const bool closed = WaitUntil([&] { return !IsWindow(dialog); }, kStepMilliseconds);
        if (!closed) problem = "the configuration dialog stayed open after Cancel";
        else if (ReadFile(contest) != before) problem = "Cancel changed the contest file";
    }
    Record("The configuration dialog opens from the caption and Cancel leaves everything as it was",
           problem, Cause::Covered);
}

void Run::CheckPorts() {
    if (ports_.send.empty()) return;
    std::size_t pressed = JournalCount();
    // The panel sends the frame as it looks for the focused radio at a press.
    const PortRead read = ReadPort(
        ports_.read, kStepMilliseconds,
        [&] {
            pressed = JournalCount();
            Click(Centre(GetDlgItem(panel_, kFirstButton + kQuietButton.index)));
        },
        [](const std::string& bytes) { return FrameProblem(bytes, kRadioStatus[0]).empty(); });
    // Waited for, so that nothing of it arrives after the step.
    if (read.opened) ExpectEntries(pressed, PressEntries(kQuietButton));
    Record("Radio 1's frequency arrives on " + ports_.read + " as a CI-V frame (sent on " +
               ports_.send + ")",
           read.opened ? FrameProblem(read.bytes, kRadioStatus[0]) : read.error, Cause::Ports);
}

void Run::Close() {
    PostMessageA(panel_, WM_SYSCOMMAND, SC_CLOSE, 0);
    Children::WaitForExit(panelId_, kStepMilliseconds);
    PostMessageA(loggerMain_, WM_CLOSE, 0, 0);
    Children::WaitForExit(loggerId_, kStepMilliseconds);
}

void Run::CheckOperatorFiles(const FolderFiles& before) {
    std::string problem;
    for (const std::string& change : Changes(before, ReadIniFiles(home_))) {
        problem += (problem.empty() ? "" : "; ") + change;
    }
    Record("Your own settings and contest files beside Quillo.exe are unchanged", problem,
           Cause::FilesTouched);
}

Outcome Run::Go() {
    const FolderFiles before = ReadIniFiles(home_);
    if (!Prepare()) return {refusal_, {}};
    if (StartLogger() && StartPanel()) {
        for (void (Run::*step)() : {&Run::CheckTitleFollowsFocus, &Run::CheckClicks,
                                    &Run::CheckHotkey, &Run::CheckScratchPad,
                                    &Run::CheckConfiguration, &Run::CheckPorts}) {
            CloseHotkeyBox();
            (this->*step)();
        }
        Close();
    }
    CheckOperatorFiles(before);
    return {"", results_};
}

}  // namespace

Outcome RunChecks(const fs::path& home, const PortPair& ports) {
    Outcome outcome;
    {
        Run run(home, ports);
        outcome = run.Go();
    }
    return outcome;
}

}  // namespace quillo::check
