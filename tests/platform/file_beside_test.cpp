// The start-up clean-up of temporary files: a killed writer's file goes, a running writer's
// stays, and a process number now used by another process does not keep a stale file forever.
#include "platform/dos/file_beside.h"

#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

using platform::CreateFileBeside;
using platform::RemoveStaleTemporaryFiles;

class FileBesideTest : public testing::Test {
protected:
    TemporaryDirectory m_directory;
};

// A child that makes a temporary file beside news.asc and then waits on a pipe until it is
// killed; its file's name, read from the pipe.
pid_t StartWriter(std::string& temporary_name) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t writer = StartChild([&] {
        std::string path;
        CreateFileBeside("news.asc", path);
        write(report[1], path.data(), path.size());
        close(report[1]);
        pause();
    });
    close(report[1]);
    temporary_name = ReadUntilEnd(report[0]);
    close(report[0]);
    return writer;
}

TEST_F(FileBesideTest, ARunningWritersFileIsKeptAKilledOnesRemoved) {
    std::string name;
    const pid_t writer = StartWriter(name);
    ASSERT_TRUE(PathExists(name));
    EXPECT_EQ(name, "news.asc." + std::to_string(writer) + "-0.tmp");
    RemoveStaleTemporaryFiles();
    EXPECT_TRUE(PathExists(name)) << "its writer still holds it";
    kill(writer, SIGKILL);
    WaitForChild(writer);
    RemoveStaleTemporaryFiles();
    EXPECT_FALSE(PathExists(name));
}

// Two killed writers' files whose process number is now a live process that writes neither:
// the one that last changed long ago is removed, a fresh one is kept (it may be a writer that
// has not taken its lock yet). Names that only look alike are never touched.
TEST_F(FileBesideTest, AReusedProcessNumberKeepsOnlyAFreshFile) {
    const pid_t live = StartChild([] { pause(); });
    const std::string old_file = "kivota.usr." + std::to_string(live) + "-0.tmp";
    const std::string fresh_file = "kivota.usr." + std::to_string(live) + "-1.tmp";
    WriteFileBytes(old_file, "partial");
    WriteFileBytes(fresh_file, "partial");
    const utimbuf long_ago{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
    ASSERT_EQ(utime(old_file.c_str(), &long_ago), 0);
    const std::string others[] = {"notes.tmp", "a.b-1.tmp", "x." + std::to_string(live) + "-.tmp",
                                  "x.12-3.txt"};
    for (const std::string& other : others)
        WriteFileBytes(other, "kept");
    RemoveStaleTemporaryFiles();
    EXPECT_FALSE(PathExists(old_file));
    EXPECT_TRUE(PathExists(fresh_file));
    for (const std::string& other : others)
        EXPECT_TRUE(PathExists(other)) << other;
    kill(live, SIGKILL);
    WaitForChild(live);
}

}  // namespace
