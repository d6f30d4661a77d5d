// wait: polls a condition every 50 ms until it holds or the timeout passes.
#include <functional>

#include "CommandSupport.h"
#include "Commands.h"
#include "Probes.h"

namespace driver {
namespace {

constexpr DWORD kPollStepMs = 50;

// One look at the condition: whether it holds, and what was seen when it does not.
struct Look {
    bool holds = false;
    std::string seen;
};

using Condition = std::function<Look()>;

struct Waited {
    Condition condition;
    std::string expected;
};

std::string Seen(HWND window) {
    return window == nullptr ? std::string("no such window")
                             : "window " + HandleText(window);
}

// Built by appending: GCC 12 warns falsely about "'" + text + "'".
std::string Quoted(const std::string& text) {
    std::string quoted(1, '\'');
    quoted += text;
    quoted += '\'';
    return quoted;
}

std::optional<Waited> ParseCondition(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    const Selector& selector = arguments.selector;
    const std::string kind = words.empty() ? std::string("exists") : words[0];
    if (kind == "exists" && words.size() <= 1) {
        return Waited{[selector] {
                          const HWND window = FindFirstWindow(selector);
                          return Look{window != nullptr, Seen(window)};
                      },
                      "a window matching " + selector.Describe()};
    }
    if (kind == "gone" && words.size() == 1) {
        return Waited{[selector] {
                          const HWND window = FindFirstWindow(selector);
                          return Look{window == nullptr, Seen(window)};
                      },
                      "no window matching " + selector.Describe()};
    }
    if (kind == "title" && words.size() == 2) {
        const std::string text = words[1];
        return Waited{[selector, text] {
                          const HWND window = FindFirstWindow(selector);
                          if (window == nullptr) return Look{false, Seen(window)};
                          const std::string now = WindowText(window);
                          return Look{now == text, Quoted(now)};
                      },
                      "the text " + Quoted(text) + " in " + selector.Describe()};
    }
    if (kind == "foreground" && words.size() == 1) {
        return Waited{[selector] {
                          const HWND window = FindFirstWindow(selector);
                          const HWND front = GetForegroundWindow();
                          const bool holds =
                              window != nullptr && GetAncestor(window, GA_ROOT) == front;
                          return Look{holds, Quoted(WindowTitle(front)) + " (" +
                                                 HandleText(front) + ") in front"};
                      },
                      selector.Describe() + " in front"};
    }
    if (kind == "focus" && words.size() == 1) {
        return Waited{[selector] {
                          const HWND window = FindFirstWindow(selector);
                          if (window == nullptr) return Look{false, Seen(window)};
                          // The focus is its thread's own state: asked of that thread.
                          GUITHREADINFO info{};
                          info.cbSize = sizeof info;
                          const DWORD thread = GetWindowThreadProcessId(window, nullptr);
                          const bool read = GetGUIThreadInfo(thread, &info) != 0;
                          return Look{read && info.hwndFocus == window,
                                      "the focus on " + HandleText(info.hwndFocus)};
                      },
                      selector.Describe() + " with the keyboard focus"};
    }
    const auto point = ValuesOf(words, 1, 2);
    if (kind == "pixel" && words.size() == 4 && point) {
        const int x = static_cast<int>((*point)[0]);
        const int y = static_cast<int>((*point)[1]);
        const std::string colour = words[3];
        return Waited{[x, y, colour] {
                          const auto now = ScreenPixel(x, y);
                          return Look{now && *now == colour, now.value_or("off the screen")};
                      },
                      "pixel " + words[1] + " " + words[2] + " = " + colour};
    }
    return std::nullopt;
}

}  // namespace

int WaitCommand(const Arguments& arguments) {
    const std::optional<Waited> waited = ParseCondition(arguments);
    if (!waited) {
        return Report(kUsage, "wait needs exists | gone | title TEXT | foreground | focus (with "
                              "a window) or pixel X Y RRGGBB");
    }
    const bool needsWindow = arguments.words.empty() || arguments.words[0] != "pixel";
    if (needsWindow && arguments.selector.Empty()) {
        return Report(kUsage, "wait " + (arguments.words.empty() ? std::string("exists")
                                                                 : arguments.words[0]) +
                                  " needs a window");
    }
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(arguments.timeoutMs);
    for (;;) {
        const Look look = waited->condition();
        if (look.holds) return kDone;
        if (GetTickCount64() >= deadline) {
            return Report(kNotThere, "waited " + std::to_string(arguments.timeoutMs) +
                                         " ms for " + waited->expected + "; saw " + look.seen);
        }
        Sleep(kPollStepMs);
    }
}

}  // namespace driver
