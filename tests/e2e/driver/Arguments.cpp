/*
 * Turns argv into a command word, a selector with its timeout, and the words left for the command.
 * ParseArguments walks the options from the left and hands each one that takes a value to
 * ApplyOption, which writes into the Arguments being built. The first word without a leading "--"
 * ends the options. An error stops the parse at once: the half-filled Arguments is dropped and
 * *error says why.
 */
#include "Arguments.h"

#include "Values.h"

namespace driver {
namespace {

bool IsFlag(const std::string& word) { return word == "--foreground" || word == "--hidden"; }

// Applies one option with a value; false when the value does not fit it.
bool ApplyOption(const std::string& option, const std::string& value, Arguments& arguments) {
    Selector& selector = arguments.selector;
    if (option == "--title") {
        selector.title = value;
        return true;
    }
    if (option == "--class") {
        selector.className = value;
        return true;
    }
    if (option == "--exe") {
        selector.exe = value;
        return true;
    }
    // What is left takes a number of 0 or more, so an unknown option also gets this far and is
    // refused by its value or by the last else.
    const std::optional<std::int64_t> number = ParseValue(value);
    if (!number || *number < 0) return false;
    if (option == "--pid") {
        selector.pid = static_cast<DWORD>(*number);
    } else if (option == "--hwnd") {
        selector.hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(*number));
    } else if (option == "--child") {
        // Each --child adds one id, in command-line order; the other options overwrite an earlier
        // value.
        selector.childIds.push_back(static_cast<int>(*number));
    } else if (option == "--timeout") {
        arguments.timeoutMs = static_cast<int>(*number);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<Arguments> ParseArguments(int argc, char** argv, std::string* error) {
    if (argc < 2) {
        *error = "no command given";
        return std::nullopt;
    }
    Arguments arguments;
    arguments.command = argv[1];
    int next = 2;
    while (next < argc) {
        const std::string word = argv[next];
        // "--title Main 5 --hidden" leaves the words "5" and "--hidden". A negative number such as
        // -5 has one dash, so it ends the options too.
        if (word.rfind("--", 0) != 0) break;
        if (word == "--foreground") arguments.selector.foreground = true;
        if (word == "--hidden") arguments.selector.hidden = true;
        if (IsFlag(word)) {
            ++next;
            continue;
        }
        // The bound is tested first, since an option in last place has no value in argv to read.
        if (next + 1 >= argc || !ApplyOption(word, argv[next + 1], arguments)) {
            *error = "bad option " + word + (next + 1 < argc ? " " + std::string(argv[next + 1]) : "");
            return std::nullopt;
        }
        next += 2;
    }
    arguments.words.assign(argv + next, argv + argc);
    return arguments;
}

}  // namespace driver
