// What the configuration dialog's lists offer: the label colours, the poll rates and the
// serial ports, each with the value it stands for in the contest file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace quillo {

struct NamedColour {
    const char* name;
    Colour value;  // 0x00BBGGRR
};

inline constexpr std::array<NamedColour, 8> kLabelColours = {{
    {"Black", 0x000000}, {"Red", 0x0000FF},  {"Green", 0x00FF00},  {"Blue", 0xFF0000},
    {"Brown", 0x404080}, {"Yellow", 0x00FFFF}, {"White", 0xFFFFFF}, {"Orange", 0x0080FF},
}};

struct PollRate {
    const char* text;
    int milliseconds;
};

inline constexpr std::array<PollRate, 7> kPollRates = {{
    {"off", 0},         {".5 sec", 500},  {"1 sec", 1000},   {"2 sec", 2000},
    {"3 sec", 3000},    {"5 sec", 5000},  {"10 sec", 10000},
}};

// "None", then "COM1:" to "COM16:".
inline constexpr int kPortListSize = 17;
std::string PortListEntry(int index);

// The rate list's text for a stored "PollRate": any value it does not list shows as
// "5 sec", the reader's default.
std::string PollRateText(int milliseconds);
// The milliseconds a rate text stands for; 0 for an empty or unknown text.
int PollRateMilliseconds(std::string_view text);

}  // namespace quillo
