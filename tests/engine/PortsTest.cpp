#include "engine/Ports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"

namespace quillo {
namespace {

constexpr char kContest[] = "C:\\Quillo\\Quillo.ini";

class PortsTest : public ::testing::Test {
protected:
    PortsTest() {
        panel = desk.windows.AddTopLevel("panel", "Quillo", "#32770", {});
        for (const char* port : {"\\\\.\\COM3", "\\\\.\\COM4", "\\\\.\\COM5", "\\\\.\\COM12"}) {
            desk.serial.AddPort(port);
        }
    }
    void Open(const std::string& locations) {
        desk.files.PutFile(kContest, "[Locations]\n" + locations);
        OpenPorts(platform, ProfileFile{desk.profiles, kContest}, panel, ports);
    }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    WindowHandle panel = 0;
    RadioPorts ports;
};

TEST(SerialDevicePath, NamesTheDeviceOrNothing) {
    EXPECT_EQ(SerialDevicePath("COM3:"), "\\\\.\\COM3");
    EXPECT_EQ(SerialDevicePath("COM12:"), "\\\\.\\COM12");
    EXPECT_EQ(SerialDevicePath("COM3"), "\\\\.\\COM3");
    EXPECT_EQ(SerialDevicePath("None"), std::nullopt);
    EXPECT_EQ(SerialDevicePath("com3:"), std::nullopt);
    EXPECT_EQ(SerialDevicePath(""), std::nullopt);
}

TEST_F(PortsTest, OpensTheNamedPortsWithTheirLineSettingsAndTimeoutsAndStartsThePoll) {
    Open("PortA=COM3:\nPortB=COM12:\nPortAB=COM5:\nPollRate=500\n");
    // Every open port gets a write limit: a device that stops reading costs a poll at most
    // a fifth of a second and never holds the panel.
    EXPECT_EQ(desk.journal.Texts({"serial", "settimer", "killtimer"}),
              (std::vector<std::string>{
                  "killtimer panel 3", "serial open \\\\.\\COM3",
                  "serial settings \\\\.\\COM3 9600 8 0 0",
                  "serial timeouts \\\\.\\COM3 0 0 0 2 200", "serial open \\\\.\\COM12",
                  "serial settings \\\\.\\COM12 9600 8 0 0",
                  "serial timeouts \\\\.\\COM12 0 0 0 2 200", "serial open \\\\.\\COM5",
                  "serial timeouts \\\\.\\COM5 0 0 0 2 200", "settimer panel 3 500"}));
    EXPECT_NE(ports.portAB, kInvalidSerial);
}

TEST_F(PortsTest, AFailedPortIsReportedAndTheOthersStillOpen) {
    desk.serial.Port("\\\\.\\COM4")->failOpen = true;
    Open("PortA=COM9:\nPortB=COM4:\nPortAB=COM5:\n");
    EXPECT_EQ(desk.journal.Texts({"messagebox"}),
              (std::vector<std::string>{
                  "messagebox Quillo - Port Unavailable: Can't open ISB Port A - COM9:",
                  "messagebox Quillo - Port Unavailable: Can't open ISB Port B - COM4:"}));
    EXPECT_EQ(ports.portA, kInvalidSerial);
    EXPECT_EQ(ports.portB, kInvalidSerial);
    EXPECT_NE(ports.portAB, kInvalidSerial);
    EXPECT_EQ(desk.journal.Texts({"settimer"}),
              std::vector<std::string>{"settimer panel 3 5000"});
}

TEST_F(PortsTest, NoTimerWithoutAnOpenPortOrWithPollRateZero) {
    Open("PortA=None\nPortB=None\nPortAB=None\nPollRate=5000\n");
    Open("PollRate=5000\n");
    Open("PortA=COM3:\nPollRate=0\n");
    EXPECT_TRUE(desk.journal.Texts({"settimer"}).empty());
    EXPECT_TRUE(desk.journal.Texts({"messagebox"}).empty());
}

TEST_F(PortsTest, ReopeningClosesAPortThatIsNoLongerNamed) {
    Open("PortA=COM3:\n");
    Open("PortA=None\n");
    EXPECT_EQ(ports.portA, kInvalidSerial);
    EXPECT_EQ(desk.serial.Port("\\\\.\\COM3")->openCount, 0);
    ClosePorts(platform, ports);
    EXPECT_EQ(desk.journal.Texts({"serial close"}),
              std::vector<std::string>{"serial close \\\\.\\COM3"});
}

}  // namespace
}  // namespace quillo
