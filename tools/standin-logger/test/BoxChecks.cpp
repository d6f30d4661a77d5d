// The boxes that commands open, found by title as the macros find them and answered by
// a posted click on their buttons.
#include <string>

#include "tools/standin-logger/test/Checks.h"
#include "tools/standin-logger/test/Finder.h"

namespace check {
namespace {

// The topmost window whose title begins with the prefix, once it is the one expected.
HWND WaitForBox(Context& context, const std::string& prefix, const std::string& title) {
    HWND box = nullptr;
    const bool found = PollUntil([&] {
        box = FindByTitlePrefix(prefix);
        return box != nullptr && TitleOf(box) == title;
    });
    if (!found) context.Fail("no window '" + title + "' found by the prefix '" + prefix + "'");
    return found ? box : nullptr;
}

bool WaitUntilGone(Context& context, HWND window, const std::string& what) {
    if (PollUntil([&] { return !IsWindow(window); })) return true;
    context.Fail(what + " is still open");
    return false;
}

// Clicks a button of the box as the macros do, and expects it to answer and close it.
void Answer(Context& context, HWND box, const std::string& role, int button) {
    const HWND control = GetDlgItem(box, button);
    if (control == nullptr) return context.Fail(role + " has no button " + std::to_string(button));
    context.Click(control, role + "/" + std::to_string(button), MK_LBUTTON, 1);
    context.expected.push_back({role, "WM_COMMAND", static_cast<unsigned long long>(button),
                                reinterpret_cast<unsigned long long>(control)});
    WaitUntilGone(context, box, role);
}

}  // namespace

void CheckBoxes(Context& context) {
    struct Case {
        WPARAM command;
        const char* prefix;
        const char* title;
        const char* role;
        int other;   // the box's other button, which must be there too
        int answer;  // the button clicked
    };
    constexpr Case kCases[] = {
        {153, "WriteLog", "WriteLog", "box-writelog", IDNO, IDYES},
        {152, "WriteLog", "WriteLog", "box-writelog", IDNO, IDYES},
        {121, "WriteLog", "WriteLog", "box-writelog", IDYES, IDNO},
        {157, "Edit Packet Spot", "Edit Packet Spot", "box-packetspot", IDCANCEL, IDOK},
    };
    for (const Case& c : kCases) {
        context.Post(context.main, "main", WM_COMMAND, c.command, 0);
        const HWND box = WaitForBox(context, c.prefix, c.title);
        if (box == nullptr) continue;
        if (GetDlgItem(box, c.other) == nullptr) {
            context.Fail(std::string(c.title) + " has no button " + std::to_string(c.other));
        }
        Answer(context, box, c.role, c.answer);
    }
}

void CheckWaeWindow(Context& context) {
    // Alt+R in an entry window opens the QTC window, unless it is open from the start.
    if (!context.options.wae) {
        context.Post(context.Entry(0), "entry0", WM_SYSKEYDOWN, 'R', 0x20100001);
    }
    const HWND wae = WaitForBox(context, "WAE", "WAE QTC");
    if (wae == nullptr) return;
    const HWND list = GetDlgItem(wae, 1);
    const HWND call = GetDlgItem(wae, 1003);
    if (list == nullptr || call == nullptr) return context.Fail("WAE QTC lacks control 1 or 1003");
    context.Post(list, "wae/1", WM_SYSKEYDOWN, '1', 0x28000001);
    context.Post(call, "wae/1003", WM_KEYDOWN, VK_ESCAPE, 0x08000001);
    WaitUntilGone(context, wae, "WAE QTC after Escape");
}

}  // namespace check
