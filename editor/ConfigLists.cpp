#include "editor/ConfigLists.h"

namespace quillo {

std::string PortListEntry(int index) {
    return index <= 0 ? std::string("None") : "COM" + std::to_string(index) + ":";
}

std::string PollRateText(int milliseconds) {
    for (const PollRate& rate : kPollRates) {
        if (rate.milliseconds == milliseconds) return rate.text;
    }
    return "5 sec";
}

int PollRateMilliseconds(std::string_view text) {
    for (const PollRate& rate : kPollRates) {
        if (text == rate.text) return rate.milliseconds;
    }
    return 0;
}

}  // namespace quillo
