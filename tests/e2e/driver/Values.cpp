#include "Values.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>

namespace driver {
namespace {

struct NamedValue {
    const char* name;
    std::int64_t value;
};

constexpr NamedValue kNames[] = {
    {"WM_CLOSE", WM_CLOSE},
    {"WM_KEYDOWN", WM_KEYDOWN},
    {"WM_KEYUP", WM_KEYUP},
    {"WM_CHAR", WM_CHAR},
    {"WM_SYSKEYDOWN", WM_SYSKEYDOWN},
    {"WM_SYSKEYUP", WM_SYSKEYUP},
    {"WM_COMMAND", WM_COMMAND},
    {"WM_SYSCOMMAND", WM_SYSCOMMAND},
    {"WM_TIMER", WM_TIMER},
    {"WM_LBUTTONDOWN", WM_LBUTTONDOWN},
    {"WM_LBUTTONUP", WM_LBUTTONUP},
    {"BM_CLICK", BM_CLICK},
    {"BM_GETCHECK", BM_GETCHECK},
    // commctrl.h's, which this program has no other use for.
    {"HKM_GETHOTKEY", WM_USER + 2},
    {"BN_CLICKED", BN_CLICKED},
    {"SC_CLOSE", SC_CLOSE},
    {"SC_MINIMIZE", SC_MINIMIZE},
    {"SC_RESTORE", SC_RESTORE},
    {"VK_BACK", VK_BACK},
    {"VK_TAB", VK_TAB},
    {"VK_RETURN", VK_RETURN},
    {"VK_ESCAPE", VK_ESCAPE},
    {"VK_SPACE", VK_SPACE},
    {"VK_SHIFT", VK_SHIFT},
    {"VK_CONTROL", VK_CONTROL},
    {"VK_MENU", VK_MENU},
    {"VK_UP", VK_UP},
    {"VK_DOWN", VK_DOWN},
    {"VK_LEFT", VK_LEFT},
    {"VK_RIGHT", VK_RIGHT},
};

std::optional<std::int64_t> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    if (errno != 0 || end == nullptr || *end != '\0') return std::nullopt;
    return value;
}

// VK_F1 to VK_F24 follow each other.
std::optional<std::int64_t> FunctionKey(const std::string& text) {
    if (text.rfind("VK_F", 0) != 0) return std::nullopt;
    const std::optional<std::int64_t> number = ParseNumber(text.substr(4));
    if (!number || *number < 1 || *number > 24 || text[4] == '0') return std::nullopt;
    return VK_F1 + *number - 1;
}

}  // namespace

std::optional<std::int64_t> ParseValue(const std::string& text) {
    for (const NamedValue& named : kNames) {
        if (text == named.name) return named.value;
    }
    if (const std::optional<std::int64_t> key = FunctionKey(text)) return key;
    return ParseNumber(text);
}

}  // namespace driver
