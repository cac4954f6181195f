#include "platform/dos/dos_path.h"

#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

TEST(HostPath, EveryComponentIsFoundWithoutRegardToCase) {
    TemporaryDirectory directory;
    std::filesystem::create_directories("home/bbs");
    WriteFileBytes("home/bbs/door.sys", "drop");
    WriteFileBytes("temp.txt", "one file");
    const struct {
        std::string dos_name;
        std::string host_path;
    } cases[] = {
        {"TEMP.TXT", "temp.txt"},
        {"Temp.Txt", "temp.txt"},
        {"temp.txt", "temp.txt"},
        {"HOME\\BBS\\DOOR.SYS", "home/bbs/door.sys"},
        {"Home/Bbs\\Door.Sys", "home/bbs/door.sys"},
        {".\\HOME\\.\\BBS\\\\DOOR.SYS", "home/bbs/door.sys"},
        {UpperCase(directory.Path()) + "/HOME/BBS\\DOOR.SYS",
         directory.Path() + "/home/bbs/door.sys"},
        {"HOME\\BBS\\", "home/bbs/"},
        // Missing from the first missing component on: kept as spelled.
        {"HOME\\BBS\\NEW.TXT", "home/bbs/NEW.TXT"},
        {"HOME\\NODE2\\DOOR.SYS", "home/NODE2/DOOR.SYS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::HostPath(c.dos_name), c.host_path) << c.dos_name;
}

TEST(HostPath, ParentComponentsLeadToTheSameFile) {
    TemporaryDirectory directory;
    std::filesystem::create_directories("Bbs/Node1");
    WriteFileBytes("Bbs/Door.Sys", "the drop file");
    // Reads the file and does not compare the path, so HostPath is free to keep or resolve the
    // "..".
    EXPECT_EQ(ReadFileBytes(platform::HostPath("BBS\\NODE1\\..\\DOOR.SYS")), "the drop file");
}

TEST(HostPath, AnExactMatchWinsOverOthersOfAnotherCase) {
    TemporaryDirectory directory;
    // Needs a file system that tells case apart, or the second write would replace the first file.
    WriteFileBytes("temp.txt", "lower");
    WriteFileBytes("TEMP.TXT", "upper");
    EXPECT_EQ(platform::HostPath("temp.txt"), "temp.txt");
    EXPECT_EQ(platform::HostPath("TEMP.TXT"), "TEMP.TXT");
}

TEST(HostPath, DriveLetterIsItsDirectoryOrDropped) {
    TemporaryDirectory directory;
    std::filesystem::create_directories("drive_c/Bbs");
    WriteFileBytes("drive_c/Bbs/DOOR.SYS", "drop");
    platform::SetDriveDirectory('c', directory.PathOf("drive_c"));
    EXPECT_EQ(platform::HostPath("C:\\BBS\\door.sys"), directory.PathOf("drive_c/Bbs/DOOR.SYS"));
    // With no backslash after the colon, the name still starts at the drive's directory.
    EXPECT_EQ(platform::HostPath("c:bbs\\door.sys"), directory.PathOf("drive_c/Bbs/DOOR.SYS"));
    // An empty directory removes the mapping, under either case of the letter. D has none, so
    // below its letter is simply dropped.
    platform::SetDriveDirectory('C', "");
    EXPECT_EQ(platform::HostPath("D:" + UpperCase(directory.Path()) + "\\DRIVE_C"),
              directory.PathOf("drive_c"));
}
