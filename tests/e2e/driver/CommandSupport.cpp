/*
 * Does the steps that commands share before their own work: finding the one window to act on and
 * turning words into numbers. A failed search is reported here on stderr and its exit code travels
 * back in the Target, so a command only returns it. The number readers print nothing and leave the
 * usage message to their caller.
 */
#include "CommandSupport.h"

#include <cstdio>

#include "Commands.h"
#include "Values.h"

namespace driver {

int Report(int code, const std::string& message) {
    std::fprintf(stderr, "quillo-driver: %s\n", message.c_str());
    return code;
}

Target FindTarget(const Arguments& arguments) {
    // An empty selector is a wrong command line (2), unlike one that matches no window (1).
    if (arguments.selector.Empty()) {
        return {nullptr, Report(kUsage, arguments.command +
                                            " needs a window: --title, --exe, --class, --pid, "
                                            "--hwnd or --foreground")};
    }
    const HWND window = FindFirstWindow(arguments.selector);
    if (window == nullptr) {
        return {nullptr, Report(kNotThere, "no window matches " + arguments.selector.Describe())};
    }
    return {window, kDone};
}

Target FindUsableTarget(const Arguments& arguments) {
    const Target target = FindTarget(arguments);
    // FindTarget has already printed its reason, so nothing is added here.
    if (target.window == nullptr) return target;
    // IsWindowVisible also looks at the parents, so a control in a hidden dialog counts as hidden.
    const char* refusal = !IsWindowVisible(target.window)   ? "is hidden"
                          : !IsWindowEnabled(target.window) ? "is disabled"
                                                            : nullptr;
    if (refusal == nullptr) return target;
    return {nullptr, Report(kNotThere, arguments.selector.Describe() + " " + refusal +
                                           ": no user could work it")};
}

std::optional<std::vector<std::int64_t>> ValuesOf(const std::vector<std::string>& words,
                                                   std::size_t first, std::size_t count) {
    // Words past the range are not looked at; a command that wants an exact number of them checks
    // the size itself, as hold-hotkey does.
    if (words.size() < first + count) return std::nullopt;
    std::vector<std::int64_t> values;
    for (std::size_t i = first; i < first + count; ++i) {
        const std::optional<std::int64_t> value = ParseValue(words[i]);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<MessageWords> MessageOf(const std::vector<std::string>& words) {
    const std::size_t given = words.size();
    const auto values = ValuesOf(words, 0, given);
    // No words at all give an empty list, not a missing one, so the lower bound is what protects
    // v[0]. The words "16 1" become message 16, wParam 1 and lParam 0.
    if (given < 1 || given > 3 || !values) return std::nullopt;
    const auto& v = *values;
    return MessageWords{static_cast<UINT>(v[0]), given > 1 ? static_cast<WPARAM>(v[1]) : 0,
                        given > 2 ? static_cast<LPARAM>(v[2]) : 0};
}

}  // namespace driver
