// The panel's buttons, created from the contest file's "Button Map".
#include "app/QuilloDlg.h"
#include "store/ButtonDefinition.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

namespace quillo {

void CQuilloDlg::LoadButtons() {
    LoadButtons(ReadCommandCatalogue(Settings()));
}

void CQuilloDlg::LoadButtons(const CommandCatalogue& catalogue) {
    for (CQuilloButton& button : buttons) {
        if (!button.Exists()) continue;
        RemoveOwnerDrawControl(button.Id());
        button.Destroy();
    }
    buttonCount = 0;
    for (const std::string& definition : ReadButtonMap(Contest())) {
        const int index = static_cast<int>(buttonCount);
        const std::string label = ParseButtonDefinition(index, definition);
        CQuilloButton& button = buttons[buttonCount];
        button.Create(platform_.windows, "BUTTON", label, kWsChild | kWsVisible | kBsOwnerDraw,
                      Rect{}, Handle(), kFirstButtonId + index);
        button.SetFont(panelFont.Handle(), false);
        button.textColour = buttonColours[buttonCount];
        AddOwnerDrawControl(button);
        ++buttonCount;
    }
    RegisterHotkeys();
    DescribeButtons(catalogue);
}

std::string CQuilloDlg::ParseButtonDefinition(int index, std::string_view definition) {
    ButtonDefinition parsed = quillo::ParseButtonDefinition(definition);
    buttonCommands[static_cast<std::size_t>(index)] = std::move(parsed.commands);
    buttonColours[static_cast<std::size_t>(index)] = parsed.colour;
    return parsed.label;
}

}  // namespace quillo
