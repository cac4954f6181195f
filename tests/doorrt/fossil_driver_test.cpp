#include "doorrt/link/fossil_driver.h"

#include "link_fixture.h"
#include "platform/lines/serial_device_line.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>

namespace {

class FossilDriverTest : public LinkFixture {
protected:
    FossilDriverTest() { LinkSelectFossil(); }
};

TEST_F(FossilDriverTest, RateCodes) {
    // The FOSSIL's codes in AL bits 5-7: 010 300, 100 1200, 101 2400, 110 4800, 111 9600,
    // 000 19200, 001 38400.
    const struct {
        uint32_t rate;
        std::optional<uint8_t> code;
    } cases[] = {
        {300, 0x40},           {1200, 0x80},           {2400, 0xA0},     {4800, 0xC0},
        {9600, 0xE0},          {19200, 0x00},          {38400, 0x20},    {14400, std::nullopt},
        {57600, std::nullopt}, {115200, std::nullopt}, {0, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(FossilRateCode(c.rate), c.code) << c.rate;
}

// A pseudo-terminal as the serial device, left at 115200 by the BBS before each rate is set: a
// rate with a code sets the line; one without (above 38400, or between the codes) leaves it
// where the BBS left it, never lower.
TEST_F(FossilDriverTest, RatesWithoutACodeLeaveTheLineAtTheSpeedTheBbsLeft) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    const std::string device = ptsname(master);
    const int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
    std::string why_not;
    Bind(1, platform::OpenSerialDeviceLine(device, why_not));
    ASSERT_TRUE(LinkOpen(1)) << why_not;
    const struct {
        uint32_t rate;
        speed_t speed;
    } cases[] = {{38400, B38400}, {115200, B115200}, {57600, B115200}, {14400, B115200},
                 {19200, B19200}, {2400, B2400},     {300, B300},      {9600, B9600}};
    for (const auto& c : cases) {
        termios settings{};
        ASSERT_EQ(tcgetattr(slave, &settings), 0);
        cfsetspeed(&settings, B115200);
        ASSERT_EQ(tcsetattr(slave, TCSANOW, &settings), 0);
        LinkSetBaud(c.rate);
        ASSERT_EQ(tcgetattr(slave, &settings), 0);
        EXPECT_EQ(cfgetospeed(&settings), c.speed) << c.rate;
        EXPECT_EQ(settings.c_cflag & CSIZE, speed_t(CS8));
    }
    LinkClose();
    close(slave);
    close(master);
}

TEST_F(FossilDriverTest, OpenFailsWhereNoLineIsBound) {
    EXPECT_FALSE(LinkOpen(1));
    EXPECT_FALSE(LinkCarrier()) << "later calls still reach INT 14h and find nothing";
    EXPECT_EQ(LinkReadChar(), 0);
}

TEST_F(FossilDriverTest, TextAndKeysPassThrough) {
    BindPair(3);
    ASSERT_TRUE(LinkOpen(3));
    LinkSetBaud(19200);
    EXPECT_TRUE(LinkCarrier());
    EXPECT_EQ(LinkReadChar(), 0);
    SendText("\x1B[1;33mHello\xFF\r\n");
    EXPECT_EQ(pair.Received(1000), "\x1B[1;33mHello\xFF\r\n");
    // The length is given because of the NUL inside. The NUL and the LF after the last CR must not
    // come out as keys.
    pair.Send(std::string("y\r\0n\r\n", 6));
    ASSERT_TRUE(WaitCharReady());
    EXPECT_EQ(ReadAll(), "y\rn\r");
    pair.CloseCaller();
    EXPECT_FALSE(LinkCarrier());
}

}  // namespace
