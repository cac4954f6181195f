// Keys from both ends of a call at once, end to end: build/bin/kivota under a pseudo-terminal
// (the sysop's keyboard) with the caller on an inherited socket. Both keys are typed while the
// door shows its header and reads none, so the first prompt's key wait finds the two in one
// pass: the sysop's R and the caller's Enter must both count.
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

namespace {

size_t Count(const std::string& text, std::string_view what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(KivotaBothEndsKeys, ALocalKeyAndACallersByteInOnePassBothCount) {
    TemporaryDirectory board;
    WriteDoorSysCaller(board, Driver::Fossil);
    WriteFileBytes(board.PathOf("KIVOTA.DAT"),
                   BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = {"one"}},
                                      {.tag = 9, .title = "Beta", .lines = {"two"}}}));
    auto [door, caller] = StartOnInheritedSocket(board);
    ASSERT_TRUE(caller.ReceiveUntil("Processing")) << caller.Wire();
    door->SendText("R");  // the sysop: show it again
    caller.Send("\r");    // the caller: next
    ASSERT_TRUE(caller.ReceiveUntil("Beta")) << caller.Wire();
    EXPECT_EQ(Count(caller.Wire(), "Alpha"), 2u) << "the page again for R, then the next for Enter";
    caller.Send("\r");
    EXPECT_EQ(door->WaitForExit(), 0);
}

}  // namespace
