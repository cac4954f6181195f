#include "platform/dos/typed_file.h"

#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using platform::TypedFile;

namespace {

class TypedFileTest : public testing::Test {
protected:
    TemporaryDirectory m_directory;
};

// The exit code of the stop that the action ends in, or -1 when it does not stop.
template <typename Action>
int StopCode(Action action) {
    testing::internal::CaptureStderr();
    int exit_code = -1;
    try {
        action();
    } catch (const ProgramHalted& halted) {
        exit_code = halted.exit_code;
    }
    testing::internal::GetCapturedStderr();
    return exit_code;
}

}  // namespace

TEST_F(TypedFileTest, CountIsWholeRecordsAndRecordsAreAddressedByNumber) {
    WriteFileBytes("records.dat", "AAAABBBBCCCCDD");  // three records of 4, and two bytes more
    TypedFile file("RECORDS.DAT", 4, TypedFile::Mode::ReadWrite);
    EXPECT_EQ(file.Count(), 3);
    std::array<uint8_t, 4> record;
    file.Read(2, record);
    EXPECT_EQ(std::string(record.begin(), record.end()), "CCCC");
    file.Read(0, record);
    EXPECT_EQ(std::string(record.begin(), record.end()), "AAAA");
    const std::array<uint8_t, 4> written{'X', 'Y', 'Z', 'W'};
    file.Write(1, written);
    file.Close();
    EXPECT_EQ(ReadFileBytes("records.dat"), "AAAAXYZWCCCCDD");
}

// A read that asks for more than the file holds gets the whole records that are there and no
// stop: a file cut short by another program ends the reader's scan, not its run.
TEST_F(TypedFileTest, ReadAvailableReadsTheWholeRecordsThatAreThere) {
    WriteFileBytes("users.dat", "AAAABBBBCCCCDD");  // three records of 4 and a partial one
    TypedFile file("USERS.DAT", 4, TypedFile::Mode::Read);
    std::array<uint8_t, 16> block{};
    const struct {
        int64_t first;
        int64_t records;
        std::string_view bytes;
    } cases[] = {{0, 3, "AAAABBBBCCCC"}, {1, 2, "BBBBCCCC"}, {3, 0, ""}, {9, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(file.ReadAvailable(c.first, block), c.records) << c.first;
        EXPECT_EQ(std::string(block.begin(), block.begin() + long(c.bytes.size())), c.bytes)
            << c.first;
    }
}

TEST_F(TypedFileTest, FailuresStopWithTheirDosCodes) {
    WriteFileBytes("short.dat", std::string(6, 'x'));  // one record of 4 and a partial one
    std::array<uint8_t, 4> record;
    EXPECT_EQ(StopCode([&] { TypedFile file("MISSING.DAT", 4, TypedFile::Mode::Read); }), 2);
    EXPECT_EQ(StopCode([&] { TypedFile file("NODIR\\FILE.DAT", 4, TypedFile::Mode::Create); }), 3);
    EXPECT_EQ(StopCode([&] { TypedFile("SHORT.DAT", 4, TypedFile::Mode::Read).Read(1, record); }),
              100);
    EXPECT_EQ(StopCode([&] { TypedFile("SHORT.DAT", 4, TypedFile::Mode::Read).Read(0, record); }),
              -1);
    EXPECT_EQ(
        StopCode([&] { TypedFile("SHORT.DAT", 4, TypedFile::Mode::ReadWrite).Write(2, record); }),
        101);
    EXPECT_EQ(ReadFileBytes("short.dat"), std::string(6, 'x'));
}

TEST_F(TypedFileTest, CreateEmptiesAnExistingFile) {
    WriteFileBytes("old.dat", "leftovers");
    TypedFile file("OLD.DAT", 4, TypedFile::Mode::Create);
    EXPECT_EQ(file.Count(), 0);
    EXPECT_EQ(ReadFileBytes("old.dat"), "");
}

// Each process appends its own records, counting the file afresh under the lock each time; a
// pause between the count and the write lets the other process in if the lock does not hold.
TEST_F(TypedFileTest, TwoProcessesAppendingUnderTheLockKeepEveryRecord) {
    WriteFileBytes("kivota.usr", "");
    constexpr int PerProcess = 20;
    auto append = [](uint8_t process) {
        for (uint8_t i = 0; i < PerProcess; ++i) {
            TypedFile file("KIVOTA.USR", 2, TypedFile::Mode::ReadWrite);
            file.LockExclusive();
            const int64_t next = file.Count();
            platform::Delay(2);
            const std::array<uint8_t, 2> record{process, i};
            file.Write(next, record);
            file.Close();
        }
    };
    const pid_t first = StartChild([&] { append(1); });
    const pid_t second = StartChild([&] { append(2); });
    EXPECT_EQ(WaitForChild(first), 0);
    EXPECT_EQ(WaitForChild(second), 0);

    const std::string bytes = ReadFileBytes("kivota.usr");
    ASSERT_EQ(bytes.size(), size_t(2 * 2 * PerProcess));
    std::set<std::pair<int, int>> records;
    for (size_t i = 0; i < bytes.size(); i += 2)
        records.insert({bytes[i], bytes[i + 1]});
    EXPECT_EQ(records.size(), size_t(2 * PerProcess));
}
