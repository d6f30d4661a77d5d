// The configuration dialog's opening, its exchange, OK and the font chooser.
#include "editor/ConfigDlg.h"

#include "editor/CmdWizard.h"
#include "editor/ConfigLists.h"
#include "editor/Exchange.h"
#include "platform/Dpi.h"
#include "platform/FileError.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

namespace quillo {

using namespace resources::config;

namespace {
constexpr int kColourListWidth = 80;  // pixels at 100 %: "Yellow" and "Orange" with room
}  // namespace

CConfigDlg::CConfigDlg(const Platform& platform, WindowHandle panel, ConfigDialogArgs args)
    : Dialog(platform, resources::ConfigurationTemplate(), panel),
      previewFont(platform.graphics),
      args_(std::move(args)) {}

std::optional<LResult> CConfigDlg::OnMessage(MessageId message, WParam wParam, LParam lParam) {
    static constexpr MessageEntry<CConfigDlg> kMessages[] = {
        {kWmPaint, &CConfigDlg::OnPaint},
        {kWmDpiChanged, &CConfigDlg::OnDpiChanged},
        {kWmCommand, &CConfigDlg::OnLayoutChange, kPadA, kPadB, kBnClicked},
        {kWmCommand, &CConfigDlg::OnLayoutChange, kPadC, kPadC, kBnClicked},
        {kWmCommand, &CConfigDlg::OnLayoutChange, kRows, kHeight, kEnChange},
        {kWmLButtonDown, &CConfigDlg::OnLButtonDown},
        {kWmLButtonUp, &CConfigDlg::OnLButtonUp},
        {kWmMouseMove, &CConfigDlg::OnMouseMove},
        {kWmSetCursor, &CConfigDlg::OnSetCursor},
        {kWmCommand, &CConfigDlg::OnCommandsChange, kCommands, kCommands, kEnChange},
        {kWmCommand, &CConfigDlg::OnLabelChange, kLabel, kLabel, kEnChange},
        {kWmCommand, &CConfigDlg::OnHotkeyChange, kHotkey, kHotkey, kEnChange},
        {kWmCommand, &CConfigDlg::OnNew, kNew, kNew, kBnClicked},
        {kWmCommand, &CConfigDlg::OnDelete, kDelete, kDelete, kBnClicked},
        {kWmCommand, &CConfigDlg::OnColourChange, kColour, kColour, kCbnSelChange},
        {kWmCommand, &CConfigDlg::OnFont, kFont, kFont, kBnClicked},
        {kWmCommand, &CConfigDlg::OnCommandWizard, kCommandWizard, kCommandWizard, kBnClicked},
        {kWmCommand, &CConfigDlg::OnBrowseContests, kBrowseContests, kBrowseContests, kBnClicked},
    };
    return DispatchMessageTable<CConfigDlg>(*this, kMessages, message, wParam, lParam);
}

bool CConfigDlg::OnInitDialog() {
    WindowSystem& windows = platform_.windows;
    labelEdit_.Attach(windows, Handle(), kLabel);
    deleteButton_.Attach(windows, Handle(), kDelete);
    wizardButton_.Attach(windows, Handle(), kCommandWizard);
    colourList_.Attach(windows, Handle(), kColour);
    previewFrame_.Attach(windows, Handle(), kPreviewFrame);
    // The field refuses a chord without Ctrl or Alt: it would take a key from every program.
    Control hotkey;
    hotkey.Attach(windows, Handle(), kHotkey);
    hotkey.Send(kHkmSetRules, kHkcombNone | kHkcombS, kHotkeyfControl | kHotkeyfAlt);
    const int padIds[] = {kPadA, kPadB, kPadC};
    for (std::size_t pad = 0; pad < 3; ++pad) padBoxes_[pad].Attach(windows, Handle(), padIds[pad]);

    settings = ReadOpeningConfig(args_, Contest());
    selection.Clear();
    MakePreviewFont();
    FillLists();
    UpdateData(false);
    LayoutPreview();
    return true;
}

void CConfigDlg::FillLists() {
    for (const NamedColour& colour : kLabelColours) {
        const int index = colourList_.AddString(colour.name);
        colourList_.SetItemData(index, static_cast<LParam>(colour.value));
    }
    SetColourListWidth();
    ComboBox rates;
    rates.Attach(platform_.windows, Handle(), kRate);
    for (const PollRate& rate : kPollRates) rates.AddString(rate.text);
    for (const int id : {kPortA, kPortB, kPortAB}) {
        ComboBox ports;
        ports.Attach(platform_.windows, Handle(), id);
        for (int port = 0; port < kPortListSize; ++port) ports.AddString(PortListEntry(port));
    }
}

void CConfigDlg::SetColourListWidth() {
    // The field is narrow; the opened list shows the names whole, at the dialog's scale.
    const int width = ScaleToDpi(kColourListWidth, DialogDpi());
    colourList_.Send(kCbSetDroppedWidth, static_cast<WParam>(width), 0);
}

void CConfigDlg::DoDataExchange(DataExchange& exchange) {
    ExchangeText(exchange, kCommands, commandsText);
    ExchangeText(exchange, kLabel, labelText);
    ExchangeCheck(exchange, kPadA, settings.padFlags[0]);
    ExchangeCheck(exchange, kPadB, settings.padFlags[1]);
    ExchangeCheck(exchange, kPadC, settings.padFlags[2]);
    ExchangeUnsigned(exchange, kRows, settings.rowsValue);
    ExchangeUnsigned(exchange, kWidth, settings.widthValue);
    ExchangeUnsigned(exchange, kHeight, settings.heightValue);
    ExchangeSigned(exchange, kXStart, settings.xStartValue);
    ExchangeSigned(exchange, kYStart, settings.yStartValue);
    ExchangeCheck(exchange, kRightClick, settings.rightClickFlag);
    ExchangeListText(exchange, kRate, settings.rateText);
    ExchangeListText(exchange, kPortAB, settings.portABText);
    ExchangeListText(exchange, kPortA, settings.portAText);
    ExchangeListText(exchange, kPortB, settings.portBText);
    ExchangeCheck(exchange, kOnTop, settings.onTopFlag);
    ExchangeCheck(exchange, kReverse, settings.reverseFlag);
    ExchangeListIndex(exchange, kColour, colourIndex);
    ExchangeHotkey(exchange, kHotkey, hotkeyText);
}

void CConfigDlg::OnOK() {
    if (!UpdateData(true)) return;
    ClearSelection();
    // Nothing is written unless every button can be: a half-written set is worse.
    if (const auto problem = FindUnwritableButton(settings.buttonSet)) {
        Tell(*problem + "\n\nNothing was saved.");
        return;
    }
    if (const auto failure =
            WriteContestConfig(Contest(), platform_.system, settings, args_.buttonCount)) {
        Tell("The configuration could not be saved.\n\n" +
             FileErrorMessage(failure->error, args_.contestPath) +
             "\n\nThe dialog stays open: make the file writable and press OK again, or "
             "Cancel.");
        return;
    }
    platform_.windows.InvalidateRect(Parent(), nullptr, true);
    EndDialog(kIdOk);
}

LResult CConfigDlg::OnFont(WParam, LParam) {
    // The chooser gives heights in the screen's pixels at the system's dpi; the contest
    // file keeps them at 96, so that the same point size is written at any scale.
    const unsigned chooserDpi = platform_.windows.GetDpiForSystem();
    const unsigned dpi = chooserDpi != 0 ? chooserDpi : kBaseDpi;
    const std::optional<LogFont> chosen = platform_.dialogs.ChooseFontA(
        Handle(), ScaleToDpi(settings.logFont, dpi), kCfScreenFonts | kCfEffects);
    if (!chosen) return 0;
    // The colour the chooser offers is not kept: each label has its own.
    settings.logFont = ScaleFromDpi(*chosen, dpi);
    MakePreviewFont();
    Invalidate(preview.gridRect, true);
    RedrawNow();
    return 0;
}

LResult CConfigDlg::OnCommandWizard(WParam, LParam) {
    if (!selection.Exists()) return 0;
    const auto index = static_cast<std::size_t>(selection.selectedIndex());
    const ButtonSet& set = settings.buttonSet;
    // What the definition leaves for the command string besides the label and colour.
    const std::size_t rest = FormatButtonDefinition({"", set.labels[index], set.colours[index]}).size();
    const std::size_t room = rest < kDefinitionBuffer - 1 ? kDefinitionBuffer - 1 - rest : 0;
    CCmdWizard wizard(platform_, Handle(), {args_.settingsPath, commandsText, room});
    if (wizard.DoModal() != kIdOk) return 0;
    commandsText = wizard.wizardText;
    settings.buttonSet.commands[index] = commandsText;
    UpdateData(false);
    return 0;
}

void CConfigDlg::Tell(const std::string& text) {
    platform_.dialogs.MessageBoxA(Handle(), text, "Quillo", kMbOk | kMbIconExclamation);
}

}  // namespace quillo
