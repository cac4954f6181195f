// Changes to every caller record: the file is read and written aside a chunk of records at a time,
// and the result is the same as one change of the whole file, across the chunks' edges too.
#include "common/every_caller.h"

#include "common/data_files.h"
#include "common/records.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// Records of every byte value, string tails included, so that a record kept as it is can be
// told from one decoded and encoded again.
std::string MixedRecords(int64_t count) {
    std::string bytes(size_t(count) * UserRecordSize, '\0');
    uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = char(state >> 16);
    }
    return bytes;
}

// 5000 callers span three 1 MiB chunks; the change ends inside the second and a partial record
// follows the last: each changed record is changed once and in order, the rest kept byte
// for byte.
TEST(EveryCallerTest, TheResultIsTheSameAcrossTheChunksOfTheFile) {
    TemporaryDirectory directory;
    constexpr int64_t Callers = 5000;
    constexpr int64_t Changed = 3001;
    const std::string tail = "PARTIAL";
    const std::string old_file = MixedRecords(Callers) + tail;
    WriteFileBytes(std::string(UserFileName), old_file);

    std::string expected = old_file;
    for (int64_t position = 0; position < Changed; ++position) {
        char* record = expected.data() + size_t(position) * UserRecordSize;
        UserRecord user = DecodeUserRecord(std::span<const uint8_t, UserRecordSize>(
            reinterpret_cast<const uint8_t*>(record), UserRecordSize));
        user.SeenTags[1] = int16_t(position);
        const auto bytes = EncodeUserRecord(user);
        std::copy(bytes.begin(), bytes.end(), record);
    }

    int16_t calls = 0;
    ChangeEveryCaller(Changed, [&](UserRecord& user) { user.SeenTags[1] = calls++; });

    EXPECT_EQ(calls, Changed);
    const std::string result = ReadFileBytes(std::string(UserFileName));
    ASSERT_EQ(result.size(), expected.size());
    for (int64_t position = 0; position <= Callers; ++position) {
        const size_t start = size_t(position) * UserRecordSize;
        ASSERT_EQ(result.substr(start, UserRecordSize), expected.substr(start, UserRecordSize))
            << "record " << position;
    }
}

}  // namespace
