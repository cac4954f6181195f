// The sysop's shell during a remote call, through each driver over a real socket pair: the
// shell named by COMSPEC runs and is waited for, the link is closed around it and works again
// afterwards on the same port, and the local screen comes back.
#include "doorrt/supervision/drop_to_dos.h"

#include "doorrt/input/door_input.h"
#include "doorrt/link_fixture.h"
#include "doorrt/output/door_output.h"
#include "platform/screen/console.h"
#include "support/door_fixture.h"
#include "support/temporary_directory.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

enum class Driver { Fossil, Internal };

class DropToDosTest : public LinkFixture, public ::testing::WithParamInterface<Driver> {
protected:
    DropToDosTest() {
        const char* comspec = std::getenv("COMSPEC");
        m_saved_comspec = comspec ? std::optional<std::string>(comspec) : std::nullopt;
    }
    ~DropToDosTest() override {
        if (m_saved_comspec)
            setenv("COMSPEC", m_saved_comspec->c_str(), 1);
        else
            unsetenv("COMSPEC");
    }
    void SetUp() override {
        BindPair(2);
        if (GetParam() == Driver::Fossil)
            LinkSelectFossil();
        else
            LinkSelectInternal();
        ASSERT_TRUE(LinkOpen(2));
        LinkSetBaud(9600);
        DoorInfo.ComPort = 2;
        DoorInfo.Run.LinkOpened = true;
        DoorInfo.SysopShell = true;  // SYSOPSHELL ON
    }
    // An executable script as the sysop's shell.
    void UseShell(std::string_view script) {
        const std::string path = m_directory.PathOf("shell.sh");
        WriteFileBytes(path, script);
        chmod(path.c_str(), 0755);
        setenv("COMSPEC", path.c_str(), 1);
    }
    std::string PathOf(std::string_view name) const { return m_directory.PathOf(name); }

private:
    HeadlessDoor m_door;
    TemporaryDirectory m_directory;
    std::optional<std::string> m_saved_comspec;
};

TEST_P(DropToDosTest, ShellRunsAndTheLinkAndScreenComeBack) {
    UseShell("#!/bin/sh\necho $# > ran.txt\n");
    for (int line = 1; line <= 30; ++line)
        platform::ConsoleWriteLn("line " + std::to_string(line));
    DropToDos();
    EXPECT_EQ(ReadFileBytes(PathOf("ran.txt")), "0\n");  // an empty command line
    EXPECT_EQ(pair.Received(200), "\r\nSysop dropping to Dos, please stand-by....\r\n");
    EXPECT_EQ(HeadlessDoor::Row(0), "line 10");
    EXPECT_EQ(HeadlessDoor::Row(22), "Sysop dropping to Dos, please stand-by....");
    EXPECT_EQ(platform::Screen().CursorRow(), 23);

    // The same port carries the call on.
    DoorWrite("back");
    LinkPushOutput();  // the door's next wait
    EXPECT_EQ(pair.Received(200), "back");
    pair.Send("y");
    EXPECT_EQ(DoorReadChar(), 'y');
    EXPECT_TRUE(DoorInfo.Run.KeyFromRemote);
}

TEST_P(DropToDosTest, ShellThatCannotStartLeavesTheDoorAsItWas) {
    UseShell("#!/nonexistent/interpreter\n");
    platform::ConsoleWriteLn("before the shell");
    DropToDos();
    EXPECT_EQ(HeadlessDoor::Row(0), "before the shell");
    EXPECT_EQ(pair.Received(200), "\r\nSysop dropping to Dos, please stand-by....\r\n");
    pair.Send("y");
    EXPECT_EQ(DoorReadChar(), 'y');
}

// Without SYSOPSHELL ON no shell runs and the caller reads nothing; the console says what turns it on.
TEST_P(DropToDosTest, WithoutSysopShellOnOneLineAtTheConsoleSaysHowToTurnItOn) {
    UseShell("#!/bin/sh\necho ran > ran.txt\n");
    DoorInfo.SysopShell = false;
    platform::ConsoleWriteLn("before the key");
    DropToDos();
    EXPECT_EQ(HeadlessDoor::Row(0), "before the key");
    EXPECT_EQ(HeadlessDoor::Row(2),
              "Alt-D is off: SYSOPSHELL ON in KIVOTA.CTL turns the sysop's shell on");
    EXPECT_FALSE(PathExists(PathOf("ran.txt")));
    pair.Send("y");
    EXPECT_EQ(DoorReadChar(), 'y');
    EXPECT_EQ(pair.Received(200), "") << "the caller read of the key";
}

INSTANTIATE_TEST_SUITE_P(EachDriver, DropToDosTest,
                         ::testing::Values(Driver::Fossil, Driver::Internal), [](const auto& info) {
                             return info.param == Driver::Fossil ? "Fossil" : "Internal";
                         });

}  // namespace
