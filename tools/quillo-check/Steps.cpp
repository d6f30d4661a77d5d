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
#include "tools/quillo-check/Pause.h"
#include "tools/quillo-check/Refusal.h"
#include "tools/quillo-check/SerialRead.h"
#include "tools/standin-logger/DpiAwareness.h"
#include "tools/standin-logger/StartedByCheck.h"

namespace quillo::check {
namespace {

namespace fs = std::filesystem;

// How long a step may take under a busy Windows (or Wine) before it counts as failed.
constexpr int kStartMilliseconds = 20000;
constexpr int kStepMilliseconds = 10000;
// For a title that the panel has already set, or will never set.
constexpr int kSettledMilliseconds = 2000;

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
// The panel's title when it sees no focused entry window.
constexpr char kNoEntryWindow[] = "No Entry Window";

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file);
}

Finding Said(const std::string& words) { return {words, {}}; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string RadioName(int radio) { return "radio " + std::to_string(radio + 1); }

// One run: what it started and found, and the results so far.
class Run {
public:
    Run(const fs::path& home, const PortPair& ports, const Progress& progress)
        : home_(home), ports_(ports), progress_(progress) {}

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
    Cause FocusRadio(int radio, Finding& problem);
    void Step(const std::string& what) {
        if (progress_) progress_(++step_, steps_, what);
    }

    void Record(const std::string& name, const Finding& problem, Cause cause) {
        const bool passed = problem.said.empty();
        results_.push_back({name, passed, problem.said, problem.raw, passed ? Cause::None : cause});
    }
    std::string Journal() const { return ReadFile(children_.Folder() / kJournalName); }
    std::size_t JournalCount() const { return EntryCount(Journal()); }
    // Waits for as many entries as expected after `from`, then says what differs.
    Finding ExpectEntries(std::size_t from, const std::vector<std::string>& expected,
                          const std::vector<unsigned>& ignoredKeys = {}) const;
    // Waits for the radio's status text as the panel's title.
    Finding ExpectTitle(int radio, int milliseconds = kStepMilliseconds) const;
    HWND EntryWindow(int radio) const {
        return GetDlgItem(GetDlgItem(loggerMain_, kEntryBar), kFirstEntryWindow + radio);
    }

    fs::path home_;
    PortPair ports_;
    Progress progress_;
    int step_ = 0;
    int steps_ = 0;
    Children children_;
    DWORD loggerId_ = 0;
    DWORD panelId_ = 0;
    HWND loggerMain_ = nullptr;
    HWND panel_ = nullptr;
    bool hotkeyBox_ = false;
    std::string refusal_;
    std::string loggerAwareness_;
    std::vector<CheckResult> results_;
};

Finding Run::ExpectEntries(std::size_t from, const std::vector<std::string>& expected,
                           const std::vector<unsigned>& ignoredKeys) const {
    std::vector<std::string> seen;
    WaitUntil([&] {
        seen = WithoutKeys(EntriesAfter(Journal(), from), ignoredKeys);
        return seen.size() >= expected.size();
    }, kStepMilliseconds);
    // A moment more: anything after the expected entries is part of the step too.
    Pause(200);
    seen = WithoutKeys(EntriesAfter(Journal(), from), ignoredKeys);
    return Mismatch(expected, seen);
}

Finding Run::ExpectTitle(int radio, int milliseconds) const {
    const std::string title = kRadioStatus[radio];
    if (WaitUntil([&] { return WindowText(panel_) == title; }, milliseconds)) return {};
    const std::string shown = WindowText(panel_);
    return {"The panel's title shows " + Quoted(shown) + "; with " + RadioName(radio) +
                "'s entry window focused it should show " + Quoted(title) + ".",
            {"title " + Quoted(shown) + ", expected " + Quoted(title)}};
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
    loggerId_ = children_.Start("standin-logger.exe", arguments, standin::kStartVariable,
                                standin::kStartValue);
    const bool ready = loggerId_ != 0 &&
                       WaitUntil([&] { return ReadyProcessId(Journal()).has_value(); },
                                 kStartMilliseconds);
    if (ready) loggerMain_ = FindWindowOf(loggerId_, nullptr, kMainWindowTitlePart);
    loggerAwareness_ = LoggerAwareness(Journal());
    Record("The stand-in logger starts",
           Said(loggerMain_ != nullptr ? "" : "The stand-in logger did not get ready within 20 seconds."),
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
    Record("Quillo starts with the check's own settings",
           Said(shown ? "" : "No panel of Quillo's appeared within 20 seconds."), Cause::Setup);
    if (!shown) return false;
    Record("The panel finds the logger and shows radio 1's frequency as its title", ExpectTitle(0),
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
    return WindowText(panel_) == kNoEntryWindow ? Cause::Scaling : Cause::Panel;
}

Cause Run::PressCause(std::size_t from, Cause nothingCame,
                      const std::vector<unsigned>& ignoredKeys) const {
    return WithoutKeys(EntriesAfter(Journal(), from), ignoredKeys).empty() ? nothingCame
                                                                           : Cause::Panel;
}

// A stretched logger's corner is blended with its neighbours, and at 150 % whether a
// corner lands on a whole screen pixel depends on where the window stands: the same clicks
// at two places one of the logger's own pixels apart, so the place cannot decide the result.
void Run::CheckTitleFollowsFocus() {
    Finding problem;
    Cause cause = Cause::None;
    bool failedAt[2] = {false, false};
    for (const int place : {0, 1}) {
        if (place == 1) {
            const standin::PixelsOf loggerPixels(loggerMain_);
            RECT frame{};
            GetWindowRect(loggerMain_, &frame);
            SetWindowPos(loggerMain_, nullptr, frame.left + 1, frame.top + 1, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        RECT frame{};
        {
            const standin::PixelsOf loggerPixels(loggerMain_);
            GetWindowRect(loggerMain_, &frame);
        }
        // Both clicks whatever the first shows, so the steps after begin on radio 1 again.
        for (const int radio : {1, 0}) {
            Finding found;
            const Cause why = FocusRadio(radio, found);
            if (found.said.empty()) continue;
            failedAt[place] = true;
            found.raw.insert(found.raw.begin(), "logger's main window at " + std::to_string(frame.left) +
                                                    "," + std::to_string(frame.top) +
                                                    " in its own pixels, " + RadioName(radio) + " clicked");
            if (!problem.said.empty()) {
                problem.raw.insert(problem.raw.end(), found.raw.begin(), found.raw.end());
                continue;
            }
            problem = found;
            cause = why;
        }
    }
    if (failedAt[0] && !failedAt[1]) {
        problem.said += " One pixel further right and down, the title followed the radios.";
    } else if (failedAt[1] && !failedAt[0]) {
        problem.said += " This was one pixel further right and down; at the first place the "
                        "title had followed the radios.";
    } else if (failedAt[0]) {
        problem.said += " So it was at two places one pixel apart.";
    }
    Record("The title follows the focused radio (radio 2's entry window clicked, then radio 1's, "
           "with the logger at two places one pixel apart)",
           problem, cause);
}

Cause Run::FocusRadio(int radio, Finding& problem) {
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
        problem = Said("The click on " + RadioName(radio) + "'s entry window did not reach the logger.");
        return Cause::Covered;
    }
    // Without a serial port the panel looks for the focused radio at each press; a press
    // of RIT, which the logger takes without a change, makes it look. It looks before it
    // posts, so once the press has reached the logger the title is what it will be.
    const std::size_t pressed = JournalCount();
    Click(Centre(GetDlgItem(panel_, kFirstButton + kQuietButton.index)));
    problem = ExpectEntries(pressed, PressEntries(kQuietButton));
    if (!problem.said.empty()) return PressCause(pressed, Cause::Security);
    problem = ExpectTitle(radio, kSettledMilliseconds);
    return TitleCause();
}

void Run::CheckClicks() {
    bool first = true;
    for (const ButtonStep& button : kClickedButtons) {
        const std::size_t from = JournalCount();
        Click(Centre(GetDlgItem(panel_, kFirstButton + button.index)));
        const Finding problem = ExpectEntries(from, PressEntries(button));
        Record(std::string("A click on \"") + button.label + "\" reaches the logger as " +
                   button.command,
               problem, PressCause(from, Cause::Covered));
        if (!first) continue;
        first = false;
        const bool inFront = WaitUntil([&] { return GetForegroundWindow() == loggerMain_; },
                                       kStepMilliseconds);
        Record("After a press the logger is in front again, ready for typing",
               Said(inFront ? "" : "The window in front is " + Quoted(WindowText(GetForegroundWindow())) +
                                       ", not the logger."),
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
    Finding problem = ExpectEntries(from, PressEntries(kHotkeyButton), keys);
    if (problem.said.empty() || !hotkeyBox_) {
        Record(HotkeyStepName(), problem, PressCause(from, Cause::HeldChord, keys));
    } else {
        problem.said += " Quillo said at its start that another program holds the chord.";
        Record(HotkeyStepName(), problem, Cause::HeldChord);
    }
}

void Run::CheckScratchPad() {
    Click(Centre(GetDlgItem(panel_, kPadEdit)));
    Type(kPadLine);
    const bool typed =
        WaitUntil([&] { return WindowText(GetDlgItem(panel_, kPadEdit)) == kPadLine; }, kStepMilliseconds);
    const std::size_t from = JournalCount();
    if (typed) Click(Centre(GetDlgItem(panel_, kPadSend)));
    Finding problem =
        typed ? ExpectEntries(from, TypedEntries(kPadLine))
              : Said("Scratch pad A holds " + Quoted(WindowText(GetDlgItem(panel_, kPadEdit))) +
                     " after the check typed " + Quoted(kPadLine) + ".");
    Cause cause = typed ? PressCause(from, Cause::Security) : Cause::Covered;
    // Typing goes to the keyboard window of the focused radio's mode: a panel that does not
    // see the focused radio does not know where to type.
    if (!problem.said.empty() && WindowText(panel_) == kNoEntryWindow) {
        problem.said += " The panel's title said \"No Entry Window\", so it did not know "
                        "which radio's mode to type in.";
        cause = Cause::Scaling;
    }
    Record(std::string("A line typed in scratch pad A (\"") + kPadLine +
               "\") reaches the logger's CW keyboard window",
           problem, cause);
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
    std::string problem = opened ? "" : "No configuration dialog opened after a right click on the panel's caption.";
    if (opened) {
        Click(Centre(GetDlgItem(dialog, IDCANCEL)));
        const bool closed = WaitUntil([&] { return !IsWindow(dialog); }, kStepMilliseconds);
        if (!closed) problem = "The configuration dialog stayed open after a click on Cancel.";
        else if (ReadFile(contest) != before) problem = "Cancel changed the check's contest file.";
    }
    Record("The configuration dialog opens from the caption and Cancel leaves everything as it was",
           Said(problem), Cause::Covered);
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
    Finding problem;
    if (!read.opened) {
        problem = {read.error + ".", {read.detail}};
    } else if (const std::string frame = FrameProblem(read.bytes, kRadioStatus[0]); !frame.empty()) {
        problem = {(read.bytes.empty() ? "Nothing arrived on " : "Something other than radio 1's frequency arrived on ") +
                       ports_.read + ".",
                   {frame}};
    }
    Record("Radio 1's frequency arrives on " + ports_.read + " as a CI-V frame (sent on " +
               ports_.send + ")",
           problem, Cause::Ports);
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
    Record("Your own settings and contest files beside Quillo.exe are unchanged",
           Said(problem.empty() ? "" : problem + "."), Cause::FilesTouched);
}

Outcome Run::Go() {
    const FolderFiles before = ReadIniFiles(home_);
    if (!Prepare()) return {refusal_, {}, "", false};
    struct Phase {
        std::string what;
        void (Run::*check)();
    };
    std::vector<Phase> phases = {
        {"clicking the logger's entry windows at two places and watching the panel's title",
         &Run::CheckTitleFollowsFocus},
        {"clicking three of the panel's buttons", &Run::CheckClicks},
        {std::string("pressing ") + kHotkeyChord, &Run::CheckHotkey},
        {"typing in scratch pad A and sending it", &Run::CheckScratchPad},
        {"opening the configuration dialog and cancelling it", &Run::CheckConfiguration},
    };
    if (!ports_.send.empty()) {
        phases.push_back({"reading radio 1's frequency on " + ports_.read, &Run::CheckPorts});
    }
    // Starting the two programs, the phases, and the close with the files' comparison.
    steps_ = static_cast<int>(phases.size()) + 3;
    Step("starting the stand-in logger");
    bool started = StartLogger();
    if (started) {
        Step("starting Quillo with the check's own settings");
        started = StartPanel();
    }
    if (started) {
        for (const Phase& phase : phases) {
            Step(phase.what);
            CloseHotkeyBox();
            (this->*phase.check)();
        }
        Step("closing both and comparing your own files");
        Close();
    } else {
        Step("comparing your own files");
    }
    CheckOperatorFiles(before);
    return {"", results_, loggerAwareness_, false};
}

}  // namespace

Outcome RunChecks(const fs::path& home, const PortPair& ports, const Progress& progress) {
    try {
        // The run's programs and folder go with it, however it ends.
        Run run(home, ports, progress);
        return run.Go();
    } catch (const Stopped&) {
        return {"", {}, "", true};
    }
}

}  // namespace quillo::check
