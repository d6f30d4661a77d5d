// The panel: the program's one main window and the record of all the state the rest of
// the program shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/QuilloButton.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "store/Profile.h"

namespace quillo {

inline constexpr int kFirstButtonId = 1100;
inline constexpr int kLastButtonId = 1200;
inline constexpr std::uintptr_t kPollTimer = 3;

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
    explicit CQuilloDlg(const Platform& platform);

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

    // Destroys the buttons and creates them again from the contest file's "Button Map".
    void LoadButtons();
    // Stores button `index`'s command string and colour; gives back its label.
    std::string ParseButtonDefinition(int index, std::string_view definition);
    // Reads the contest file's layout, places everything and sizes the panel to it.
    void LayoutPanel();

protected:
    std::optional<LResult> OnMessage(MessageId message, WParam wParam, LParam lParam) override;

private:
    ProfileFile Contest() const { return {platform_.profiles, contestPath}; }
    void AddWindowMenuAbout();
    void AddWindowMenuContestItems();
    void CreateScratchPads();

    LResult OnSysCommand(WParam command, LParam lParam);
    LResult OnPaint(WParam, LParam);
    LResult OnQueryDragIcon(WParam, LParam);
    LResult OnMove(WParam, LParam);
};

}  // namespace quillo
