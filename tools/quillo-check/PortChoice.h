// The two serial ports an operator names for the check, on its command line or in its
// start window: "com7", "COM7" or "COM7:" mean COM7.
#pragma once

#include <string>

namespace quillo::check {

// Two serial ports joined by a cable or a virtual pair: the panel sends on the first, the
// check reads the second. Both empty when the operator named none.
struct PortPair {
    std::string send;
    std::string read;
};

// "COM7" for "com7", "COM7" or "COM7:"; "" for anything else.
std::string PortName(std::string text);

// The pair from what the operator wrote, or `problem` saying what is wrong with it; two
// empty fields mean no ports.
struct PortChoice {
    PortPair ports;
    std::string problem;
};
PortChoice ChoosePorts(const std::string& send, const std::string& read);

}  // namespace quillo::check
