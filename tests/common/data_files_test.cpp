#include "common/data_files.h"

#include "platform/dos/typed_file.h"
#include "platform/start/exit_chain.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

class DataFiles : public testing::Test {
protected:
    void SetUp() override { unsetenv("COMSPEC"); }
    TemporaryDirectory m_directory;
};

}  // namespace

// An empty file is deleted; one that holds bytes but no whole record is damaged and moved aside.
TEST_F(DataFiles, FilesWithoutAWholeRecordAreDeletedWhenEmptyElseMovedAside) {
    enum class Outcome { Kept, Deleted, MovedAside };
    const struct {
        std::string name;
        size_t size;
        Outcome outcome;
    } cases[] = {
        {"kivota.dat", 15266, Outcome::MovedAside}, {"kivota.dat", 15268, Outcome::Kept},
        {"KIVOTA.DAT", 0, Outcome::Deleted},        {"kivota.usr", 100, Outcome::MovedAside},
        {"kivota.usr", 454, Outcome::Kept},         {"Kivota.Usr", 0, Outcome::Deleted},
        {"kivota.clr", 0, Outcome::Deleted},        {"kivota.clr", 15, Outcome::MovedAside},
        {"kivota.clr", 16, Outcome::Kept},
    };
    for (const auto& c : cases) {
        const std::string bytes(c.size, '\x01');
        WriteFileBytes(c.name, bytes);
        testing::internal::CaptureStderr();
        CleanUpEmptyDataFiles();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(PathExists(c.name), c.outcome == Outcome::Kept)
            << c.name << " of " << c.size << " bytes";
        EXPECT_EQ(ReadFileBytes(c.name + ".damaged"), c.outcome == Outcome::MovedAside ? bytes : "")
            << c.name << " of " << c.size << " bytes";
        std::filesystem::remove(c.name);
        std::filesystem::remove(c.name + ".damaged");
    }
}

// Most of a bulletin is kept for the sysop, byte for byte; a second damaged file does not
// overwrite the first, and the notice names the file and where it went.
TEST_F(DataFiles, ADamagedBulletinFileIsMovedAsideWithANotice) {
    std::string first(10000, '\0');
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = char(i * 7);
    const std::string second(20, 'x');
    const std::string path = m_directory.PathOf("KIVOTA.DAT");
    for (const auto& [bytes, aside] :
         {std::pair{first, path + ".damaged"}, std::pair{second, path + ".damaged.1"}}) {
        WriteFileBytes("KIVOTA.DAT", bytes);
        testing::internal::CaptureStderr();
        CleanUpEmptyDataFiles();
        const std::string notice = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(PathExists("KIVOTA.DAT"));
        EXPECT_EQ(ReadFileBytes(aside), bytes);
        EXPECT_NE(notice.find(path + " holds"), std::string::npos) << notice;
        EXPECT_NE(notice.find("moved aside to " + aside + "\n"), std::string::npos) << notice;
    }
    EXPECT_EQ(ReadFileBytes(path + ".damaged"), first);
}

// A node that has just created KIVOTA.USR holds the lock until its first record is in; another
// node's clean-up waits for it instead of deleting the file in between.
TEST_F(DataFiles, TheCleanUpWaitsForTheNodeThatHoldsTheLock) {
    WriteFileBytes("KIVOTA.USR", "");
    platform::TypedFile creating("KIVOTA.USR", UserRecordSize,
                                 platform::TypedFile::Mode::ReadWrite);
    creating.LockExclusive();
    // The child lets go of its inherited copy of the locked descriptor: an open file
    // description lock is held until every descriptor of it is closed.
    const pid_t other_node = StartChild([&] {
        creating.Close();
        CleanUpEmptyDataFiles();
    });
    ASSERT_TRUE(WaitUntilBlockedOnLock(other_node));
    creating.Write(0, EncodeUserRecord(NewUserRecord("FIRST CALLER")));
    creating.Close();
    EXPECT_EQ(WaitForChild(other_node), 0);
    EXPECT_EQ(ReadFileBytes("KIVOTA.USR").size(), UserRecordSize);
}

// A killed purge leaves its work file; the clean-up holds KIVOTA.DAT under the lock that a
// running purge holds until its work file is in place, so a KIVOTA.DOT then is left over.
TEST_F(DataFiles, TheWorkFileOfAKilledPurgeIsRemoved) {
    WriteFileBytes("KIVOTA.DAT", std::string(BulletinRecordSize, '\1'));
    WriteFileBytes("KIVOTA.DOT", std::string(100, '\1'));
    CleanUpEmptyDataFiles();
    EXPECT_FALSE(std::filesystem::exists("KIVOTA.DOT"));
    EXPECT_TRUE(std::filesystem::exists("KIVOTA.DAT"));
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
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"),
              std::string("\x0A\0\x0F\0\x09\0\x01\0\x0F\0\x0E\0\0\0\x0D\0", 16));
}

TEST_F(DataFiles, ExistingColorFileIsReadAndLeftAlone) {
    const std::string disk("\x01\0\x02\0\x03\0\x04\0\x05\0\x06\0\x07\0\x8F\0trailing", 24);
    WriteFileBytes("kivota.clr", disk);
    EXPECT_EQ(LoadColorRecord(DoorDefaultColors), (ColorRecord{1, 2, 3, 4, 5, 6, 7, 143}));
    EXPECT_EQ(ReadFileBytes("kivota.clr"), disk);
}

// Nothing is ever written into KIVOTA.CLR under its own name: it comes into being whole, so a
// node that opens it meanwhile finds either no file or the whole record.
TEST_F(DataFiles, AMissingColorFileAppearsWhole) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, ".", IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
    LoadColorRecord(DoorDefaultColors);
    std::vector<std::pair<uint32_t, std::string>> events;
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = read(watch, buffer, sizeof buffer)) > 0)
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            events.emplace_back(event->mask, event->len ? event->name : "");
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    bool appeared = false;
    for (const auto& [mask, name] : events)
        if (name == "KIVOTA.CLR") {
            EXPECT_FALSE(mask & IN_MODIFY) << "written under its own name";
            appeared = appeared || (mask & (IN_CREATE | IN_MOVED_TO));
        }
    EXPECT_TRUE(appeared);
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR").size(), ColorRecordSize);
}
