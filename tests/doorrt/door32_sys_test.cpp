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

    void Write(std::string_view name, std::string_view bytes) {
        WriteFileBytes(m_directory.PathOf(name), bytes);
    }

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
std::string Door32Lines(std::string_view comm_type, std::string_view handle,
                        std::string_view emulation, std::string_view line_end = "\r\n",
                        std::string_view software = "Mystic 1.12 A48",
                        std::string_view time_left = "45") {
    std::string text;
    for (std::string_view line :
         {comm_type, handle, std::string_view("38400"), software, std::string_view("17"),
          std::string_view("mary ann smith"), std::string_view("Sparrow"), std::string_view("30"),
          time_left, emulation, std::string_view("3")})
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
        {"2", "-1", "1", "\n", false, "stdio", 3},                     // ENiGMA's pseudo-terminal
        {"2", closed_handle, "2", "\r\n", false, "stdio", 3},
        {"2", own_handle, "2", "\r\n", false, "stdio", 3},
        {"2", "abc", "3", "\n", false, "stdio", 3},
        {"2", "", "1", "\n", false, "stdio", 3},
        {"2", " " + open_handle + " ", "1", "\n", false, "fd:" + open_handle + ",telnet", 3},
        {"0", "-1", "1", "\r\n", true, "", 3},  // local: COM1 is left alone
        {"0", open_handle, "0", "\n", false, "fd:" + open_handle + ",telnet", 1},  // WWIV's socket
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

// WWIV writes comm type 0 in every mode; in its "DOOR32 (Socket)" mode the handle is the
// caller's telnet socket, open in the door. Only an open socket the door was given makes comm
// type 0 a telnet call: any other handle keeps it a call at the console.
TEST_F(Door32Sys, CommTypeZeroIsATelnetCallOnlyOnAnOpenSocketTheDoorWasGiven) {
    SocketPair socket;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const int regular_file = open(m_directory.PathOf("KIVOTA.DAT").c_str(), O_RDWR | O_CREAT, 0644);
    const int directory = open(m_directory.Path().c_str(), O_RDONLY | O_DIRECTORY);
    platform::NoteInheritedDescriptors();
    SocketPair opened_later;
    const struct {
        std::string handle;
        bool local;
    } cases[] = {
        {std::to_string(socket.CallerEnd()), false},
        {std::to_string(ClosedDescriptor()), true},
        {std::to_string(pipe_ends[0]), true},
        {std::to_string(regular_file), true},
        {std::to_string(directory), true},
        {std::to_string(opened_later.CallerEnd()), true},
        {"-1", true},
        {"-4", true},
        {"99999999999", true},
        {"4294967300", true},  // 4 plus 2^32
        {"", true},
    };
    for (const auto& c : cases) {
        platform::SetComLine(1, "");
        Write("DOOR32.SYS", Door32Lines("0", c.handle, "1", "\n", "WWIV 5.9.0", "2880"));
        ASSERT_EQ(Read(), std::nullopt) << c.handle;
        EXPECT_EQ(DoorInfo.LocalMode, c.local) << c.handle;
        EXPECT_EQ(platform::ComLineOption(1), c.local ? "" : "fd:" + c.handle + ",telnet")
            << c.handle;
    }
    for (const int descriptor : {pipe_ends[0], pipe_ends[1], regular_file, directory})
        close(descriptor);
}

// WWIV writes the seconds left on line 9 where the format has minutes: 2880 is 48 minutes.
TEST_F(Door32Sys, Line9OfWwivHoldsSeconds) {
    const struct {
        std::string software;
        std::string time_left;
        int16_t minutes;
    } cases[] = {
        {"WWIV 5.9.0", "2880", 48},       {"wwiv", "2879", 47},
        {" WWIV 5.8", "59", 0},           {"WWIV", "-120", -2},
        {"Mystic 1.12 A48", "2880", 999}, {"Synchronet WWIV-like", "45", 45},
    };
    for (const auto& c : cases) {
        Write("DOOR32.SYS", Door32Lines("2", "-1", "1", "\n", c.software, c.time_left));
        ASSERT_EQ(Read(), std::nullopt) << c.software;
        EXPECT_EQ(DoorInfo.TimeAllowed, c.minutes) << c.software << " " << c.time_left;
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
    for (const std::string& text : {std::string("2\n-1\n38400\nBBS\n1\nKim Park\nkp\n10\n30\n"),
                                    std::string("2\n"), std::string()}) {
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
    EXPECT_NE(ScreenText().find(
                  "ERROR: Unknown comm type 7 in DOOR32.SYS (0 local, 1 serial, 2 telnet)\n"),
              std::string::npos)
        << ScreenText();
    EXPECT_EQ(platform::ComLineOption(1), "");
    EXPECT_EQ(PausedMs(), 2000);
}

TEST_F(Door32Sys, MissingFileEndsWithTheReadersNotice) {
    EXPECT_EQ(Read(), 0);
    EXPECT_NE(ScreenText().find("ERROR: Cannot load DOOR32.SYS\n"), std::string::npos)
        << ScreenText();
}

}  // namespace
