// A driver command line: the command word, the options that pick a window, and the
// command's own words in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Selector.h"

namespace driver {

struct Arguments {
    std::string command;
    Selector selector;
    int timeoutMs = 15000;
    std::vector<std::string> words;
};

// Options come before the command's own words; nothing on an error, told in *error.
std::optional<Arguments> ParseArguments(int argc, char** argv, std::string* error);

}  // namespace driver
