// The panel: the program's one main window and the record of all the state the rest of
// the program shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <set>
#include <string_view>
#include <vector>

#include "app/PanelLayout.h"
#include "app/QuilloButton.h"
#include "editor/ContestConfig.h"
#include "engine/ActiveRadio.h"
#include "engine/CommandContext.h"
#include "engine/LoggerWindows.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "store/CommandCatalogue.h"
#include "store/Profile.h"

namespace quillo {

inline constexpr int kFirstButtonId = 1100;
inline constexpr int kLastButtonId = 1200;

// Window-menu commands of the panel.
inline constexpr std::uintptr_t kAboutCommand = 0x0010;
inline constexpr std::uintptr_t kConfigurationCommand = 1002;
inline constexpr std::uintptr_t kNewCommand = 1004;
inline constexpr std::uintptr_t kSaveAsCommand = 1005;
inline constexpr std::uintptr_t kOpenCommand = 1006;

// Scratch pads A, B, C: Send buttons and edits.
inline constexpr std::array<int, 3> kSendButtonIds = {1099, 1097, 1095};
inline constexpr std::array<int, 3> kScratchEditIds = {1098, 1096, 1094};

class CQuilloDlg : public Dialog {
public:
    // `logger` is the process's record of the logger's windows; tests bring their own.
    explicit CQuilloDlg(const Platform& platform, LoggerRecord& logger = ProcessLoggerRecord());

    // The record, in declaration order.
    IconHandle icon = 0;
    std::int32_t activeRadio = 0;
    std::uint32_t buttonCount = 0;
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::int32_t buttonWidth = 0;
    std::int32_t buttonHeight = 0;
    std::int32_t xStart = 0;
    std::int32_t yStart = 0;
    SerialHandle portA = kInvalidSerial;
    SerialHandle portB = kInvalidSerial;
    SerialHandle portAB = kInvalidSerial;
    int reverseAB = 0;
    std::array<int, 3> scratchPadOn = {};
    int rightClickConfig = 0;
    int onTop = 0;
    Font panelFont;
    LogFont panelLogFont;
    std::array<std::string, 100> buttonCommands;
    std::array<std::string, 100> buttonHotkeys;  // each button's chord as written, or ""
    std::array<Colour, 100> buttonColours = {};
    std::array<CQuilloButton, 100> buttons;
    std::array<Button, 3> sendButtons;
    std::array<Edit, 3> scratchEdits;
    int firstKeyboardSend = 1;
    int operatingMode = 1;
    std::string settingsPath;
    std::string contestPath;

    bool OnInitDialog() override;
    bool PreTranslateMessage(const WindowMessage& message) override;
    bool DestroyWindow() override;

    // Destroys the buttons and creates them again from the contest file's "Button Map",
    // described with the settings file's catalogue (read afresh, or as given).
    void LoadButtons();
    void LoadButtons(const CommandCatalogue& catalogue);
    // Stores button `index`'s command string and colour; gives back its label.
    std::string ParseButtonDefinition(int index, std::string_view definition);
    // Reads the contest file's layout, places everything and sizes the panel to it.
    void LayoutPanel();
    // The dpi the panel is drawn at, and the one its stored position is scaled by.
    unsigned PanelDpi();
    unsigned PositionDpi();
    // Runs the configuration dialog on the contest file in use; its result is not used.
    void ShowConfiguration();
    // The chords of the "Hotkeys" section, registered for the buttons they name; a chord
    // that cannot be is told once, and its button still works by mouse.
    void RegisterHotkeys();
    void ReleaseHotkeys();
    // Each button's tooltip, and the mark of a button whose command string cannot work.
    void DescribeButtons(const CommandCatalogue& catalogue);

    // Refreshes the active radio, the mode, the title, the frames and the DTR line.
    int UpdateActiveRadio();
    // Reopens the ports the contest file names and restarts the poll timer.
    void OpenPorts();
    // The discovery pass; it stores the active radio when the logger is there.
    void FindLoggerWindows(int scanMode);
    // Tells the operator, once a run, when the logger found runs with higher rights.
    void CheckLoggerRights();
    LoggerRecord& logger() const { return logger_; }
    // What a command acts with: this panel's state and the logger's windows.
    CommandContext Context();
    // Types a scratch pad's line into the logger and empties the pad (0 A, 1 B, 2 C).
    void SendScratchPad(std::size_t pad);

protected:
    std::optional<LResult> OnMessage(MessageId message, WParam wParam, LParam lParam) override;

private:
    RadioPorts Ports() const;
    void SetPorts(const RadioPorts& ports);
    ProfileFile Contest() const { return {platform_.profiles, contestPath}; }
    ProfileFile Settings() const { return {platform_.profiles, settingsPath}; }
    void AddWindowMenuAbout();
    void AddWindowMenuContestItems();
    void CreateScratchPads();

    LResult OnSysCommand(WParam command, LParam lParam);
    LResult OnNcRButtonDown(WParam hitTest, LParam point);
    void OnConfiguration();
    void OnNewContest();
    void OnSaveContestAs();
    void OnOpenContest();
    // The file dialogs of the contest commands; nothing when the user cancels.
    enum class FileDialogKind { Save, Open };
    std::optional<std::string> AskForContestFile(FileDialogKind kind);
    // Remembers the contest file in use for the next start.
    void RememberContest();
    // The settings file's catalogue as the next start would write it, at once: after a
    // first start the settings file is the contest file, and a contest command may have
    // moved, emptied or replaced it.
    void KeepCatalogue();
    // The panel as the configuration dialog starts from it.
    ConfigDialogArgs ConfigArgs() const;
    LResult OnPaint(WParam, LParam);
    LResult OnQueryDragIcon(WParam, LParam);
    LResult OnMove(WParam, LParam);
    LResult OnDpiChanged(WParam dpis, LParam suggested);
    LResult OnGetDpiScaledSize(WParam dpi, LParam size);
    // The layout's steps, at the monitor's dpi, from the record.
    void MakePanelFont(const LogFont& description, unsigned dpi);
    PanelLayoutResult ComputeLayout(unsigned dpi) const;
    void PlaceButtons(unsigned dpi);
    void PlaceScratchPads(unsigned dpi);
    void SetToolTipWidth(unsigned dpi);
    // All of the above again from the record, at another scale.
    void ScaleTo(unsigned dpi);
    // The window's size for the content at `dpi`, frame included.
    Size WindowSizeAt(unsigned dpi);
    // Moves the panel to `corner` at the size the content has at `dpi`.
    void FitToContent(Point corner, unsigned dpi);
    // The client area made the content where the frame is not the size foreseen.
    void FitClientToContent();
    // Where the panel starts: the saved place, on a monitor, and that monitor's scale.
    struct StartPlace {
        Point corner;
        unsigned dpi = 0;
        bool moved = false;  // brought from a place on no monitor onto one
    };
    StartPlace PlaceAtStart();
    // `place` for the panel at `dpi`, or where a monitor of that scale holds most of it.
    Rect OnMonitorOfScale(const Rect& place, unsigned dpi);
    LResult OnTimer(WParam timerId, LParam);
    LResult OnPanelButton(WParam command, LParam);
    LResult OnSendA(WParam, LParam);
    LResult OnSendB(WParam, LParam);
    LResult OnSendC(WParam, LParam);
    LResult OnNcLButtonDblClk(WParam, LParam);
    LResult OnParentNotify(WParam event, LParam);
    LResult OnHotKey(WParam id, LParam);

    LoggerRecord& logger_;
    std::vector<int> hotkeyIds_;
    std::set<std::string> toldHotkeyProblems_;
    bool toldLoggerOutranks_ = false;
    WindowHandle toolTip_ = 0;
    unsigned layoutDpi_ = 0;        // the scale the panel was last laid out at
    bool keepSavedPlace_ = false;   // moves write no place while set
};

}  // namespace quillo
