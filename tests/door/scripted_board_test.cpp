// A board changed by scripts while callers are on it: ten MORVEK --add commands and ten door
// calls started at the same time on one directory. Every added bulletin is in KIVOTA.DAT once,
// every caller has a record in KIVOTA.USR, and both files hold whole records only.
#include "bulletin_builder.h"

#include "common/records.h"
#include "support/morvek_command.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The names of a typed file's records, sorted.
template <size_t RecordSize, class Decode>
std::vector<std::string> SortedNames(const std::string& bytes, Decode decode) {
    // This check does not stop the test, so the loop below takes whole records only and never
    // copies past the end of a file with a cut last record.
    EXPECT_EQ(bytes.size() % RecordSize, 0u) << "a cut record";
    std::vector<std::string> names;
    for (size_t at = 0; at + RecordSize <= bytes.size(); at += RecordSize) {
        std::array<uint8_t, RecordSize> record;
        std::copy_n(bytes.begin() + long(at), RecordSize, record.begin());
        names.emplace_back(decode(record));
    }
    // Which program writes first differs from run to run, so only the sorted names can be
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

std::string DoorSys(const std::string& caller) {
    std::string lines;
    for (const std::string line :
         {"COM1:",        "0",        "8",   "1",   "38400",  "Y",   "Y", "Y",        "Y",
          caller.c_str(), "Borlange", "555", "555", "secret", "100", "3", "01/01/26", "3600",
          "60",           "GR"})
        lines += line + "\r\n";
    return lines;
}

// A door call whose caller keeps pressing Enter, one key every 20 ms on a pipe that stays open,
// until the door has ended; the door's exit code.
int WalkWithEnterTyped(const std::string& board, const std::string& drop) {
    int keys[2];
    if (pipe(keys) != 0) return 126;
    const pid_t door = StartChild([&] {
        close(keys[1]);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (chdir(board.c_str()) != 0 || dup2(keys[0], 0) < 0 || dup2(nowhere, 1) < 0 ||
            dup2(nowhere, 2) < 0)
            _exit(126);
        const std::string program = std::string(SUITE_BIN_DIR) + "/kivota";
        const std::string drop_argument = "/P" + drop + "/";
        execl(program.c_str(), "kivota", "--com1=stdio", drop_argument.c_str(), nullptr);
        _exit(127);
    });
    close(keys[0]);
    signal(SIGPIPE, SIG_IGN);
    int status = 0;
    while (waitpid(door, &status, WNOHANG) == 0) {
        if (write(keys[1], "\r", 1) < 0) break;
        poll(nullptr, 0, 20);
    }
    close(keys[1]);
    if (waitpid(door, &status, 0) < 0 && errno != ECHILD) return 125;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ScriptedBoard, TenAddsAndTenCallsAtOnceLoseNothing) {
    TemporaryDirectory board;
    WriteFileBytes("KIVOTA.CTL", "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n");
    WriteFileBytes("KIVOTA.DAT",
                   BulletinFileBytes({{.tag = 0, .title = "Standing"},
                                      {.tag = 100, .title = "Old", .active = 0},
                                      {.tag = 2, .title = "Notice", .lines = {"text"}}}));
    WriteFileBytes("keys.txt", std::string(50, '\r'));
    WriteFileBytes("text.txt", "Posted by a script.\n");

    std::vector<pid_t> runs;
    for (int i = 0; i < 10; ++i) {
        const std::string drop = board.PathOf("drop" + std::to_string(i));
        mkdir(drop.c_str(), 0755);
        WriteFileBytes(drop + "/DOOR.SYS",
                       DoorSys("CALLER NUMBER" + std::string(1, char('A' + i))));
        const ProgramFiles keys{.input = board.PathOf("keys.txt")};
        runs.push_back(
            StartSuiteProgram("kivota", board.Path(), {"--com1=stdio", "/P" + drop + "/"}, keys));
        runs.push_back(StartSuiteProgram(
            "morvek", board.Path(), {"--add", "text.txt", "--title", "Script " + std::to_string(i)},
            keys));
    }
    for (const pid_t run : runs)
        EXPECT_EQ(WaitForChild(run), 0);

    const std::vector<std::string> titles = SortedNames<BulletinRecordSize>(
        ReadFileBytes("KIVOTA.DAT"),
        [](const auto& record) { return std::string(DecodeBulletinRecord(record).Title.Text()); });
    EXPECT_EQ(titles, (std::vector<std::string>{"Notice", "Script 0", "Script 1", "Script 2",
                                                "Script 3", "Script 4", "Script 5", "Script 6",
                                                "Script 7", "Script 8", "Script 9", "Standing"}));
    const std::vector<std::string> callers = SortedNames<UserRecordSize>(
        ReadFileBytes("KIVOTA.USR"),
        [](const auto& record) { return std::string(DecodeUserRecord(record).Name.Text()); });
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back("CALLER NUMBER" + std::string(1, char('A' + i)));
    EXPECT_EQ(callers, expected);
}

// Callers walk the board while a script adds a bulletin, deletes it again and purges, round
// after round. Each walk reads whole records of one version of the file, and every bulletin
// the caller acknowledged is kept in the caller's record: all thirty that stay live throughout.
TEST(ScriptedBoard, WalksBesideAddsDeletesAndPurgesKeepEveryAcknowledgedTag) {
    TemporaryDirectory board;
    WriteFileBytes("KIVOTA.CTL", "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n");
    std::vector<std::string> titles;  // the fixtures' titles are views of these
    for (int tag = 0; tag < 30; ++tag)
        titles.push_back("Standing " + std::to_string(tag));
    std::vector<BulletinFixture> standing;
    for (int16_t tag = 0; tag < 30; ++tag)
        standing.push_back({.tag = tag, .title = titles[size_t(tag)], .lines = {"text"}});
    WriteFileBytes("KIVOTA.DAT", BulletinFileBytes(standing));

    const pid_t script = StartChild([&] {
        for (int round = 0; round < 15; ++round) {
            const CommandRun added =
                RunMorvek(board.Path(), {"--add", "-", "--title", "Passing"}, "news\n");
            const std::string position =
                added.output.substr(15, added.output.find(' ', 15) - 15);  // "added bulletin N"
            if (added.exit_code != 0 ||
                RunMorvek(board.Path(), {"--delete", position}).exit_code != 0 ||
                RunMorvek(board.Path(), {"--purge", "--yes"}).exit_code != 0)
                _exit(1);
        }
    });
    std::vector<pid_t> calls;
    for (int i = 0; i < 4; ++i) {
        const std::string drop = board.PathOf("drop" + std::to_string(i));
        mkdir(drop.c_str(), 0755);
        WriteFileBytes(drop + "/DOOR.SYS",
                       DoorSys("WALKER NUMBER" + std::string(1, char('A' + i))));
        calls.push_back(StartChild([&, drop] { _exit(WalkWithEnterTyped(board.Path(), drop)); }));
    }
    for (const pid_t call : calls)
        EXPECT_EQ(WaitForChild(call), 0);
    EXPECT_EQ(WaitForChild(script), 0);

    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT").size() % BulletinRecordSize, 0u);
    EXPECT_EQ(ReadFileBytes("KIVOTA.USR").size() % UserRecordSize, 0u);
    const std::vector<UserRecord> callers = ReadCallers(board.PathOf("KIVOTA.USR"));
    ASSERT_EQ(callers.size(), 4u);
    for (const UserRecord& caller : callers)
        for (int16_t tag = 0; tag < 30; ++tag)
            EXPECT_NE(std::find(caller.SeenTags.begin(), caller.SeenTags.end(), tag),
                      caller.SeenTags.end())
                << caller.Name.Text() << " lost tag " << tag;
}

}  // namespace
