/*
 * Checks the link through the FOSSIL driver: the code for each bit rate, the speed a terminal
 * device really ends up with, and text, keys and carrier over a socket pair. The fixture selects
 * the driver before a test body runs, so the link calls in the bodies go through it. A line is
 * bound to a port first, then the same port is opened, then the rate is set; one test leaves out
 * the binding to see the open refused.
 */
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
    const struct {
        uint16_t rate;
        uint8_t code;
    } cases[] = {{300, 0x40}, {1200, 0x80}, {2400, 0xA0}, {4800, 0xC0}, {9600, 0xE0},
                 {19200, 0x00}, {38400, 0x00}, {14400, 0x00}, {57600, 0x00}, {0, 0x00}};
    // 0x00 is the code of 19200 and also the answer for a rate outside the list, so it does not
    // signal an error: 14400 and even 0 give it.
    for (const auto& c : cases) EXPECT_EQ(FossilRateCode(c.rate), c.code) << c.rate;
}

// A pseudo-terminal as the serial device shows the rate the FOSSIL was asked for: code 0x03
// (19200, 8N1) for 38400 and 14400 alike.
TEST_F(FossilDriverTest, UnlistedRatesSetTheLineTo19200) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    const std::string device = ptsname(master);
    std::string why_not;
    Bind(1, platform::OpenSerialDeviceLine(device, why_not));
    ASSERT_TRUE(LinkOpen(1)) << why_not;
    const struct {
        uint16_t rate;
        speed_t speed;
    } cases[] = {{38400, B19200}, {14400, B19200}, {2400, B2400}, {300, B300}, {9600, B9600}};
    for (const auto& c : cases) {
        LinkSetBaud(c.rate);
        // The settings belong to the device, not to a descriptor, so a second open reads back what
        // the link's own line has set.
        const int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
        termios settings{};
        ASSERT_EQ(tcgetattr(slave, &settings), 0);
        EXPECT_EQ(cfgetospeed(&settings), c.speed) << c.rate;
        EXPECT_EQ(settings.c_cflag & CSIZE, speed_t(CS8));
        close(slave);
    }
    LinkClose();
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
