#include "tools/quillo-check/PortChoice.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

TEST(PortChoice, TakesTwoDifferentPortsOrNone) {
    const struct {
        const char* send;
        const char* read;
        const char* wantSend;  // "" for no ports
        const char* wantRead;
        const char* problem;  // part of the problem, "" for none
    } cases[] = {
        {"COM7", "COM8", "COM7", "COM8", ""},
        {"com7:", " COM12 ", "COM7", "COM12", ""},
        {"COM7", "COM255", "COM7", "COM255", ""},
        {"", "", "", "", ""},
        {"None", "None", "", "", ""},
        {"COM7", "None", "", "", "Name both ports, or neither."},
        {"", "COM8", "", "", "Name both ports, or neither."},
        {"COM7", "com7", "", "", "two different ports"},
        {"LPT1", "COM8", "", "", "\"LPT1\" is not a serial port"},
        {"COM7", "COM", "", "", "\"COM\" is not a serial port"},
        {"COM0", "COM8", "", "", "\"COM0\" is not a serial port"},
        {"COM7", "COM1000", "", "", "\"COM1000\" is not a serial port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.send) + " / " + c.read);
        const PortChoice choice = ChoosePorts(c.send, c.read);
        EXPECT_EQ(choice.ports.send, c.wantSend);
        EXPECT_EQ(choice.ports.read, c.wantRead);
        if (*c.problem == '\0') {
            EXPECT_EQ(choice.problem, "");
        } else {
            EXPECT_NE(choice.problem.find(c.problem), std::string::npos) << choice.problem;
        }
    }
}

}  // namespace
}  // namespace quillo::check
