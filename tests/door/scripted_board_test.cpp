// A board changed by scripts while callers are on it: ten MORVEK --add commands and ten door
// calls started at the same time on one directory. Every added bulletin is in KIVOTA.DAT once,
// every caller has a record in KIVOTA.USR, and both files hold whole records only.
#include "bulletin_builder.h"

#include "common/records.h"
#include "support/morvek_command.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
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

// DOOR.SYS is read by line position: the caller's name must stay on the tenth line and the
// graphics mode on the twentieth.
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
    // The deleted bulletin in the middle gives the adds a dead record to deal with; its title is
    // expected to be gone at the end, while the two live ones stay.
    WriteFileBytes("KIVOTA.DAT", BulletinFileBytes({{.tag = 0, .title = "Standing"},
                                                    {.tag = 100, .title = "Old", .active = 0},
                                                    {.tag = 2, .title = "Notice", .lines = {"text"}}}));
    // Both programs get these Return presses as their input; for the door, whose COM1 is standard
    // input and output, they are the caller's keys.
    WriteFileBytes("keys.txt", std::string(50, '\r'));
    WriteFileBytes("text.txt", "Posted by a script.\n");

    // All twenty programs are started before any is waited for; waiting inside the loop would run
    // them one after another and test nothing shared.
    std::vector<pid_t> runs;
    for (int i = 0; i < 10; ++i) {
        // Each call has its own drop directory, so the ten DOOR.SYS files with different callers
        // do not overwrite each other. The board directory is the same for all.
        const std::string drop = board.PathOf("drop" + std::to_string(i));
        mkdir(drop.c_str(), 0755);
        WriteFileBytes(drop + "/DOOR.SYS", DoorSys("CALLER NUMBER" + std::string(1, char('A' + i))));
        const ProgramFiles keys{.input = board.PathOf("keys.txt")};
        runs.push_back(StartSuiteProgram("kivota", board.Path(), {"--com1=stdio", "/P" + drop + "/"}, keys));
        runs.push_back(
            StartSuiteProgram("morvek", board.Path(), {"--add", "text.txt", "--title", "Script " + std::to_string(i)}, keys));
    }
    // Both data files are read only after the last program has ended.
    for (const pid_t run : runs)
        EXPECT_EQ(WaitForChild(run), 0);

    const std::vector<std::string> titles = SortedNames<BulletinRecordSize>(
        ReadFileBytes("KIVOTA.DAT"), [](const auto& record) { return std::string(DecodeBulletinRecord(record).Title.Text()); });
    // The whole list is compared, so a lost title, a doubled one and a leftover one all fail.
    // Twelve remain: two standing and ten added.
    EXPECT_EQ(titles, (std::vector<std::string>{"Notice", "Script 0", "Script 1", "Script 2", "Script 3", "Script 4",
                                                "Script 5", "Script 6", "Script 7", "Script 8", "Script 9", "Standing"}));
    const std::vector<std::string> callers = SortedNames<UserRecordSize>(
        ReadFileBytes("KIVOTA.USR"), [](const auto& record) { return std::string(DecodeUserRecord(record).Name.Text()); });
    // The names end in A to J and are built in that order, so this list is already sorted.
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back("CALLER NUMBER" + std::string(1, char('A' + i)));
    EXPECT_EQ(callers, expected);
}

}  // namespace
