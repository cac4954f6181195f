// Extract: the file holds the text lines as stored, each ended by CR LF, and nothing else; an
// empty file name writes nothing anywhere.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/recording_speaker.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using ExtractBulletinTest = ManagerTest;

TEST_F(ExtractBulletinTest, TheFileHoldsTheLinesWithCrLfAndNothingElse) {
    // "/s " with a blank and "x/Sx" are close to the end mark but are text, so both must appear in
    // the file.
    BulletinRecord news = Bulletin(1, 0, "News", {"Hello", "", "  indented  ", "/s ", "x/Sx"});
    // The five texts take indexes 0 to 4, so this one lies behind the end of the text and must
    // stay out of the file.
    news.Lines[6].SetText("after the end mark");
    WriteBulletinFile({Bulletin(1, 0, "Other"), news});
    // Numbers count positions from 0, so "1" picks the second bulletin; the rest of the script
    // answers the file name field.
    EXPECT_TRUE(RunScreen(ExtractBulletin, "1\rNEWS.TXT\r"));
    EXPECT_EQ(ReadFileBytes("NEWS.TXT"), "Hello\r\n\r\n  indented  \r\n/s \r\nx/Sx\r\n");
}

TEST_F(ExtractBulletinTest, NoTextGivesAnEmptyFileAndNoEndMarkAll200Lines) {
    BulletinRecord empty = Bulletin(1, 0, "Empty", {});
    // An upper-case "/S" ends the text here too, whereas the exchange file reader takes "/A" as
    // text.
    empty.Lines[0].SetText("/S");
    BulletinRecord full = Bulletin(1, 1, "Full", {});
    std::string expected;
    // Every line is filled and no end mark is left, so the extraction has to stop at the end of
    // the array by itself.
    for (size_t line = 0; line < BulletinLineCount; ++line) {
        full.Lines[line].SetText("L" + std::to_string(line + 1));
        expected += "L" + std::to_string(line + 1) + "\r\n";
    }
    WriteBulletinFile({empty, full});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "0\rEMPTY.TXT\r"));
    platform::StartHeadlessConsole();
    EXPECT_TRUE(RunScreen(ExtractBulletin, "1\rFULL.TXT\r"));
    // A bulletin without text still creates its file, with no bytes in it.
    ASSERT_TRUE(PathExists("EMPTY.TXT"));
    EXPECT_EQ(ReadFileBytes("EMPTY.TXT"), "");
    EXPECT_EQ(ReadFileBytes("FULL.TXT"), expected);
}

TEST_F(ExtractBulletinTest, ADeletedBulletinWhoseNumberIsTypedIsExtracted) {
    // The deleted record keeps its position in the file, so number 1 still reaches it and its
    // lines.
    WriteBulletinFile({Bulletin(1, 0, "Live"), Bulletin(0, EmptySlot, "Gone", {"still here"})});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "1\rgone.txt\r"));
    EXPECT_EQ(ReadFileBytes("gone.txt"), "still here\r\n");
}

TEST_F(ExtractBulletinTest, AnExistingFileIsOverwritten) {
    WriteFileBytes("OUT.TXT", "an older and much longer content\r\n");
    WriteBulletinFile({Bulletin(1, 0, "News", {"new"})});
    EXPECT_TRUE(RunScreen(ExtractBulletin, "0\rOUT.TXT\r"));
    // The old content has 34 bytes and the new one 5; without truncation the old tail would follow
    // "new".
    EXPECT_EQ(ReadFileBytes("OUT.TXT"), "new\r\n");
}

TEST_F(ExtractBulletinTest, AnEmptyFileNameWritesNothingAnywhere) {
    WriteBulletinFile({Bulletin(1, 0, "News", {"must not appear"})});
    // Three ways to an empty name: Enter at once, Esc, which discards "ABC", and blanks, which the
    // field trims away at its end.
    for (std::string_view keys : {"0\r\r", "0\rABC\x1b", "0\r   \r"}) {
        platform::StartHeadlessConsole();
        // Standard output is captured to prove that an empty name does not send the text there
        // either.
        testing::internal::CaptureStdout();
        // The result is kept and checked only after the capture has ended, since a failure message
        // printed during it would be swallowed.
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
    // The script ends inside the file name, so the screen does not return and the field can be
    // inspected while still open.
    EXPECT_FALSE(RunScreen(ExtractBulletin, "0\rAB"));
    // 28 blanks and 4 characters fill columns 1 to 32, which puts the title at column 33.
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
    // The field: to column 79, what was typed in white, the cursor after it.
    ExpectCells(13, prompt, "AB" + std::string(65, ' '), 0x0F);
    // The field starts at column 13 and is 2 + 65 = 67 cells wide, so it ends at 79 and leaves the
    // last column alone.
    EXPECT_EQ(ScreenText(80, prompt, 1), " ");
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 15);
}

TEST_F(ExtractBulletinTest, NothingChosenWritesNothing) {
    WriteBulletinFile({Bulletin(1, 0, "News")});
    // Enter takes the default Quit, "q" quits as well, and 5 is no bulletin when only number 0
    // exists. None of them may reach the file name prompt.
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

// A path of any length is written under its whole name: 40 characters, and 300 through
// directories whose names are each as long as the host allows a component to be (255).
TEST_F(ExtractBulletinTest, ALongPathIsWrittenUnderItsWholeName) {
    WriteBulletinFile({Bulletin(1, 0, "Rules", {"Be kind."})});
    ASSERT_EQ(mkdir("news", 0755), 0);
    ASSERT_EQ(mkdir("news/board", 0755), 0);
    const std::string deep(255, 'd');
    ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    const std::string forty = "news/board/rules-for-the-new-callers.txt";
    const std::string three_hundred = deep + "/" + std::string(44, 'f');
    ASSERT_EQ(forty.size(), 40u);
    ASSERT_EQ(three_hundred.size(), 300u);
    for (const std::string& path : {forty, three_hundred}) {
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(ExtractBulletin, "0\r" + path + "\r")) << path;
        EXPECT_EQ(ReadFileBytes(path), "Be kind.\r\n") << path;
        const std::string directory = std::filesystem::path(path).parent_path();
        EXPECT_EQ(FileNamesIn(directory),
                  std::vector<std::string>{std::filesystem::path(path).filename()})
            << path;
    }
}

// A name that cannot be created is refused with the host's reason; nothing is written under
// it or under any part of it, and the manager goes on.
TEST_F(ExtractBulletinTest, ANameThatCannotBeCreatedIsRefusedWithANotice) {
    WriteBulletinFile({Bulletin(1, 0, "Rules", {"Be kind."})});
    // The first name fails because one component is too long, the second because its directory
    // does not exist.
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {std::string(300, 'n'), "File name too long"},
        {"no-such-directory/rules.txt", "No such file or directory"},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        // The count runs on from case to case, so each case compares with its own starting value
        // and expects one more tone.
        const int tones_before = ToneCount();
        // The final "x" is the key that dismisses the notice; the check below shows that it was
        // consumed.
        EXPECT_TRUE(RunScreen(ExtractBulletin, "0\r" + c.name + "\rx")) << c.name;
        EXPECT_FALSE(platform::KeyPressed()) << "one key ends the notice";
        const int row = RowShowing("Cannot Create: ");
        ASSERT_NE(row, 0) << c.name;
        ExpectCells(1, row, "Cannot Create: ", 0x07);
        // Only the first 20 characters are compared, as a name of 300 cannot fit on the row.
        ExpectCells(16, row, c.name.substr(0, 20), 0x8C);
        EXPECT_NE(RowShowing(c.reason), 0) << c.name;
        EXPECT_NE(RowShowing(" Hit Enter "), 0) << c.name;
        EXPECT_EQ(ToneCount(), tones_before + 1);
        // The bulletin file must still be the only entry, so no file under a cut-off name was
        // created.
        EXPECT_EQ(FileNamesIn("."), std::vector<std::string>{"KIVOTA.DAT"}) << c.name;
    }
}

}  // namespace
