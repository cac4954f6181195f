// Callers that tie up a node, end to end through each driver: build/bin/kivota under a
// pseudo-terminal with the caller on an inherited socket. A hang-up is seen however much of the
// caller's input still waits, and ends the call as a carrier loss.
#include "bulletin_builder.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>

namespace {

constexpr std::string_view PromptEnd = "m Next";

enum class Driver { Fossil, Internal };

class KivotaCallerGone : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override {
        const std::string driver = GetParam() == Driver::Internal ? "INTERNAL\r\n" : "";
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n" + driver);
        std::string door_sys;
        for (const char* line : {"COM1:", "0", "8", "1", "38400", "Y", "Y", "Y", "Y", "ANNA KARLSSON", "Borlange",
                                 "555", "555", "secret", "100", "3", "01/01/26", "3600", "60", "GR"})
            door_sys += std::string(line) + "\r\n";
        WriteFileBytes(m_board.PathOf("DOOR.SYS"), door_sys);
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = {"one"}}}));
    }
    void StartOnSocket() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);  // inherited by the door
        fcntl(ends[1], F_SETFD, FD_CLOEXEC);  // the caller's end only, so that it can hang up
        m_door = std::make_unique<support::PtyProgram>(
            "kivota", support::PtyOptions{.arguments = {"--com1=fd:" + std::to_string(ends[0]), "/P" + m_board.Path() + "/"},
                                          .working_directory = m_board.Path()});
        close(ends[0]);
        m_caller = std::make_unique<RawCaller>(ends[1]);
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
    std::vector<std::string_view> lines(200, "a line of the news that the caller never reads");
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = lines}}));
    support::PtyProgram door("kivota", {.arguments = {"--com1=fd:" + std::to_string(line), "/P" + m_board.Path() + "/"},
                                        .working_directory = m_board.Path()});
    close(line);
    const std::string keys = std::string(50, 'R') + std::string(500, ' ');
    ASSERT_EQ(write(master, keys.data(), keys.size()), ssize_t(keys.size()));
    EXPECT_FALSE(door.WaitForText("nothing the door shows", 3000));  // the local screen read meanwhile
    kill(door.Pid(), SIGTERM);
    EXPECT_EQ(door.WaitForExit(), 0);
    close(master);
}

INSTANTIATE_TEST_SUITE_P(EachDriver, KivotaCallerGone, ::testing::Values(Driver::Fossil, Driver::Internal),
                         [](const auto& info) { return info.param == Driver::Fossil ? "Fossil" : "Internal"; });

}  // namespace
