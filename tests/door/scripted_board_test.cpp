// A board changed by scripts while callers are on it: ten MORVEK --add commands and ten door
// calls started at the same time on one directory. Every added bulletin is in KIVOTA.DAT once,
// every caller has a record in KIVOTA.USR, and both files hold whole records only.
#include "bulletin_builder.h"

#include "common/records.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs a built program in the board directory with standard input from a file and the output
// thrown away; returns at once.
pid_t StartProgramIn(const std::string& board, const std::string& program, std::vector<std::string> arguments,
                     const std::string& input_path) {
    const std::string path = std::string(SUITE_BIN_DIR) + "/" + program;
    return StartChild([=]() mutable {
        const int input = open(input_path.c_str(), O_RDONLY);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (input < 0 || nowhere < 0 || chdir(board.c_str()) != 0)
            _exit(126);
        dup2(input, 0);
        dup2(nowhere, 1);
        dup2(nowhere, 2);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    });
}

std::string DoorSys(const std::string& caller) {
    std::string lines;
    for (const std::string line : {"COM1:", "0", "8", "1", "38400", "Y", "Y", "Y", "Y", caller.c_str(), "Borlange",
                                   "555", "555", "secret", "100", "3", "01/01/26", "3600", "60", "GR"})
        lines += line + "\r\n";
    return lines;
}

TEST(ScriptedBoard, TenAddsAndTenCallsAtOnceLoseNothing) {
    TemporaryDirectory board;
    WriteFileBytes("KIVOTA.CTL", "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n");
    WriteFileBytes("KIVOTA.DAT", BulletinFileBytes({{.tag = 0, .title = "Standing"},
                                                    {.tag = 100, .title = "Old", .active = 0},
                                                    {.tag = 2, .title = "Notice", .lines = {"text"}}}));
    WriteFileBytes("keys.txt", std::string(50, '\r'));
    WriteFileBytes("text.txt", "Posted by a script.\n");

    std::vector<pid_t> runs;
    for (int i = 0; i < 10; ++i) {
        const std::string drop = board.PathOf("drop" + std::to_string(i));
        mkdir(drop.c_str(), 0755);
        WriteFileBytes(drop + "/DOOR.SYS", DoorSys("CALLER NUMBER" + std::string(1, char('A' + i))));
        runs.push_back(StartProgramIn(board.Path(), "kivota", {"--com1=stdio", "/P" + drop + "/"}, board.PathOf("keys.txt")));
        runs.push_back(StartProgramIn(board.Path(), "morvek", {"--add", "text.txt", "--title", "Script " + std::to_string(i)},
                                      board.PathOf("keys.txt")));
    }
    for (const pid_t run : runs)
        EXPECT_EQ(WaitForChild(run), 0);

    const std::string bulletin_bytes = ReadFileBytes("KIVOTA.DAT");
    ASSERT_EQ(bulletin_bytes.size() % BulletinRecordSize, 0u);
    std::vector<std::string> titles;
    for (size_t at = 0; at < bulletin_bytes.size(); at += BulletinRecordSize) {
        std::array<uint8_t, BulletinRecordSize> record;
        std::copy_n(bulletin_bytes.begin() + long(at), BulletinRecordSize, record.begin());
        titles.emplace_back(DecodeBulletinRecord(record).Title.Text());
    }
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Notice", "Script 0", "Script 1", "Script 2", "Script 3", "Script 4",
                                                "Script 5", "Script 6", "Script 7", "Script 8", "Script 9", "Standing"}));

    const std::string caller_bytes = ReadFileBytes("KIVOTA.USR");
    ASSERT_EQ(caller_bytes.size() % UserRecordSize, 0u);
    std::vector<std::string> callers;
    for (size_t at = 0; at < caller_bytes.size(); at += UserRecordSize) {
        std::array<uint8_t, UserRecordSize> record;
        std::copy_n(caller_bytes.begin() + long(at), UserRecordSize, record.begin());
        callers.emplace_back(DecodeUserRecord(record).Name.Text());
    }
    std::sort(callers.begin(), callers.end());
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back("CALLER NUMBER" + std::string(1, char('A' + i)));
    EXPECT_EQ(callers, expected);
}

}  // namespace
