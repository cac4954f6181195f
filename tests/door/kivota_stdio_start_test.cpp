// The first moments of a call on standard input and output: the BBS hands build/bin/kivota its
// pseudo-terminal in cooked mode and the caller types at once. The drop file is a FIFO, so the
// test types while the door has provably started (it is opening the drop file) and is not yet
// ready for keys (it has not read the file, opened the link or shown a page).
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prompt = "[R]e-Display [ENTER] Next";

class KivotaStdioStart : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n");
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({
                           {.tag = 7, .title = "Alpha", .lines = {"first text line"}},
                           {.tag = 9, .title = "Beta", .lines = {"second bulletin"}},
                       }));
        ASSERT_EQ(mkfifo(m_board.PathOf("DOOR.SYS").c_str(), 0600), 0);
    }

    // Starts the door on the pseudo-terminal, sends the keys once it has started (while it waits
    // for its drop file), then hands it the drop file.
    std::unique_ptr<support::PtyProgram> StartDoorAndTypeAhead(std::string_view keys) {
        auto door = std::make_unique<support::PtyProgram>(
            "kivota",
            support::PtyOptions{.arguments = {"--com1=stdio", "/P" + m_board.Path() + "/"},
                                .working_directory = m_board.Path()});
        const int drop_file = OpenWhenTheDoorReads(m_board.PathOf("DOOR.SYS"));
        EXPECT_GE(drop_file, 0) << "the door never opened its drop file";
        if (drop_file < 0) return door;
        door->SendBytes(keys);
        const std::string door_sys = CallersDoorSys();
        EXPECT_EQ(write(drop_file, door_sys.data(), door_sys.size()), ssize_t(door_sys.size()));
        close(drop_file);
        return door;
    }

    // The FIFO's writing end, opened once the door opens the reading end; -1 after the deadline
    // (the pending open is then released by a reader of the test's own).
    static int OpenWhenTheDoorReads(const std::string& path) {
        auto opened = std::async(std::launch::async,
                                 [path] { return open(path.c_str(), O_WRONLY | O_CLOEXEC); });
        if (opened.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
            return opened.get();
        const int release = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        close(opened.get());
        close(release);
        return -1;
    }

    std::vector<UserRecord> Callers() const { return ReadCallers(m_board.PathOf("KIVOTA.USR")); }

    TemporaryDirectory m_board;
};

// 10,000 bytes typed before the first page: the Enter for each page and, between them, keys the
// page passes over (NUL, which a caller's Ctrl-Space sends). None is echoed by the terminal
// (a cooked one shows NUL as ^@), and each Enter arrives as CR, not as the LF a cooked
// terminal makes of it.
TEST_F(KivotaStdioStart, TypeAheadIsNeitherEchoedNorChanged) {
    const std::string keys = "\r" + std::string(9998, '\0') + "\r";
    auto door = StartDoorAndTypeAhead(keys);
    EXPECT_EQ(door->WaitForExit(), 0) << door->ScreenText();
    EXPECT_EQ(door->Output().find("^@"), std::string::npos) << "the terminal echoed the keys";
    EXPECT_EQ(door->Output().find('\0'), std::string::npos) << "the terminal echoed the keys";
    EXPECT_NE(door->Output().find("Beta"), std::string::npos);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[0].SeenTags[1], 9);
}

// Ctrl-C and Ctrl-\ from the caller in the first moments are keys like any other, no signals
// that end the door: the call goes on to its pages and its normal end.
TEST_F(KivotaStdioStart, InterruptAndQuitKeysDoNotEndTheCall) {
    auto door = StartDoorAndTypeAhead("\x03\x1C");
    ASSERT_TRUE(door->WaitUntil([&] {
        return Find(*door, "Alpha").first >= 0 &&
               door->ScreenText().find(Prompt) != std::string::npos;
    })) << door->ScreenText();
    door->SendBytes("\x03\x1C\r");
    ASSERT_TRUE(door->WaitForText("Beta")) << door->ScreenText();
    door->SendBytes("\r");
    EXPECT_EQ(door->WaitForExit(), 0) << door->ScreenText();
    ASSERT_EQ(Callers().size(), 1u);
    EXPECT_EQ(Callers()[0].SeenTags[1], 9);
}

// The door's notices on standard error reach the caller's terminal, which is raw by then: each
// still ends with the cursor back at the left edge.
TEST_F(KivotaStdioStart, NoticeOnTheCallersTerminalEndsAtTheLeftEdge) {
    std::remove(m_board.PathOf("DOOR.SYS").c_str());
    support::PtyProgram door("kivota", {.arguments = {"--com1=stdio", "/P" + m_board.Path() + "/"},
                                        .working_directory = m_board.Path()});
    EXPECT_EQ(door.WaitForExit(), 0);
    EXPECT_NE(door.ScreenText().find("kivota: " + m_board.PathOf("DOOR.SYS")), std::string::npos)
        << door.ScreenText();
    EXPECT_EQ(door.CursorColumn(), 0) << door.ScreenText();
}

}  // namespace
