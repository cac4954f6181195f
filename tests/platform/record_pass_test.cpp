#include "platform/dos/record_pass.h"

#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::TypedFile;

namespace {

class RecordPassTest : public testing::Test {
protected:
    TemporaryDirectory m_directory;
};

// Records of record_size bytes, each filled with its position's low byte, and stray bytes after.
std::string Records(size_t record_size, int count, size_t stray_bytes = 0) {
    std::string bytes;
    for (int position = 0; position < count; ++position)
        bytes.append(record_size, char(position & 0xFF));
    return bytes + std::string(stray_bytes, 'x');
}

}  // namespace

// Files of several chunks (1000-byte records: 1048 to a chunk), of one record larger than a
// chunk, of none: every whole record once, in order, with its own bytes; a cut record is not one.
TEST_F(RecordPassTest, EveryWholeRecordInOrderAcrossChunks) {
    const struct {
        size_t record_size;
        int count;
        size_t stray_bytes;
    } cases[] = {
        {1000, 2500, 7}, {1000, 1048, 0}, {2 * 1024 * 1024 + 3, 2, 0}, {454, 0, 0}, {454, 0, 100}};
    for (const auto& c : cases) {
        WriteFileBytes("records.dat", Records(c.record_size, c.count, c.stray_bytes));
        TypedFile file("records.dat", c.record_size, TypedFile::Mode::Read);
        std::vector<int64_t> positions;
        bool bytes_right = true;
        platform::ForEachRecord(file, [&](int64_t position, std::span<const uint8_t> record) {
            positions.push_back(position);
            bytes_right = bytes_right && record.size() == c.record_size &&
                          std::all_of(record.begin(), record.end(),
                                      [&](uint8_t b) { return b == (position & 0xFF); });
        });
        ASSERT_EQ(positions.size(), size_t(c.count)) << c.record_size;
        for (int position = 0; position < c.count; ++position)
            EXPECT_EQ(positions[size_t(position)], position);
        EXPECT_TRUE(bytes_right) << c.record_size;
    }
}

// The first record wanted, found in a later chunk, and nothing read past it; none when no record is.
TEST_F(RecordPassTest, FindStopsAtTheFirstRecordWanted) {
    WriteFileBytes("records.dat", Records(1000, 2500));
    TypedFile file("records.dat", 1000, TypedFile::Mode::Read);
    int64_t looked_at = 0;
    const auto found =
        platform::FindRecord(file, [&](int64_t position, std::span<const uint8_t> record) {
            ++looked_at;
            return position >= 2300 && record[0] == (2300 & 0xFF);
        });
    EXPECT_EQ(found, 2300);
    EXPECT_EQ(looked_at, 2301);
    EXPECT_EQ(platform::FindRecord(file, [](int64_t, std::span<const uint8_t>) { return false; }),
              std::nullopt);
}
