#include "common/data_files.h"

#include "platform/exit_chain.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class DataFiles : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("COMSPEC");
        platform::ResetExitChain();
        platform::ThrowOnHalt(true);
    }
    TemporaryDirectory m_directory;
};

}  // namespace

TEST_F(DataFiles, FilesWithoutAWholeRecordAreDeletedAtStart) {
    const struct {
        std::string name;
        size_t size;
        bool kept;
    } cases[] = {
        {"kivota.dat", 15266, false}, {"kivota.dat", 15268, true}, {"KIVOTA.DAT", 0, false},
        {"kivota.usr", 100, false},   {"kivota.usr", 454, true},   {"Kivota.Usr", 0, false},
        {"kivota.clr", 0, false},     {"kivota.clr", 15, false},   {"kivota.clr", 16, true},
    };
    for (const auto& c : cases) {
        WriteFileBytes(c.name, std::string(c.size, '\x01'));
        CleanUpEmptyDataFiles();
        EXPECT_EQ(PathExists(c.name), c.kept) << c.name << " of " << c.size << " bytes";
        std::filesystem::remove(c.name);
    }
}

TEST_F(DataFiles, CleanUpLeavesMissingFilesMissing) {
    CleanUpEmptyDataFiles();
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(DataFiles, FileExistsWhenItCanBeOpenedForReading) {
    WriteFileBytes("kivqwk.cfg", "2\r\n");
    std::filesystem::create_directory("kivqwk.dat");
    EXPECT_TRUE(FileExists("KIVQWK.CFG"));
    EXPECT_FALSE(FileExists("KIVQWK.DAT"));
    EXPECT_FALSE(FileExists("KIVOTA.DAT"));
}

TEST_F(DataFiles, MissingColorFileIsCreatedWithTheDefaults) {
    const ColorRecord colors = LoadColorRecord(DoorDefaultColors);
    EXPECT_EQ(colors, DoorDefaultColors);
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), std::string("\x0A\0\x0F\0\x09\0\x01\0\x0F\0\x0E\0\0\0\x0D\0", 16));
}

TEST_F(DataFiles, ExistingColorFileIsReadAndLeftAlone) {
    const std::string disk("\x01\0\x02\0\x03\0\x04\0\x05\0\x06\0\x07\0\x8F\0trailing", 24);
    WriteFileBytes("kivota.clr", disk);
    EXPECT_EQ(LoadColorRecord(DoorDefaultColors), (ColorRecord{1, 2, 3, 4, 5, 6, 7, 143}));
    EXPECT_EQ(ReadFileBytes("kivota.clr"), disk);
}
