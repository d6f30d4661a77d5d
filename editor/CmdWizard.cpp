/*
 * Runs a dialog in which double-clicking an entry of three lists appends an item to a command
 * string that can also be typed by hand. The string lives both in the edit control and in
 * wizardText, and UpdateData copies between them: true reads the control, false writes it. OK
 * closes the dialog only after the string passes the catalogue check and the length limit.
 */
#include "editor/CmdWizard.h"

#include <cstdio>

#include "editor/Exchange.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"
#include "store/ContestFile.h"

namespace quillo {

using namespace resources::wizard;

namespace {
// Catalogue texts are read through 128 characters; a list gives back no more.
constexpr int kEntryBuffer = 128;
}  // namespace

CCmdWizard::CCmdWizard(const Platform& platform, WindowHandle parent, WizardArgs args)
    : Dialog(platform, resources::CommandWizardTemplate(), parent), args_(std::move(args)) {}

std::optional<LResult> CCmdWizard::OnMessage(MessageId message, WParam wParam, LParam lParam) {
    static constexpr MessageEntry<CCmdWizard> kMessages[] = {
        {kWmCommand, &CCmdWizard::OnFunctionKeyDblClk, kFunctionKeys, kFunctionKeys, kLbnDblClk},
        {kWmCommand, &CCmdWizard::OnMenuDblClk, kMenuCommands, kMenuCommands, kLbnDblClk},
        {kWmCommand, &CCmdWizard::OnMacroDblClk, kMacros, kMacros, kLbnDblClk},
    };
    return DispatchMessageTable<CCmdWizard>(*this, kMessages, message, wParam, lParam);
}

bool CCmdWizard::OnInitDialog() {
    WindowSystem& windows = platform_.windows;
    functionKeys_.Attach(windows, Handle(), kFunctionKeys);
    menuCommands_.Attach(windows, Handle(), kMenuCommands);
    macros_.Attach(windows, Handle(), kMacros);

    catalogue_ = ReadCommandCatalogue(ProfileFile{platform_.profiles, args_.settingsPath});
    // Function keys need no item data because they are appended by their text; the other two lists
    // are appended by code.
    for (const CatalogueEntry& key : catalogue_.functionKeys) functionKeys_.AddString(key.text);
    for (const auto& [list, entries] : {std::pair{&menuCommands_, &catalogue_.menuCommands},
                                        std::pair{&macros_, &catalogue_.macros}}) {
        for (const CatalogueEntry& entry : *entries) {
            // The code is attached at the index AddString returns, so it stays with its text
            // wherever the list places the entry.
            list->SetItemData(list->AddString(entry.text), entry.code);
        }
    }
    wizardText = args_.commandsText;
    UpdateData(false);
    return true;
}

void CCmdWizard::DoDataExchange(DataExchange& exchange) {
    ExchangeText(exchange, kCommands, wizardText);
}

// A null `format` appends the entry's text in square brackets; otherwise `format` must take
// exactly one unsigned long. With "{%lu}" and code 195 the string gains "{195}".
void CCmdWizard::AppendChosen(const ListBox& list, const char* format) {
    // Reading the control first keeps what was typed by hand, which the write at the end would
    // otherwise replace with the older string.
    UpdateData(true);
    const int chosen = list.GetCurSel();
    if (chosen < 0) return;
    if (format == nullptr) {
        wizardText += "[" + list.GetItemText(chosen, kEntryBuffer) + "]";
    } else {
        // The longest 32-bit number has 10 digits, so with brackets and the terminator 13
        // characters are enough.
        char item[32];
        std::snprintf(item, sizeof item, format,
                      static_cast<unsigned long>(static_cast<std::uint32_t>(list.GetItemData(chosen))));
        wizardText += item;
    }
    UpdateData(false);
}

LResult CCmdWizard::OnFunctionKeyDblClk(WParam, LParam) {
    AppendChosen(functionKeys_, nullptr);
    return 0;
}

LResult CCmdWizard::OnMenuDblClk(WParam, LParam) {
    AppendChosen(menuCommands_, "{%lu}");
    return 0;
}

LResult CCmdWizard::OnMacroDblClk(WParam, LParam) {
    AppendChosen(macros_, "<%lu>");
    return 0;
}

bool CCmdWizard::ValidateCommandString() {
    UpdateData(true);
    // The namespace is spelled out because this method's own name hides the free function.
    return quillo::ValidateCommandString(wizardText, catalogue_).Valid() &&
           wizardText.size() <= args_.maxLength;
}

void CCmdWizard::OnOK() {
    if (ValidateCommandString()) {
        Dialog::OnOK();
        return;
    }
    // A string the lists accept can still be too long for the button's definition.
    const bool listed = quillo::ValidateCommandString(wizardText, catalogue_).Valid();
    const std::string text =
        listed ? "The command string is " + std::to_string(wizardText.size()) +
                     " characters long; with this button's label and colour the contest file "
                     "keeps at most " + std::to_string(args_.maxLength) + " of it."
               : "Invalid command string";
    platform_.dialogs.MessageBoxA(Handle(), text, "Error", kMbOk);
}

}  // namespace quillo
