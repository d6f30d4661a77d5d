// What every command does the same way: finding its window, reading its numbers and
// saying what went wrong.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Arguments.h"

namespace driver {

// Prints "quillo-driver: message" on stderr and gives back `code`.
int Report(int code, const std::string& message);

// The first window the selector names; without one, `window` is null, stderr says why
// and `failure` is the exit code.
struct Target {
    HWND window = nullptr;
    int failure = 0;
};
Target FindTarget(const Arguments& arguments);

// As FindTarget, for a control that a user is about to work: it must be shown and enabled,
// since a test that works a control no user could reach proves nothing.
Target FindUsableTarget(const Arguments& arguments);

// Words first .. first + count - 1 as values, or nothing when one is missing or no number.
std::optional<std::vector<std::int64_t>> ValuesOf(const std::vector<std::string>& words,
                                                   std::size_t first, std::size_t count);

// A message as the words "MESSAGE [WPARAM [LPARAM]]" name it, the missing ones 0; nothing
// when the words are too few, too many or no numbers.
struct MessageWords {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
std::optional<MessageWords> MessageOf(const std::vector<std::string>& words);

}  // namespace driver
