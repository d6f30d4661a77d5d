// Commands that change a control's content as a user does: settext, choose, and point,
// which scrolls a list box to an entry for the real mouse. The change is sent, not posted,
// so the program has taken it in (EN_CHANGE, CBN_SELCHANGE) when the command returns and
// the next command sees its effect.
#include <algorithm>
#include <cstdio>

#include "CommandSupport.h"
#include "Commands.h"
#include "Probes.h"

namespace driver {
namespace {

std::string NoAnswer(HWND window, const char* message) {
    return HandleText(window) + " did not answer " + message +
           " in time (busy, or held by a message box)";
}

// The index of the list's entry `wanted`; without it, stderr lists the entries there are
// and `failure` is the exit code.
struct FoundEntry {
    int index = -1;
    int failure = 0;
};

FoundEntry FindEntry(HWND list, const std::string& wanted) {
    const std::optional<std::vector<std::string>> entries = ListEntries(list);
    if (!entries) return {-1, Report(kNotThere, HandleText(list) + " gave no list of entries")};
    const auto found = std::find(entries->begin(), entries->end(), wanted);
    if (found != entries->end()) return {static_cast<int>(found - entries->begin()), kDone};
    std::string listed;
    for (const std::string& entry : *entries) listed += " '" + entry + "'";
    return {-1, Report(kNotThere, "no entry '" + wanted + "' in " + HandleText(list) + ":" + listed)};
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
    const FoundEntry entry = FindEntry(combo, arguments.words[0]);
    if (entry.index < 0) return entry.failure;
    const auto index = static_cast<WPARAM>(entry.index);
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

int PointCommand(const Arguments& arguments) {
    if (arguments.words.size() != 1) return Report(kUsage, "point needs TEXT");
    const Target target = FindUsableTarget(arguments);
    if (target.window == nullptr) return target.failure;
    const HWND list = target.window;
    if (!IsListBox(list)) return Report(kUsage, HandleText(list) + " is no list box");
    const FoundEntry entry = FindEntry(list, arguments.words[0]);
    if (entry.index < 0) return entry.failure;
    // The entry's place from the list's own measures: no rectangle crosses the processes.
    const std::optional<LRESULT> height = SendBounded(list, LB_GETITEMHEIGHT, entry.index, 0);
    std::optional<LRESULT> top = SendBounded(list, LB_GETTOPINDEX, 0, 0);
    RECT client{};
    if (!height || *height <= 0 || !top || !GetClientRect(list, &client)) {
        return Report(kNotThere, NoAnswer(list, "LB_GETITEMHEIGHT or LB_GETTOPINDEX"));
    }
    const LRESULT rows = client.bottom / *height;
    // Scrolled as a user would with the scroll bar: the entry whole in sight, nothing chosen.
    if (entry.index < *top || entry.index >= *top + rows) {
        SendBounded(list, LB_SETTOPINDEX, static_cast<WPARAM>(entry.index), 0);
        top = SendBounded(list, LB_GETTOPINDEX, 0, 0);
        if (!top || entry.index < *top || entry.index >= *top + rows) {
            return Report(kNotThere, "could not scroll " + HandleText(list) + " to entry " +
                                         std::to_string(entry.index));
        }
    }
    POINT middle{client.right / 2,
                 static_cast<LONG>((entry.index - *top) * *height + *height / 2)};
    ClientToScreen(list, &middle);
    std::printf("%ld %ld\n", middle.x, middle.y);
    return kDone;
}

}  // namespace driver
