// A pseudo-terminal stands in for the serial device: it has termios but no modem lines, so the
// carrier is the other side being there.
#include "platform/lines/serial_device_line.h"
#include "support/line_reading.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// These tests drive a serial line over a pseudo-terminal pair. The fixture opens the master end
// and keeps the path of the other end, which each fixture test hands to OpenSerialDeviceLine. The
// test then plays the remote side through master, so bytes and settings can be checked from
// outside the line.
class SerialDeviceLineTest : public ::testing::Test {
protected:
    SerialDeviceLineTest() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        device = ptsname(master);
    }
    ~SerialDeviceLineTest() override {
        if (master >= 0) close(master);
    }
    int master = -1;
    std::string device;
};

TEST_F(SerialDeviceLineTest, BytesPassUnchangedBothWays) {
    std::string why_not;
    auto line = platform::OpenSerialDeviceLine(device, why_not);
    ASSERT_TRUE(line) << why_not;
    const uint8_t text[] = {'a', '\r', '\n', 0xFF, 0x03};
    EXPECT_EQ(line->Write(text), platform::LineStatus::Data);
    char out[16] = {};
    // The bounded poll makes a lost write fail after ten seconds instead of blocking in read.
    pollfd entry{master, POLLIN, 0};
    ASSERT_GT(poll(&entry, 1, 10000), 0);
    EXPECT_EQ(read(master, out, sizeof out), 5);
    // If the terminal turned LF into CR LF on output, six bytes would arrive here instead of five.
    EXPECT_EQ(std::string(out, 5), std::string("a\r\n\xFF\x03", 5)) << "no output processing";

    ASSERT_EQ(write(master, "\x03q\r", 3), 3);  // Ctrl-C is data, CR stays CR
    EXPECT_EQ(ReadArrived(*line, 3), "\x03q\r");
}

TEST_F(SerialDeviceLineTest, RateSetsTheLineSpeed) {
    std::string why_not;
    auto line = platform::OpenSerialDeviceLine(device, why_not);
    ASSERT_TRUE(line) << why_not;
    line->SetRate(2400);
    termios settings{};
    ASSERT_EQ(tcgetattr(master, &settings), 0);
    // Terminal settings belong to the device, not to a descriptor, so a second open sees the speed
    // the line has set while it is still open.
    const int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(tcgetattr(slave, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), speed_t(B2400));
    EXPECT_FALSE(settings.c_cflag & HUPCL) << "DTR stays raised at close";
    close(slave);
}

// A rate the device has not exactly (the divisor 8's 14400, 31250) leaves the speed it had:
// the nearest rate up or down would break a line whose DTE rate the BBS locked.
TEST_F(SerialDeviceLineTest, ARateTheDeviceHasNotLeavesTheSpeedItHad) {
    std::string why_not;
    auto line = platform::OpenSerialDeviceLine(device, why_not);
    ASSERT_TRUE(line) << why_not;
    const int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
    termios settings{};
    ASSERT_EQ(tcgetattr(slave, &settings), 0);
    cfsetspeed(&settings, B57600);
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &settings), 0);
    for (const int rate : {14400, 31250, 0, 230400}) {
        line->SetRate(rate);
        ASSERT_EQ(tcgetattr(slave, &settings), 0);
        EXPECT_EQ(cfgetospeed(&settings), speed_t(B57600)) << rate;
    }
    line->SetRate(115200);
    ASSERT_EQ(tcgetattr(slave, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), speed_t(B115200));
    close(slave);
}

TEST(SerialDeviceLine, MissingDeviceIsRefusedWithAReason) {
    std::string why_not;
    EXPECT_FALSE(platform::OpenSerialDeviceLine("/dev/no-such-serial-port", why_not));
    EXPECT_NE(why_not.find("/dev/no-such-serial-port"), std::string::npos);
}

}  // namespace
