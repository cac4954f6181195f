#include "platform/dos/text_file.h"

#include "platform/dos/io_error.h"
#include "platform/start/exit_chain.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::ReplacementFile;
using platform::TextFileReader;
using platform::TextFileWriter;

// CR LF counts as one end, but LF CR counts as two. In the last case LF ends the first line, the
// lone CR the second and the CR LF pair the third, giving three empty lines and no fourth after
// the final end.
TEST(TextFileReader, EveryKindOfLineEndEndsALine) {
    TemporaryDirectory directory;
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
        {"one\r\n\r\n\n\rfive", {"one", "", "", "", "five"}},
        {"\n\r\r\n", {"", "", ""}},
    };
    for (const auto& c : cases) {
        WriteFileBytes("drop.txt", c.bytes);
        TextFileReader reader;
        reader.Open("DROP.TXT");
        std::vector<std::string> lines;
        while (!reader.AtEnd())
            lines.push_back(reader.ReadLine());
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
    }
}

// The first 255 characters are kept and the other 9,745 are dropped up to the CR LF, so the
// following ReadLine starts cleanly at "next".
TEST(TextFileReader, LongLineIsCutAndItsRestSkipped) {
    TemporaryDirectory directory;
    WriteFileBytes("long.txt", std::string(10'000, 'x') + "\r\nnext\r\n");
    TextFileReader reader;
    reader.Open("long.txt");
    EXPECT_EQ(reader.ReadLine(), std::string(255, 'x'));
    EXPECT_EQ(reader.ReadLine(), "next");
}

TEST(TextFileReader, PastTheEndGivesEmptyLines) {
    TemporaryDirectory directory;
    WriteFileBytes("two.txt", "one\r\ntwo");
    TextFileReader reader;
    reader.Open("two.txt");
    EXPECT_EQ(reader.ReadLine(), "one");
    // The unterminated "two" still counts as a line, so the end is reached only after it has been
    // read.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "");
}

TEST(TextFileReader, MissingFileIsNotOpenedOrStops) {
    TemporaryDirectory directory;
    std::filesystem::create_directory("KIVOTA.DAT");
    TextFileReader reader;
    EXPECT_FALSE(reader.TryOpen("MISSING.TXT"));
    EXPECT_FALSE(reader.TryOpen("KIVOTA.DAT")) << "a directory is not a file";
    testing::internal::CaptureStderr();
    // Stays -1 if Open returns normally, which keeps a missing stop apart from the expected code
    // 2, DOS's "file not found".
    int exit_code = -1;
    try {
        reader.Open("MISSING.TXT");
    } catch (const ProgramHalted& halted) {
        exit_code = halted.exit_code;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2);
}

TEST(TextFileWriter, LinesEndWithCrLfAndNothingIsAdded) {
    TemporaryDirectory directory;
    // At 28 bytes this is longer than the 13 written below, so a Create that did not truncate
    // would leave a tail behind.
    WriteFileBytes("out.txt", "old contents that are longer");
    TextFileWriter writer;
    writer.Create("OUT.TXT");
    writer.WriteLn("first");
    writer.Write("no end");
    writer.Close();
    EXPECT_EQ(ReadFileBytes("out.txt"), "first\r\nno end");
    // Append carries on right after "no end", so the empty WriteLn only finishes that line.
    writer.Append("Out.Txt");
    writer.WriteLn();
    writer.Close();
    EXPECT_EQ(ReadFileBytes("out.txt"), "first\r\nno end\r\n");
}

TEST(ReplacementFile, OldFileStaysUntilCommitAndNoTemporaryIsLeft) {
    TemporaryDirectory directory;
    WriteFileBytes("kivota.asc", "old news");
    {
        ReplacementFile replacement("KIVOTA.ASC");
        replacement.WriteLn("new news");
        EXPECT_EQ(ReadFileBytes("kivota.asc"), "old news");
        replacement.Commit();
    }
    EXPECT_EQ(ReadFileBytes("kivota.asc"), "new news\r\n");
    {
        ReplacementFile dropped("KIVOTA.ASC");
        dropped.Write("half a file");
    }
    EXPECT_EQ(ReadFileBytes("kivota.asc"), "new news\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

// A file made only when missing: one that another program made first is kept as it is.
TEST(ReplacementFile, CommitIfNewNeverReplacesAFile) {
    TemporaryDirectory directory;
    ReplacementFile made("KIVOTA.CLR");
    made.Write("mine");
    ReplacementFile later("KIVOTA.CLR");
    later.Write("the other program's");
    EXPECT_TRUE(made.CommitIfNew());
    EXPECT_FALSE(later.CommitIfNew());
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

// A stop ends the process without unwinding, so no destructor removes the temporary files: the
// stop itself removes those of the writes still in progress, and the old files stay.
TEST(ReplacementFile, AStopInTheMiddleOfTheWritesLeavesNoTemporaryFile) {
    TemporaryDirectory directory;
    WriteFileBytes("kivota.asc", "old news");
    const pid_t writer = StartChild([] {
        ThrowOnHalt(false);
        ReplacementFile asc("KIVOTA.ASC");
        ReplacementFile ans("KIVOTA.ANS");
        asc.Write("half of the new news");
        ans.Write("half of the new news");
        platform::StopOnIoError(platform::DosDiskWriteError, "cannot write", "KIVOTA.ASC");
    });
    EXPECT_EQ(WaitForChild(writer), platform::DosDiskWriteError);
    EXPECT_EQ(ReadFileBytes("kivota.asc"), "old news");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ReadWholeFile, GivesEveryByteOrFalse) {
    TemporaryDirectory directory;
    // The explicit length of 7 keeps the bytes after the embedded zero. 0x1A, the DOS end-of-file
    // mark, must not end the read early either.
    const std::string bytes("a\0b\r\n\x1a\xff", 7);
    WriteFileBytes("pcboard.sys", bytes);
    std::vector<uint8_t> read;
    ASSERT_TRUE(platform::ReadWholeFile("PCBOARD.SYS", read));
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
    EXPECT_FALSE(platform::ReadWholeFile("MISSING.SYS", read));
}
