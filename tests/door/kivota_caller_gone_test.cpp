// Callers that tie up a node, end to end through each driver: build/bin/kivota under a
// pseudo-terminal with the caller on an inherited socket. A hang-up is seen however much of the
// caller's input still waits, and ends the call as a carrier loss.
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace {

constexpr std::string_view PromptEnd = "m Next";

// Fields of /proc/PID/stat after the command's closing parenthesis, from the state (field 3) on.
std::vector<std::string> StatFields(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

// The CPU time the process has used, user and system.
long CpuMs(pid_t pid) {
    const std::vector<std::string> fields = StatFields(pid);
    const long ticks = std::stol(fields.at(11)) + std::stol(fields.at(12));  // utime, stime
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

long ResidentKb(pid_t pid) {
    return std::stol(StatFields(pid).at(21)) * sysconf(_SC_PAGESIZE) / 1024;  // rss in pages
}

// True once the terminal line takes no more output and the door sleeps, which it does then only
// in the wait of a write the line cannot take; false when ten seconds pass first. No event
// tells of a full line, so this looks every 10 ms, reading the door's local screen meanwhile
// (a screen nobody reads would stop the door too).
bool WaitUntilTheDoorWaitsOnAFullLine(int line, support::PtyProgram& door) {
    for (int look = 0; look < 1000; ++look) {
        pollfd output{line, POLLOUT, 0};
        if (poll(&output, 1, 0) == 0 && StatFields(door.Pid()).at(0) == "S") return true;
        door.ReadOutputFor(10);
    }
    return false;
}

class KivotaCallerGone : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override {
        WriteDoorSysCaller(m_board, GetParam());
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = {"one"}}}));
    }
    void StartOnSocket(int send_buffer = 0, bool takes_its_pauses = false) {
        SocketCall call = StartOnInheritedSocket(m_board, "", send_buffer, takes_its_pauses);
        m_door = std::move(call.door);
        m_caller = std::make_unique<RawCaller>(std::move(call.caller));
    }

    void UseLongBulletin() {
        std::vector<std::string_view> lines(200, "a line of the news that the caller never reads");
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = lines}}));
    }

    TemporaryDirectory m_board;
    std::unique_ptr<support::PtyProgram> m_door;
    std::unique_ptr<RawCaller> m_caller;
};

// Keys the prompt ignores, far more than the door takes in at once, then the caller is gone.
TEST_P(KivotaCallerGone, AHangUpBehindQueuedKeysEndsTheCallAtOnce) {
    StartOnSocket();
    ASSERT_TRUE(m_caller->ReceiveUntil(PromptEnd)) << m_caller->Wire();
    m_caller->Send(std::string(20'000, 'x'));
    m_caller->Hang();
    EXPECT_EQ(m_door->WaitForExit(5000), 0);
    EXPECT_NE(m_door->Output().find("Carrier Dropped, returning to BBS."), std::string::npos);
}

// A caller on a terminal line who sends keys and never reads: the door's writes fill the line
// and wait, and the BBS's SIGTERM still ends the call as a hang-up does.
TEST_P(KivotaCallerGone, ACallerWhoNeverReadsCannotHoldTheDoorAgainstSigterm) {
    int master = -1;
    int line = -1;
    ASSERT_EQ(openpty(&master, &line, nullptr, nullptr, nullptr), 0);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    UseLongBulletin();
    support::PtyProgram door(
        "kivota", {.arguments = {"--com1=fd:" + std::to_string(line), "/P" + m_board.Path() + "/"},
                   .working_directory = m_board.Path()});
    const std::string keys = std::string(50, 'R') + std::string(500, ' ');
    ASSERT_EQ(write(master, keys.data(), keys.size()), ssize_t(keys.size()));
    ASSERT_TRUE(WaitUntilTheDoorWaitsOnAFullLine(line, door));
    close(line);
    kill(door.Pid(), SIGTERM);
    EXPECT_EQ(door.WaitForExit(), 0);
    close(master);
}

// A caller who stops reading while the door sends a page and keeps sending keys: the door waits
// without spinning (a loop that spun would use all of the second and a half, five times the
// bound), its memory stays as it was, and the caller's hang-up still ends the call as a carrier
// loss.
TEST_P(KivotaCallerGone, ACallerWhoStopsReadingCostsNeitherCpuNorMemory) {
    UseLongBulletin();
    StartOnSocket(4096);
    m_caller->Send("R");  // the page, far more than the line holds
    ASSERT_TRUE(m_caller->ReceiveMore());
    const long memory_kb = ResidentKb(m_door->Pid());
    const long cpu_ms = CpuMs(m_door->Pid());
    for (int burst = 0; burst < 3; ++burst) {
        m_caller->Send(std::string(20, 'x'));
        m_door->ReadOutputFor(500);  // the local screen read meanwhile
    }
    EXPECT_LT(CpuMs(m_door->Pid()) - cpu_ms, 300);
    EXPECT_LT(ResidentKb(m_door->Pid()) - memory_kb, 512);
    m_caller->Hang();
    EXPECT_EQ(m_door->WaitForExit(5000), 0);
    EXPECT_NE(m_door->Output().find("Carrier Dropped, returning to BBS."), std::string::npos);
}

// 10 MB of keys arrive while the door draws a page and the caller reads it: the sysop's Alt-I is
// answered meanwhile, and the door holds no more of the flood than one read takes in. The
// system information stays for its 250 ms pause before the page draws over it: with the pause
// skipped it could come and go within one read of the terminal, and the door sits out its pauses.
TEST_P(KivotaCallerGone, TenMegabytesOfKeysLeaveTheSysopsKeysAnsweredAndMemoryFlat) {
    UseLongBulletin();
    StartOnSocket(0, true);
    ASSERT_TRUE(m_caller->ReceiveUntil("<More>"))
        << m_caller->Wire();  // the page's first screenful
    const long memory_kb = ResidentKb(m_door->Pid());
    const int caller = m_caller->Descriptor();
    std::thread reader([caller] {
        char chunk[4096];
        while (read(caller, chunk, sizeof chunk) > 0) {
        }
    });
    constexpr size_t FloodBytes = 10 * 1024 * 1024;
    std::atomic<size_t> sent = 0;
    std::promise<void> flood_begun;
    std::thread flood([caller, &sent, &flood_begun] {
        const std::string keys = "R" + std::string(64 * 1024 - 1, 'x');
        while (sent < FloodBytes &&
               send(caller, keys.data(), keys.size(), MSG_NOSIGNAL) == ssize_t(keys.size()))
            if ((sent += keys.size()) == keys.size()) flood_begun.set_value();
        if (sent == 0) flood_begun.set_value();
    });
    flood_begun.get_future().wait();
    m_door->SendCharacter('i', VTERM_MOD_ALT);
    EXPECT_TRUE(m_door->WaitForText("Current System Information")) << m_door->ScreenText();
    EXPECT_LT(sent, FloodBytes);  // answered while the keys still came
    EXPECT_LT(ResidentKb(m_door->Pid()) - memory_kb, 2048);
    shutdown(caller, SHUT_RDWR);  // the caller hangs up: both threads end
    flood.join();
    reader.join();
    EXPECT_EQ(m_door->WaitForExit(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(EachDriver, KivotaCallerGone,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
