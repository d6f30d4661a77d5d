// Commands that change a control's content as a user does: settext, choose. The change is
// sent, not posted, so the program has taken it in (EN_CHANGE, CBN_SELCHANGE) when the
// command returns and the next command sees its effect.
#include <algorithm>

#include "CommandSupport.h"
#include "Commands.h"
#include "Probes.h"

namespace driver {
namespace {

std::string NoAnswer(HWND window, const char* message) {
    return HandleText(window) + " did not answer " + message +
           " in time (busy, or held by a message box)";
}

bool IsReadOnlyEdit(HWND window) {
    return WindowClass(window) == "Edit" &&
           (GetWindowLongA(window, GWL_STYLE) & ES_READONLY) != 0;
}

}  // namespace

int SetTextCommand(const Arguments& arguments) {
    if (arguments.words.size() != 1) return Report(kUsage, "settext needs TEXT");
    const Target target = FindUsableTarget(arguments);
    if (target.window == nullptr) return target.failure;
    if (IsReadOnlyEdit(target.window)) {
        return Report(kNotThere,
                      arguments.selector.Describe() + " is read-only: no user could type there");
    }
    const std::string& text = arguments.words[0];
    const std::optional<LRESULT> set =
        SendBounded(target.window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (!set) return Report(kNotThere, NoAnswer(target.window, "WM_SETTEXT"));
    // An edit answers TRUE, a combo box's edit CB_ERR when it refuses.
    if (*set == 0 || *set == CB_ERR) {
        return Report(kNotThere, HandleText(target.window) + " refused the text '" + text + "'");
    }
    return kDone;
}

int ChooseCommand(const Arguments& arguments) {
    if (arguments.words.size() != 1) return Report(kUsage, "choose needs TEXT");
    const Target target = FindUsableTarget(arguments);
    if (target.window == nullptr) return target.failure;
    const HWND combo = target.window;
    const std::optional<std::vector<std::string>> entries = ComboEntries(combo);
    if (!entries) return Report(kNotThere, HandleText(combo) + " gave no list of entries");
    const std::string& wanted = arguments.words[0];
    const auto found = std::find(entries->begin(), entries->end(), wanted);
    if (found == entries->end()) {
        std::string listed;
        for (const std::string& entry : *entries) listed += " '" + entry + "'";
        return Report(kNotThere,
                      "no entry '" + wanted + "' in " + HandleText(combo) + ":" + listed);
    }
    const auto index = static_cast<WPARAM>(found - entries->begin());
    const std::optional<LRESULT> chosen = SendBounded(combo, CB_SETCURSEL, index, 0);
    if (!chosen || *chosen != static_cast<LRESULT>(index)) {
        return Report(kNotThere,
                      HandleText(combo) + " did not select entry " + std::to_string(index));
    }
    // CB_SETCURSEL tells nobody; a user's pick tells the parent.
    const WPARAM notice = MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE);
    if (!SendBounded(GetParent(combo), WM_COMMAND, notice, reinterpret_cast<LPARAM>(combo))) {
        return Report(kNotThere, NoAnswer(GetParent(combo), "CBN_SELCHANGE"));
    }
    return kDone;
}

}  // namespace driver
