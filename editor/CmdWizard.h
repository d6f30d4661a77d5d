// The Command Wizard: builds the selected button's command string from the catalogue's
// function keys, menu commands and macros, and accepts only a string the lists and the
// button's definition can hold.
#pragma once

#include <cstddef>
#include <string>

#include "editor/CommandCheck.h"
#include "platform/Dialog.h"

namespace quillo {

struct WizardArgs {
    std::string settingsPath;  // its "Command Map" fills the lists
    std::string commandsText;  // the string as the configuration dialog shows it
    // The most the string may hold: the definition keeps 127 characters with the
    // button's label and colour.
    std::size_t maxLength = 0;
};

class CCmdWizard : public Dialog {
public:
    CCmdWizard(const Platform& platform, WindowHandle parent, WizardArgs args);

    std::string wizardText;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(DataExchange& exchange) override;
    // Reads the string and checks it; true when a button may hold it.
    bool ValidateCommandString();

protected:
    std::optional<LResult> OnMessage(MessageId message, WParam wParam, LParam lParam) override;

private:
    // Appends the item of the chosen entry of a list; nothing without a choice.
    void AppendChosen(const ListBox& list, const char* format);

    LResult OnFunctionKeyDblClk(WParam, LParam);
    LResult OnMenuDblClk(WParam, LParam);
    LResult OnMacroDblClk(WParam, LParam);

    WizardArgs args_;
    CommandCatalogue catalogue_;
    ListBox functionKeys_;
    ListBox menuCommands_;
    ListBox macros_;
};

}  // namespace quillo
