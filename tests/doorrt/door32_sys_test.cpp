// DOOR32.SYS on real files through ReadDropFile: the caller's facts, where COM1's host line
// comes from (the inherited descriptor, standard input/output), and the stop on a comm type
// that is none of the three.
#include "doorrt/drop_files/drop_file.h"

#include "platform/start/com_lines.h"
#include "platform/start/inherited_descriptors.h"
#include "runtime_fixture.h"
#include "support/socket_pair.h"

#include <fcntl.h>

namespace {

class Door32Sys : public RuntimeFixture {
protected:
    Door32Sys() {
        DoorInfo.BbsType = 14;
        DoorInfo.DropPath = m_directory.Path() + "/";
        platform::SetComLine(1, "");
    }
    ~Door32Sys() override { platform::SetComLine(1, ""); }

    void Write(std::string_view name, std::string_view bytes) { WriteFileBytes(m_directory.PathOf(name), bytes); }

    std::optional<int> Read() {
        return HaltOf([] { ReadDropFile(); });
    }

    // A descriptor number that is not open in this process.
    static int ClosedDescriptor() {
        const int descriptor = open("/dev/null", O_RDONLY);
        close(descriptor);
        return descriptor;
    }
};

// The eleven lines as Mystic writes them, with the given comm type, handle and emulation.
std::string Door32Lines(std::string_view comm_type, std::string_view handle, std::string_view emulation,
                        std::string_view line_end = "\r\n") {
    std::string text;
    for (std::string_view line : {comm_type, handle, std::string_view("38400"), std::string_view("Mystic 1.12 A48"),
                                  std::string_view("17"), std::string_view("mary ann smith"),
                                  std::string_view("Sparrow"), std::string_view("30"), std::string_view("45"),
                                  emulation, std::string_view("3")})
        text += std::string(line) + std::string(line_end);
    return text;
}

TEST_F(Door32Sys, CallerFactsAndTheLineOfCom1) {
    SocketPair socket;
    platform::NoteInheritedDescriptors();  // the socket is the one the program was started with
    const std::string open_handle = std::to_string(socket.CallerEnd());
    const std::string closed_handle = std::to_string(ClosedDescriptor());
    SocketPair opened_later;  // by the program itself: no handle of the BBS
    const std::string own_handle = std::to_string(opened_later.CallerEnd());
    const struct {
        std::string comm_type, handle, emulation, line_end;
        bool local;
        std::string com1_line;
        uint8_t graphics;
    } cases[] = {
        {"2", open_handle, "1", "\r\n", false, "fd:" + open_handle + ",telnet", 3},
        {"2", open_handle, "0", "\n", false, "fd:" + open_handle + ",telnet", 1},
        {"1", open_handle, "4", "\n", false, "fd:" + open_handle, 3},  // a serial line: no telnet
        {"2", "-1", "1", "\n", false, "stdio", 3},                      // ENiGMA's pseudo-terminal
        {"2", closed_handle, "2", "\r\n", false, "stdio", 3},
        {"2", own_handle, "2", "\r\n", false, "stdio", 3},
        {"2", "abc", "3", "\n", false, "stdio", 3},
        {"2", "", "1", "\n", false, "stdio", 3},
        {"2", " " + open_handle + " ", "1", "\n", false, "fd:" + open_handle + ",telnet", 3},
        {"0", "0", "1", "\r\n", true, "", 3},  // local: COM1 is left alone
        {"0", open_handle, "0", "\n", true, "", 1},
    };
    for (const auto& c : cases) {
        platform::SetComLine(1, "");
        DoorInfo.Node = 1;
        Write("DOOR32.SYS", Door32Lines(c.comm_type, c.handle, c.emulation, c.line_end));
        const std::string label = c.comm_type + " [" + c.handle + "] " + c.emulation;
        ASSERT_EQ(Read(), std::nullopt) << label;
        EXPECT_EQ(DoorInfo.LocalMode, c.local) << label;
        EXPECT_EQ(DoorInfo.ComPort, c.local ? 0 : 1) << label;
        EXPECT_EQ(platform::ComLineOption(1), c.com1_line) << label;
        EXPECT_EQ(DoorInfo.Graphics, c.graphics) << label;
        EXPECT_EQ(DoorInfo.Ansi, c.graphics == 3) << label;
        EXPECT_EQ(DoorInfo.BaudRate, 38400) << label;
        EXPECT_EQ(DoorInfo.FirstName, "MARY") << label;  // the real name, split as DOOR.SYS's
        EXPECT_EQ(DoorInfo.LastName, "ANNSMITH") << label;
        EXPECT_EQ(DoorInfo.AccessLevel, 30) << label;
        EXPECT_EQ(DoorInfo.TimeAllowed, 45) << label;
        EXPECT_EQ(DoorInfo.Node, 3) << label;
    }
}

TEST_F(Door32Sys, LowerCaseNameMaxTimeAndTheOpeningLine) {
    DoorInfo.MaxTime = 20;
    Write("door32.sys", Door32Lines("2", "-1", "1", "\n"));
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.FirstName, "MARY");
    EXPECT_EQ(DoorInfo.TimeAllowed, 20);
    EXPECT_EQ(ScreenText().find("Opening \"DOOR32.SYS\".\n"), 0u);
}

// Only a whole DOOR32.SYS is read: a file that lacks the emulation and node lines, or all but
// the comm type, stops the run with the reader's notice before any line is taken.
TEST_F(Door32Sys, MissingLines) {
    for (const std::string& text : {std::string("2\n-1\n38400\nBBS\n1\nKim Park\nkp\n10\n30\n"), std::string("2\n"),
                                    std::string()}) {
        platform::SetComLine(1, "");
        Write("DOOR32.SYS", text);
        EXPECT_EQ(Read(), 0) << text;
        EXPECT_NE(ScreenText().find("ERROR: Cannot load DOOR32.SYS"), std::string::npos) << text;
        EXPECT_EQ(platform::ComLineOption(1), "") << text;
        EXPECT_EQ(DoorInfo.FirstName, "") << text;
    }
}

TEST_F(Door32Sys, UnknownCommTypeEndsWithANoticeNamingTheFile) {
    Write("DOOR32.SYS", Door32Lines("7", "5", "1"));
    EXPECT_EQ(Read(), 0);
    EXPECT_NE(ScreenText().find("ERROR: Unknown comm type 7 in DOOR32.SYS (0 local, 1 serial, 2 telnet)\n"),
              std::string::npos)
        << ScreenText();
    EXPECT_EQ(platform::ComLineOption(1), "");
    EXPECT_EQ(PausedMs(), 2000);
}

TEST_F(Door32Sys, MissingFileEndsWithTheReadersNotice) {
    EXPECT_EQ(Read(), 0);
    EXPECT_NE(ScreenText().find("ERROR: Cannot load DOOR32.SYS\n"), std::string::npos) << ScreenText();
}

}  // namespace
