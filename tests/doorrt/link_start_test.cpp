#include "doorrt/link/link_start.h"

#include "doorrt/config/door_info.h"
#include "link_fixture.h"
#include "platform/screen/console.h"
#include "platform/start/com_lines.h"
#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"

namespace {

class LinkStartTest : public LinkFixture {
protected:
    LinkStartTest() {
        platform::StartHeadlessConsole();
        ThrowOnHalt(true);
        // The unique_ptr gives up the clock to UseClock, which hands back the one it replaces. The
        // raw pointer stays for reading the time and must not be used once the destructor has put
        // the previous clock back.
        m_previous_clock = platform::UseClock(std::unique_ptr<platform::Clock>(clock));
        DoorInfo = DoorInfoRecord{};
    }
    ~LinkStartTest() override {
        platform::UseClock(std::move(m_previous_clock));
        DoorInfo = DoorInfoRecord{};
    }
    std::string Row(int row) const {
        std::string text(platform::Screen().RowText(row));
        // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the result is
        // an empty string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    platform::VirtualClock* clock = new platform::VirtualClock;

private:
    std::unique_ptr<platform::Clock> m_previous_clock;
};

// COM2's line was given but cannot be opened (no such descriptor), so the FOSSIL refuses it.
TEST_F(LinkStartTest, FossilThatRefusesThePortIsWarnedAboutAndTheDoorGoesOn) {
    platform::SetComLine(2, "fd:999");
    DoorInfo.ComPort = 2;
    DoorInfo.BaudRate = 2400;
    OpenCallerLink();
    platform::SetComLine(2, "");
    EXPECT_TRUE(DoorInfo.Run.LinkOpened);
    EXPECT_EQ(Row(0), "");
    EXPECT_EQ(Row(1), "Fossil was not initialized properly! You should change to INTERNAL");
    EXPECT_EQ(Row(2), "communications routines.");
    EXPECT_EQ(clock->ElapsedMs(), 1000);
}

// Nothing bound to COM2 and no line given for it: with either driver the call could only end at
// once as a carrier loss.
TEST_F(LinkStartTest, PortWithoutALineEndsTheRunNamingTheOption) {
    for (const bool fossil : {true, false}) {
        platform::ClrScr();
        DoorInfo.UseFossil = fossil;
        DoorInfo.ComPort = 2;
        int exit_code = -1;
        try {
            OpenCallerLink();
        } catch (const ProgramHalted& halted) {
            exit_code = halted.exit_code;
        }
        EXPECT_EQ(exit_code, 0) << fossil;
        EXPECT_FALSE(DoorInfo.Run.LinkOpened) << fossil;
        EXPECT_EQ(Row(0), "") << fossil;
        EXPECT_EQ(
            Row(1) + Row(2),
            "COM2 has no line: start the door with --com2=stdio, fd:N, tcp:, listen: or a device")
            << fossil;
    }
}

TEST_F(LinkStartTest, AcceptedPortOpensQuietly) {
    BindPair(1);
    DoorInfo.BaudRate = 19200;
    OpenCallerLink();
    EXPECT_TRUE(DoorInfo.Run.LinkOpened);
    EXPECT_EQ(Row(1), "");
    EXPECT_EQ(clock->ElapsedMs(), 0);
}

TEST_F(LinkStartTest, InternalDriverOnTheDropFilesPortAndRate) {
    BindPair(2);
    DoorInfo.UseFossil = false;
    DoorInfo.ComPort = 2;
    DoorInfo.BaudRate = 2400;
    OpenCallerLink();
    // The divisor is 115200 / rate: 115200 / 2400 = 48.
    EXPECT_EQ(platform::ComUart(2).Divisor(), 48);
    EXPECT_EQ(Row(1), "") << "no FOSSIL warning for the internal driver";
    SendText("hi");
    EXPECT_EQ(pair.Received(1000), "hi");
}

TEST_F(LinkStartTest, InternalDriverAt115200GetsDivisorOne) {
    BindPair(1);
    DoorInfo.UseFossil = false;
    DoorInfo.ComPort = 1;
    DoorInfo.BaudRate = 115200;
    OpenCallerLink();
    EXPECT_EQ(platform::ComUart(1).Divisor(), 1);
}

TEST_F(LinkStartTest, CarrierLossEndsTheDoorWithExitCodeZero) {
    BindPair(1);
    DoorInfo.BaudRate = 19200;
    OpenCallerLink();
    CheckCarrier();  // the caller is there: nothing happens
    EXPECT_FALSE(DoorInfo.Run.CarrierLost);
    pair.CloseCaller();
    try {
        CheckCarrier();
        FAIL() << "the door went on without its caller";
    } catch (const ProgramHalted& halted) {
        EXPECT_EQ(halted.exit_code, 0);
    }
    EXPECT_TRUE(DoorInfo.Run.CarrierLost);
    EXPECT_EQ(Row(1), "Carrier Dropped, returning to BBS.");
}

TEST_F(LinkStartTest, NoCarrierCheckBeforeTheLinkIsOpen) {
    CheckCarrier();
    EXPECT_FALSE(DoorInfo.Run.CarrierLost);
}

}  // namespace
