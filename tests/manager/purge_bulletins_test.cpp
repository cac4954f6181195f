// The purge of deleted bulletins, checked byte for byte.
#include "manager_fixture.h"

#include "manager/screens/start_up.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/morvek_command.h"
#include "support/scripted_keys.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using PurgeTest = ManagerTest;

constexpr size_t Line200Offset = 266 + 75 * 199;
constexpr size_t EveryLogonOffset = 15266;

// A record's bytes with leftovers everywhere: every string holds a valid length byte followed
// by bytes that no reader looks at, which the purge must keep as they are.
std::string RecordBytes(uint8_t active, int16_t tag, uint8_t every_logon, uint8_t leftover_base) {
    std::string bytes(BulletinRecordSize, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(uint8_t(i * 7 + leftover_base));
    bytes[0] = char(active);
    bytes[1] = 12;
    bytes[2] = 0;  // PostedMonth
    bytes[3] = 25;
    bytes[4] = 0;  // PostedDay
    bytes[5] = 100;
    bytes[6] = 0;  // PostedYear
    bytes[7] = 1;  // EndDelay
    bytes[8] = char(tag & 0xFF);
    bytes[9] = char(tag >> 8);
    bytes[10] = 5;  // Title length
    for (size_t line = 0; line < 200; ++line)
        bytes[266 + 75 * line] = char((line + leftover_base) % 75);
    bytes[EveryLogonOffset] = char(every_logon);
    return bytes;
}

// What the purge keeps of a record: line 200 becomes "/S" (its bytes after that stay); every
// other byte, EveryLogon and EndDelay among them, is kept.
std::string Purged(std::string bytes) {
    bytes[Line200Offset] = 2;
    bytes[Line200Offset + 1] = '/';
    bytes[Line200Offset + 2] = 'S';
    return bytes;
}

TEST_F(PurgeTest, KeepsTheLiveRecordsInOrderByteForByte) {
    const std::string records[] = {RecordBytes(1, 0, 1, 1), RecordBytes(0, 100, 0, 2),
                                   RecordBytes(1, 2, 0, 3), RecordBytes(0, 100, 1, 4),
                                   RecordBytes(1, 4, 1, 5)};
    WriteFileBytes("KIVOTA.DAT", records[0] + records[1] + records[2] + records[3] + records[4]);
    PurgeBulletins(false);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"),
              Purged(records[0]) + Purged(records[2]) + Purged(records[4]));
    EXPECT_FALSE(PathExists("KIVOTA.DOT"));
    EXPECT_EQ(ScreenText(1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(platform::TextAttr(), 0x07);
}

// Active counts as a number, not as zero or non-zero: a record with 2 goes the same way as a
// deleted one.
TEST_F(PurgeTest, ActiveValuesOtherThanOneAreDropped) {
    WriteFileBytes("KIVOTA.DAT", RecordBytes(2, 0, 0, 1) + RecordBytes(1, 1, 0, 2));
    PurgeBulletins(false);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), Purged(RecordBytes(1, 1, 0, 2)));
}

// The 700 extra bytes begin with 1, the value of a live record, so they would be kept if a short
// read were taken for a whole record.
TEST_F(PurgeTest, TrailingPartialRecordIsLeftOut) {
    WriteFileBytes("KIVOTA.DAT", RecordBytes(1, 0, 0, 1) + std::string(700, '\x01'));
    PurgeBulletins(false);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), Purged(RecordBytes(1, 0, 0, 1)));
}

// With no survivors the file is still there, with zero bytes, and not removed.
TEST_F(PurgeTest, AllDeletedLeavesAnEmptyFile) {
    WriteFileBytes("KIVOTA.DAT", RecordBytes(0, 100, 0, 1) + RecordBytes(0, 100, 0, 2));
    PurgeBulletins(false);
    EXPECT_TRUE(PathExists("KIVOTA.DAT"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), "");
}

TEST_F(PurgeTest, BulletinOf199LinesEndsAtLine200WithCapitalS) {
    std::vector<std::string> lines;
    for (int line = 1; line <= 199; ++line)
        lines.push_back("text " + std::to_string(line));
    WriteBulletinFile({Bulletin(1, 0, "Long", lines)});
    PurgeBulletins(false);
    const auto kept = ReadBulletinFile();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Lines[198].Text(), "text 199");
    EXPECT_EQ(kept[0].Lines[199].Text(), "/S");
    EXPECT_EQ(BulletinTextLines(kept[0]), 199u);
}

// Called with true but with no keys queued: without a bulletin file the question is not even
// shown.
TEST_F(PurgeTest, MissingBulletinFileDoesNothing) {
    platform::ConsoleWrite("untouched");
    PurgeBulletins(true);
    EXPECT_FALSE(PathExists("KIVOTA.DAT"));
    EXPECT_FALSE(PathExists("KIVOTA.DOT"));
    EXPECT_EQ(ScreenText(1, 1, 9), "untouched");
}

TEST_F(PurgeTest, QuestionAnsweredNoChangesNothing) {
    const std::string file = RecordBytes(1, 0, 1, 1) + RecordBytes(0, 100, 0, 2);
    for (std::string_view answer : {"\r", "n", "N", "x\r"}) {
        platform::StartHeadlessConsole();
        WriteFileBytes("KIVOTA.DAT", file);
        QueueText(answer);
        PurgeBulletins(true);
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), file);
        EXPECT_FALSE(PathExists("KIVOTA.DOT"));
        ExpectCells(1, 1, "You Have Just Told Morvek To Purge Your Bulletin Records.  By Doing",
                    0x0C);
        ExpectCells(1, 2, "So, This Means You Won't Be Able To Re-Store Delleted Bulletins.", 0x0C);
        EXPECT_EQ(ScreenText(1, 4, 24), "Are Your Sure? [No]: No ");
    }
}

TEST_F(PurgeTest, QuestionAnsweredYesPurges) {
    WriteFileBytes("KIVOTA.DAT", RecordBytes(0, 100, 1, 1) + RecordBytes(1, 1, 1, 2));
    // One key is enough; no Enter follows.
    QueueText("y");
    PurgeBulletins(true);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), Purged(RecordBytes(1, 1, 1, 2)));
}

TEST_F(PurgeTest, WriteFailureKeepsTheBulletinFile) {
    // KIVOTA.DOT on a device that refuses every write (ENOSPC): the purge stops on the I/O
    // error and KIVOTA.DAT is untouched.
    const std::string file = RecordBytes(1, 0, 1, 1) + RecordBytes(0, 100, 0, 2);
    WriteFileBytes("KIVOTA.DAT", file);
    // Opening KIVOTA.DOT follows the link, so the open succeeds and the failure comes when data is
    // written.
    ASSERT_EQ(std::system("ln -s /dev/full KIVOTA.DOT"), 0);
    // A halt that would end the program arrives here as an exception, which lets the test go on to
    // compare the file.
    EXPECT_THROW(PurgeBulletins(false), ProgramHalted);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), file);
}

TEST_F(PurgeTest, AFailedPurgeRemovesItsWorkFile) {
    // A file size limit below two records: the second write to KIVOTA.DOT fails as on a full
    // disk, and the part written must not keep the space.
    const std::string file =
        RecordBytes(1, 0, 0, 1) + RecordBytes(1, 1, 0, 2) + RecordBytes(0, 100, 0, 3);
    WriteFileBytes("KIVOTA.DAT", file);
    const pid_t purge = StartChild([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{BulletinRecordSize + 100, BulletinRecordSize + 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        PurgeBulletins(false);
    });
    EXPECT_NE(WaitForChild(purge), 0);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), file);
    EXPECT_FALSE(PathExists("KIVOTA.DOT"));
}

TEST_F(PurgeTest, AFileWithoutRecordsIsPurgedWithoutAReadPastItsEnd) {
    WriteFileBytes("KIVOTA.DAT", "");
    PurgeBulletins(false);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), "");
    EXPECT_FALSE(PathExists("KIVOTA.DOT"));
}

TEST(PurgedCopy, ChangesOnlyLine200) {
    BulletinRecord record = Bulletin(1, 7, "Title", {"a", "b"});
    record.EveryLogon = 1;
    record.EndDelay = 1;
    record.Lines[199].SetText("leftover text");
    const BulletinRecord copy = PurgedCopy(record);
    EXPECT_EQ(copy.Lines[199].Text(), "/S");
    EXPECT_EQ(copy.EveryLogon, 1);
    EXPECT_EQ(copy.EndDelay, 1);
    EXPECT_EQ(copy.Tag, 7);
    EXPECT_EQ(copy.Lines[2].Text(), "/s");
}

// morvek /F from cron beside a script's --add: the purge's rename is held back by 50 ms (strace
// injects the delay), so that the add comes while the purged copy is written and not yet in
// place. The add waits for the purge and lands in the purged file: every added bulletin stays.
TEST_F(PurgeTest, AnAddWhileThePurgeRunsIsKept) {
    const std::string morvek = std::string(SUITE_BIN_DIR) + "/morvek";
    for (int race = 0; race < 100; ++race) {
        WriteBulletinFile({Bulletin(1, 0, "Kept"), Bulletin(0, 100, "Gone")});
        const pid_t purge = StartChild([&] {
            const int nothing = open("/dev/null", O_RDWR);
            dup2(nothing, 0);
            dup2(nothing, 1);
            dup2(nothing, 2);
            execl("/usr/bin/strace", "strace", "-f", "-qq", "-o", "/dev/null", "-e",
                  "inject=rename,renameat,renameat2:delay_enter=50000", morvek.c_str(), "/F",
                  nullptr);
            _exit(127);
        });
        // KIVOTA.DOT is there while the purge writes its copy and until the delayed rename.
        for (int wait = 0; wait < 500 && !PathExists("KIVOTA.DOT"); ++wait)
            poll(nullptr, 0, 2);
        const CommandRun added =
            RunMorvek(directory.Path(), {"--add", "-", "--title", "Added"}, "text\n");
        ASSERT_EQ(WaitForChild(purge), 0) << "race " << race;
        ASSERT_EQ(added.exit_code, 0) << added.error;
        const std::vector<BulletinRecord> bulletins = ReadBulletinFile();
        ASSERT_EQ(bulletins.size(), 2u) << "race " << race;
        EXPECT_EQ(bulletins[1].Title.Text(), "Added") << "race " << race;
    }
}

}  // namespace
