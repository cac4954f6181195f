// Extract: the file holds the text lines as stored, each ended by CR LF, and nothing else; an
// empty file name writes nothing anywhere.
#include "manager_fixture.h"

#include "manager/screens.h"

#include <filesystem>

namespace {

using ExtractBulletinTest = ManagerTest;

TEST_F(ExtractBulletinTest, TheFileHoldsTheLinesWithCrLfAndNothingElse) {
    BulletinRecord news = Bulletin(1, 0, "News", {"Hello", "", "  indented  ", "/s ", "x/Sx"});
    news.Lines[6].SetText("after the end mark");
    WriteBulletinFile({Bulletin(1, 0, "Other"), news});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "1\rNEWS.TXT\r"));
    EXPECT_EQ(ReadFileBytes("NEWS.TXT"), "Hello\r\n\r\n  indented  \r\n/s \r\nx/Sx\r\n");
}

TEST_F(ExtractBulletinTest, NoTextGivesAnEmptyFileAndNoEndMarkAll200Lines) {
    BulletinRecord empty = Bulletin(1, 0, "Empty", {});
    empty.Lines[0].SetText("/S");
    BulletinRecord full = Bulletin(1, 1, "Full", {});
    std::string expected;
    for (size_t line = 0; line < BulletinLineCount; ++line) {
        full.Lines[line].SetText("L" + std::to_string(line + 1));
        expected += "L" + std::to_string(line + 1) + "\r\n";
    }
    WriteBulletinFile({empty, full});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "0\rEMPTY.TXT\r"));
    platform::StartHeadlessConsole();
    EXPECT_TRUE(RunScreen(ExtractBulletin, "1\rFULL.TXT\r"));
    ASSERT_TRUE(PathExists("EMPTY.TXT"));
    EXPECT_EQ(ReadFileBytes("EMPTY.TXT"), "");
    EXPECT_EQ(ReadFileBytes("FULL.TXT"), expected);
}

TEST_F(ExtractBulletinTest, ADeletedBulletinWhoseNumberIsTypedIsExtracted) {
    WriteBulletinFile({Bulletin(1, 0, "Live"), Bulletin(0, EmptySlot, "Gone", {"still here"})});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "1\rgone.txt\r"));
    EXPECT_EQ(ReadFileBytes("gone.txt"), "still here\r\n");
}

TEST_F(ExtractBulletinTest, AnExistingFileIsOverwritten) {
    WriteFileBytes("OUT.TXT", "an older and much longer content\r\n");
    WriteBulletinFile({Bulletin(1, 0, "News", {"new"})});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "0\rOUT.TXT\r"));
    EXPECT_EQ(ReadFileBytes("OUT.TXT"), "new\r\n");
}

TEST_F(ExtractBulletinTest, AnEmptyFileNameWritesNothingAnywhere) {
    WriteBulletinFile({Bulletin(1, 0, "News", {"must not appear"})});
    for (std::string_view keys : {"0\r\r", "0\rABC\x1b", "0\r   \r"}) {
        platform::StartHeadlessConsole();
        testing::internal::CaptureStdout();
        const bool returned = RunScreen(ExtractBulletin, keys);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << keys;
        EXPECT_TRUE(returned) << keys;
        EXPECT_EQ(RowShowing("must not appear"), 0);
    }
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("."))
        ++files;
    EXPECT_EQ(files, 1u) << "only KIVOTA.DAT";
}

TEST_F(ExtractBulletinTest, Screen) {
    WriteBulletinFile({Bulletin(1, 0, "News")});
    EXPECT_FALSE(RunScreen(ExtractBulletin, "0\rAB"));
    ExpectCells(1, 1, std::string(28, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(33, 1, "Extract News Bulletin", 0x0E);
    const int prompt = RowShowing("[Filename]: ");
    ASSERT_NE(prompt, 0);
    // Two line ends after the number leave one empty row.
    EXPECT_EQ(RowShowing("Bulletin Number? [Quit]: 0"), prompt - 2);
    ExpectCells(1, prompt, "[", 0x08);
    ExpectCells(2, prompt, "Filename", 0x0E);
    ExpectCells(10, prompt, "]", 0x08);
    ExpectCells(11, prompt, ": ", 0x07);
    // The field: 12 columns, what was typed in white, the cursor after it.
    ExpectCells(13, prompt, "AB" + std::string(10, ' '), 0x0F);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 15);
}

TEST_F(ExtractBulletinTest, NothingChosenWritesNothing) {
    WriteBulletinFile({Bulletin(1, 0, "News")});
    for (std::string_view keys : {"\r", "q", "5\r"}) {
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(ExtractBulletin, keys)) << keys;
        EXPECT_EQ(RowShowing("Filename"), 0) << keys;
    }
}

TEST_F(ExtractBulletinTest, MissingKivotaDatShowsTheNotice) {
    EXPECT_TRUE(RunScreen(ExtractBulletin, "\r"));
    EXPECT_EQ(ScreenText(1, 1, 26), "File Not Found: KIVOTA.DAT");
}

}  // namespace
