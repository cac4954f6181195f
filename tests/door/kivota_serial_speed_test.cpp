// The speed of a serial device behind COM1, end to end through each driver: the BBS leaves the
// device at a locked DTE rate of 115200, the call's DOOR.SYS gives its rate, and build/bin/kivota
// must never lower the line. The devices are a pseudo-terminal and one end of a socat pair of
// pseudo-terminals (a null-modem cable's two ends); the caller reads the other end.
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "support/child_process.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// Reads the caller's end until the text has come (false after ten seconds of silence).
bool ReceiveUntil(int caller, std::string_view text) {
    std::string received;
    pollfd entry{caller, POLLIN, 0};
    while (received.find(text) == std::string::npos && poll(&entry, 1, 10'000) > 0) {
        char chunk[4096];
        const ssize_t got = read(caller, chunk, sizeof chunk);
        if (got <= 0) return false;
        received.append(chunk, size_t(got));
    }
    return received.find(text) != std::string::npos;
}

speed_t SpeedOf(int device) {
    termios settings{};
    return tcgetattr(device, &settings) == 0 ? cfgetospeed(&settings) : B0;
}

void LockAt115200(int device) {
    termios settings{};
    ASSERT_EQ(tcgetattr(device, &settings), 0);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B115200);
    ASSERT_EQ(tcsetattr(device, TCSANOW, &settings), 0);
}

// Two linked pseudo-terminals made by socat, named DIR/line and DIR/caller.
class SocatPair {
public:
    explicit SocatPair(const TemporaryDirectory& directory)
        : m_line(directory.PathOf("line")), m_caller(directory.PathOf("caller")) {
        const std::string line = "pty,raw,echo=0,link=" + m_line;
        const std::string caller = "pty,raw,echo=0,link=" + m_caller;
        m_socat =
            StartChild([&] { execlp("socat", "socat", line.c_str(), caller.c_str(), nullptr); });
        // socat makes the links once both terminals are open.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(std::filesystem::exists(m_line) && std::filesystem::exists(m_caller)) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~SocatPair() {
        kill(m_socat, SIGTERM);
        WaitForChild(m_socat);
    }
    const std::string& Line() const { return m_line; }
    const std::string& Caller() const { return m_caller; }

private:
    std::string m_line;
    std::string m_caller;
    pid_t m_socat = -1;
};

class KivotaSerialSpeed : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = {"one"}}}));
    }
    // The door on the device with the rate in DOOR.SYS; the device's speed once the caller has
    // the header, which comes after the door has set the line.
    speed_t SpeedAfterTheStart(const std::string& device_path, int device, int caller,
                               std::string_view rate) {
        WriteDoorSysCaller(m_board, GetParam(), rate);
        LockAt115200(device);
        support::PtyProgram door(
            "kivota", {.arguments = {"--com1=" + device_path, "/P" + m_board.Path() + "/"},
                       .working_directory = m_board.Path()});
        EXPECT_TRUE(ReceiveUntil(caller, "Processing ")) << rate;
        const speed_t speed = SpeedOf(device);
        kill(door.Pid(), SIGTERM);
        EXPECT_EQ(door.WaitForExit(), 0);
        tcflush(caller, TCIOFLUSH);
        return speed;
    }

    TemporaryDirectory m_board;
};

const struct {
    std::string_view rate;
    speed_t speed;
} Rates[] = {{"38400", B38400}, {"115200", B115200}};

TEST_P(KivotaSerialSpeed, APseudoTerminalKeepsOrTakesTheRateNeverLess) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    grantpt(master);
    unlockpt(master);
    const std::string device_path = ptsname(master);
    const int device = open(device_path.c_str(), O_RDWR | O_NOCTTY);
    for (const auto& r : Rates)
        EXPECT_EQ(SpeedAfterTheStart(device_path, device, master, r.rate), r.speed) << r.rate;
    close(device);
    close(master);
}

TEST_P(KivotaSerialSpeed, ASocatSerialPairKeepsOrTakesTheRateNeverLess) {
    TemporaryDirectory links;
    SocatPair pair(links);
    const int device = open(pair.Line().c_str(), O_RDWR | O_NOCTTY);
    const int caller = open(pair.Caller().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(device, 0) << pair.Line();
    ASSERT_GE(caller, 0) << pair.Caller();
    LockAt115200(caller);
    for (const auto& r : Rates)
        EXPECT_EQ(SpeedAfterTheStart(pair.Line(), device, caller, r.rate), r.speed) << r.rate;
    close(caller);
    close(device);
}

INSTANTIATE_TEST_SUITE_P(EachDriver, KivotaSerialSpeed,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
