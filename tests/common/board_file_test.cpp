// The board's data files under their locks: held while another descriptor of the file closes,
// and never written once another program has replaced the file or changed the record.
#include "common/board_file.h"

#include "common/data_files.h"
#include "platform/dos/typed_file.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr size_t RecordSize = 4;

class BoardFileTest : public testing::Test {
protected:
    TemporaryDirectory m_directory;
};

std::array<uint8_t, RecordSize> Record(std::string_view text) {
    std::array<uint8_t, RecordSize> bytes{};
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

// FileExists opens and closes the file: a classic POSIX record lock of the same process would
// be gone after it, and another program would change the file in the middle of this change.
TEST_F(BoardFileTest, TheExclusiveLockOutlivesAnotherDescriptorOfTheFile) {
    WriteFileBytes("KIVOTA.DAT", "AAAABBBB");
    BoardFile file("KIVOTA.DAT", RecordSize);
    ASSERT_TRUE(file.OpenToChange(false));
    ASSERT_TRUE(FileExists("KIVOTA.DAT"));
    const pid_t other = StartChild([&] {
        file.Close();  // the child's inherited copy; the parent's still holds the lock
        BoardFile others("KIVOTA.DAT", RecordSize);
        others.OpenToChange(false);
        others.Records().Write(0, Record("CCCC"));
    });
    ASSERT_TRUE(WaitUntilBlockedOnLock(other));
    file.Records().Write(1, Record("DDDD"));
    file.Close();
    EXPECT_EQ(WaitForChild(other), 0);
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), "CCCCDDDD");
}

TEST_F(BoardFileTest, AfterAWaitAReplacedOrDeletedFileIsNotLockedForAChange) {
    const struct {
        std::string_view what;
        void (*meanwhile)();
    } cases[] = {
        {"replaced",
         [] {
             WriteFileBytes("new.dat", "XXXX");
             std::rename("new.dat", "KIVOTA.DAT");
         }},
        {"deleted", [] { std::remove("KIVOTA.DAT"); }},
    };
    for (const auto& c : cases) {
        WriteFileBytes("KIVOTA.DAT", "AAAABBBB");
        BoardFile file("KIVOTA.DAT", RecordSize);
        ASSERT_TRUE(file.OpenToChange(false));
        file.Unlock();
        c.meanwhile();
        EXPECT_FALSE(file.LockAgainToChange()) << c.what;
        EXPECT_FALSE(file.IsOpen()) << c.what;
    }
}

TEST_F(BoardFileTest, TheSameFileIsLockedAgainAndItsRecordsCompared) {
    WriteFileBytes("KIVOTA.DAT", "AAAABBBB");
    BoardFile file("KIVOTA.DAT", RecordSize);
    ASSERT_TRUE(file.OpenToChange(false));
    file.Unlock();
    platform::TypedFile other("KIVOTA.DAT", RecordSize, platform::TypedFile::Mode::ReadWrite);
    other.Write(1, Record("CCCC"));
    other.Close();
    ASSERT_TRUE(file.LockAgainToChange());
    EXPECT_TRUE(file.StillHolds(0, Record("AAAA")));
    EXPECT_FALSE(file.StillHolds(1, Record("BBBB")));
    EXPECT_FALSE(file.StillHolds(2, Record("AAAA"))) << "no record there";
}

TEST_F(BoardFileTest, AMissingFileIsOnlyCreatedWhenAsked) {
    BoardFile file("KIVOTA.DAT", RecordSize);
    EXPECT_FALSE(file.OpenToRead());
    EXPECT_FALSE(file.OpenToChange(false));
    EXPECT_FALSE(FileExists("KIVOTA.DAT"));
    EXPECT_TRUE(file.OpenToChange(true));
    EXPECT_TRUE(FileExists("KIVOTA.DAT"));
}

}  // namespace
