// The far end of the operator's null-modem cable or virtual pair, read as the radio's band
// decoder would read it: 9600 baud, 8 data bits, no parity, one stop bit.
#pragma once

#include <functional>
#include <string>

namespace quillo::check {

struct PortRead {
    bool opened = false;
    std::string bytes;  // what arrived
    std::string error;   // why it would not open, in words
    std::string detail;  // with Windows' error number, for whoever helps
};

// Opens the port ("COM8"), calls `opened` to make something arrive, and reads until
// `enough` holds for what arrived or `milliseconds` pass.
PortRead ReadPort(const std::string& port, int milliseconds, const std::function<void()>& opened,
                  const std::function<bool(const std::string&)>& enough);

}  // namespace quillo::check
