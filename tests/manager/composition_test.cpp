// Create, Import and Edit, run in-process against a stand-in for Tessun: a script named
// "tessun" in the current directory (where the program is looked for first) that notes its
// argument and the file it was given, then answers in temp.txt with answer.txt, or with the
// loaded file itself when there is no answer.txt (the sysop saved it unchanged).
#include "manager_fixture.h"

#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "support/halt_throws.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

#include <sys/stat.h>

namespace {

class CompositionTest : public ManagerTest {
protected:
    CompositionTest() {
        WriteFileBytes(
            "tessun",
            "#!/bin/sh\n"
            "printf '%s' \"$1\" > tessun_argument.txt\n"
            "cp \"$1\" tessun_loaded.txt 2>/dev/null\n"
            "if [ -e answer.txt ]; then cat answer.txt > temp.txt; else cat \"$1\" > temp.txt; fi\n");
        chmod("tessun", 0755);
    }

    // Tessun's saved text.
    static void TessunAnswers(std::string_view temp_txt) { WriteFileBytes("answer.txt", temp_txt); }
};

TEST_F(CompositionTest, FirstBulletinEverGoesToPositionZeroWithTagZero) {
    TessunAnswers("Hello\r\n\r\nWorld");
    // The first Enter ends the title; the other two take the defaults of the delay and once-only
    // questions.
    QueueText("First News\r\r\r");
    CreateBulletin();
    EXPECT_EQ(ReadFileBytes("tessun_argument.txt"), "Temp.Txt");
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    const BulletinRecord& news = bulletins[0];
    EXPECT_EQ(news.Active, 1);
    EXPECT_EQ(news.Tag, 0);
    EXPECT_EQ(news.Title.Text(), "First News");
    EXPECT_EQ(news.PostedMonth, 12);
    EXPECT_EQ(news.PostedDay, 22);
    // The year is stored as 126 where the screen shows 26; the month is stored as shown, not
    // counted from zero.
    EXPECT_EQ(news.PostedYear, 126);
    EXPECT_EQ(news.EndDelay, 0);
    // The field has the opposite sense to the question: Yes to "once" stores 0, and No stores 1.
    EXPECT_EQ(news.EveryLogon, 0) << "Enter at \"Display Once To Each Caller?\" is Yes";
    // A blank line from Create is stored as an empty string, while Import and Edit store a single
    // space for it.
    EXPECT_EQ(TextOf(news), (std::vector<std::string>{"Hello", "", "World"}));
    // The text ends with a "/s" line, so three lines of text put the mark at index 3.
    EXPECT_EQ(news.Lines[3].Text(), "/s");
    EXPECT_FALSE(PathExists("temp.txt"));
    EXPECT_FALSE(PathExists("TEMP.TXT"));
}

TEST_F(CompositionTest, CreateScreen) {
    TessunAnswers("x");
    // A y or n answers its question without Enter. Both answers differ from the defaults, so both
    // stored flags end up as 1.
    QueueText("News\ryn");
    CreateBulletin();
    ExpectCells(1, 1, std::string(27, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(32, 1, "Create News Bulletin", 0x0E);
    ExpectCells(1, 4, "Posting:", 0x07);
    ExpectCells(9, 4, " [", 0x08);
    ExpectCells(11, 4, "12-22-26", 0x0E);
    ExpectCells(19, 4, "] [", 0x08);
    ExpectCells(22, 4, "Title", 0x0E);
    ExpectCells(27, 4, "]", 0x08);
    ExpectCells(28, 4, ": ", 0x07);
    ExpectCells(30, 4, "News", 0x0F);
    // The width of 31 covers the 24 characters of the question and the 7 of " [No]: ", stopping
    // just before the answer.
    EXPECT_EQ(ScreenText(1, 5, 31), "End With 5 Second Delay? [No]: ");
    EXPECT_EQ(ScreenText(1, 6, 36), "Display Once To Each Caller? [Yes]: ");
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(bulletins[0].EndDelay, 1);
    EXPECT_EQ(bulletins[0].EveryLogon, 1);
}

TEST_F(CompositionTest, CreateFillsTheFirstDeletedPosition) {
    WriteBulletinFile(
        {Bulletin(1, 0, "A"), Bulletin(1, 1, "B"), Bulletin(0, 100, "C"), Bulletin(1, 3, "D")});
    const std::string before = ReadFileBytes("KIVOTA.DAT");
    TessunAnswers("new text");
    QueueText("Fresh\r\r\r");
    CreateBulletin();
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 4u);
    EXPECT_EQ(bulletins[2].Title.Text(), "Fresh");
    EXPECT_EQ(bulletins[2].Tag, 2);
    EXPECT_EQ(bulletins[2].Active, 1);
    const std::string after = ReadFileBytes("KIVOTA.DAT");
    EXPECT_EQ(after.substr(0, 2 * BulletinRecordSize), before.substr(0, 2 * BulletinRecordSize));
    EXPECT_EQ(after.substr(3 * BulletinRecordSize), before.substr(3 * BulletinRecordSize));
}

TEST_F(CompositionTest, CreateAppendsOverATrailingPartialRecord) {
    WriteBulletinFile({Bulletin(1, 0, "A")});
    WriteFileBytes("KIVOTA.DAT", ReadFileBytes("KIVOTA.DAT") + std::string(300, '\x07'));
    TessunAnswers("more");
    QueueText("Second\r\r\r");
    CreateBulletin();
    // Only whole records count, so the new one starts at offset 1 * BulletinRecordSize and covers
    // the 300 stray bytes. Appending at the very end of the file would leave later records out of
    // step.
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT").size(), 2 * BulletinRecordSize);
    const auto bulletins = ReadBulletinFile();
    EXPECT_EQ(bulletins[1].Title.Text(), "Second");
    EXPECT_EQ(bulletins[1].Tag, 1);
}

TEST_F(CompositionTest, EscapeAtTheTitleLeavesNoBulletinFile) {
    QueueText("Draft\x1b");
    CreateBulletin();
    // Nothing is created before there is a bulletin to save, so leaving at the title leaves no
    // empty file either.
    EXPECT_FALSE(FileExists("KIVOTA.DAT"));
    EXPECT_FALSE(PathExists("tessun_argument.txt")) << "the editor was not run";
}

TEST_F(CompositionTest, AbandonedEditorWritesNothing) {
    // A saved text of "/a" is how the editor reports that the sysop gave up.
    TessunAnswers("/a");
    QueueText("Draft\r\r\r");
    CreateBulletin();
    EXPECT_FALSE(FileExists("KIVOTA.DAT"));
    EXPECT_FALSE(FileExists("TEMP.TXT"));

    // The second round repeats this with a file already present; answer.txt is still there, so the
    // editor answers "/a" again.
    WriteBulletinFile({Bulletin(1, 0, "A")});
    const std::string before = ReadFileBytes("KIVOTA.DAT");
    QueueText("Draft\r\r\r");
    CreateBulletin();
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), before);
}

TEST_F(CompositionTest, ImportPassesTheFileThroughTheEditorWithBlankLines) {
    WriteFileBytes("news.txt", "Line one\r\n\r\nLine three\r\n");
    // Import asks for the file name first, then goes on with the title and the two questions.
    QueueText("news.txt\rImported\r\r\r");
    ImportAsciiFile();
    EXPECT_EQ(ReadFileBytes("tessun_argument.txt"), "news.txt");
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(bulletins[0].Title.Text(), "Imported");
    EXPECT_EQ(bulletins[0].Tag, 0);
    EXPECT_EQ(TextOf(bulletins[0]), (std::vector<std::string>{"Line one", " ", "Line three"}));
    EXPECT_FALSE(FileExists("TEMP.TXT"));
    // The imported file belongs to the sysop: the screen removes its own temporary file but must
    // leave this one as it was.
    EXPECT_EQ(ReadFileBytes("news.txt"), "Line one\r\n\r\nLine three\r\n");
    ExpectCells(29, 1, "\xC4\xCD\xCD ", 0x08);
    ExpectCells(33, 1, "Importing Ascii File", 0x0E);
    ExpectCells(1, 4, "[", 0x08);
    ExpectCells(2, 4, "Filename", 0x0E);
    ExpectCells(10, 4, "]", 0x08);
    ExpectCells(11, 4, ": ", 0x07);
    ExpectCells(13, 4, "news.txt", 0x0F);
}

// The name field takes a path longer than its columns, scrolling: the whole name is imported.
TEST_F(CompositionTest, ImportTakesALongPathWhole) {
    ASSERT_EQ(mkdir("incoming", 0755), 0);
    // The path is 9 + 80 + 4 = 93 characters long.
    const std::string path = "incoming/" + std::string(80, 'n') + ".txt";
    WriteFileBytes(path, "From afar\r\n");
    QueueText(path + "\rFar\r\r\r");
    ImportAsciiFile();
    EXPECT_EQ(ReadFileBytes("tessun_argument.txt"), path);
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(TextOf(bulletins[0]), (std::vector<std::string>{"From afar"}));
}

TEST_F(CompositionTest, ImportTakesTheSlotRule) {
    WriteBulletinFile({Bulletin(1, 2, "A"), Bulletin(1, 3, "B")});
    WriteFileBytes("news.txt", "text");
    QueueText("news.txt\rThird\r\r\r");
    ImportAsciiFile();
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 3u);
    EXPECT_EQ(bulletins[2].Tag, 4)
        << "position 2 plus the one record tagged 2 is 3, which B carries";
}

TEST_F(CompositionTest, ImportOfAMissingFileOrADirectoryShowsTheNotice) {
    ASSERT_EQ(mkdir("folder", 0755), 0);
    for (std::string_view name : {"nothere.txt", "folder"}) {
        // Each pass needs a clean screen and a fresh tone count, or the second would see what the
        // first left.
        platform::StartHeadlessConsole();
        RecordSpeaker();
        QueueText(std::string(name) + "\r");
        // Although the notice asks for Enter, any key ends it; the x must be used up, as the
        // KeyPressed check below shows.
        QueueText("x");
        ImportAsciiFile();
        ExpectCells(1, 1, "File Not Found: ", 0x07);
        ExpectCells(17, 1, name, 0x8C);
        ExpectCells(1, 2, "[", 0x09);
        ExpectCells(3, 2, " Hit Enter ", 0x0E);
        // This notice sounds three tones, the last at 750 Hz; the one for a missing KIVOTA.DAT
        // sounds two, ending at 500 Hz.
        EXPECT_EQ(ToneCount(), 3);
        EXPECT_EQ(LastTone().frequency_hz, 750);
        EXPECT_EQ(LastTone().duration_ms, 450);
        EXPECT_FALSE(platform::KeyPressed());
        EXPECT_FALSE(FileExists("KIVOTA.DAT"));
        EXPECT_FALSE(PathExists("tessun_argument.txt"));
    }
}

TEST_F(CompositionTest, ImportOfABinaryFileStoresItsBytesCutToTheRecord) {
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary += char(uint8_t(i * 37 + 11));
    WriteFileBytes("blob.bin", binary);
    QueueText("blob.bin\rBinary\r\r\rx");  // the last key ends the notice of what was cut
    ImportAsciiFile();
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    const size_t lines = BulletinTextLines(bulletins[0]);
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 199u);
    for (size_t line = 0; line < lines; ++line)
        EXPECT_LE(bulletins[0].Lines[line].Text().size(), 74u);
}

// What does not fit a bulletin (lines past the 199th, characters past a line's 74th) is cut as
// the bulletin is written, and the sysop is told how much.
TEST_F(CompositionTest, ImportSaysHowManyLinesAndCharactersWereCut) {
    std::string text = std::string(80, 'w') + "\r\n";  // 6 characters cut
    for (int i = 1; i < 202; ++i)
        text += "line\r\n";  // the last three lines dropped: 12 characters
    WriteFileBytes("long.txt", text);
    QueueText("long.txt\rLong\r\r\rx");
    ImportAsciiFile();
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(BulletinTextLines(bulletins[0]), 199u);
    EXPECT_EQ(bulletins[0].Lines[0].Text(), std::string(74, 'w'));
    ExpectCells(1, 1, "Text Cut: ", 0x0C);
    ExpectCells(11, 1, "3 lines and 18 characters of long.txt were left out", 0x07);
    ExpectCells(1, 2, "(a bulletin holds 199 lines of 74 characters)", 0x07);
    ExpectCells(3, 4, " Hit Enter ", 0x0E);
    EXPECT_FALSE(platform::KeyPressed());
}

TEST_F(CompositionTest, EmptyFileNameEndsTheImport) {
    QueueText("\r");
    ImportAsciiFile();
    EXPECT_FALSE(FileExists("KIVOTA.DAT"));
}

TEST_F(CompositionTest, EditReworksTheBulletinInPlaceAndResetsTheSeenMarks) {
    BulletinRecord edited = Bulletin(1, 5, "Old Title", {"first", "", "third"});
    edited.EndDelay = 1;
    edited.PostedYear = 93;
    WriteBulletinFile({Bulletin(1, 0, "A"), edited, Bulletin(1, 2, "C")});
    UserRecord reader = NewUserRecord("JOHN DOE");
    reader.SeenTags[0] = 0;
    reader.SeenTags[3] = 5;
    reader.SeenTags[98] = 5;
    UserRecord other = NewUserRecord("JANE ROE");
    other.SeenTags[0] = 2;
    WriteUserFile({reader, other});
    TessunAnswers("first\r\n\r\nthird, edited");

    QueueText("1\r");  // the bulletin at position 1
    QueueText("\b\b\b\b\bNew Title\r");
    QueueText("nny");  // no delay, every logon, everyone re-views
    EditBulletin();

    EXPECT_EQ(ReadFileBytes("tessun_loaded.txt"), "first\r\n\r\nthird\r\n");
    EXPECT_EQ(ReadFileBytes("tessun_argument.txt"), "AAA.TXT");
    EXPECT_FALSE(PathExists("AAA.TXT"));
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 3u);
    EXPECT_EQ(bulletins[1].Title.Text(), "Old New Title");
    EXPECT_EQ(bulletins[1].Tag, 5);
    EXPECT_EQ(bulletins[1].EndDelay, 0);
    EXPECT_EQ(bulletins[1].EveryLogon, 1);
    EXPECT_EQ(bulletins[1].PostedYear, 126);
    EXPECT_EQ(bulletins[1].PostedMonth, 12);
    EXPECT_EQ(TextOf(bulletins[1]), (std::vector<std::string>{"first", " ", "third, edited"}));
    EXPECT_EQ(bulletins[0].Title.Text(), "A");
    EXPECT_EQ(bulletins[2].Title.Text(), "C");

    const auto users = ReadUserFile();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].SeenTags[0], 0);
    EXPECT_EQ(users[0].SeenTags[3], EmptySlot);
    EXPECT_EQ(users[0].SeenTags[98], EmptySlot);
    EXPECT_EQ(users[1].SeenTags[0], 2);
    EXPECT_EQ(users[0].Name.Text(), "JOHN DOE");
    EXPECT_FALSE(FileExists("TEMP.TXT"));
    EXPECT_EQ(ScreenText(1, 6, 36), "Resetting User Tags;  Please Wait...");
    EXPECT_EQ(AttributeAt(1, 6), 0x8F);
}

TEST_F(CompositionTest, EditScreenRows) {
    WriteBulletinFile({Bulletin(1, 0, "Only")});
    TessunAnswers("/a");
    // The five Enters are the choice of bulletin 0, the unchanged title and the three questions.
    // The "/a" answer then ends the edit without saving.
    QueueText("0\r\r\r\r\r");
    EditBulletin();
    EXPECT_EQ(ScreenText(1, 1, 33), "Posting: [12-22-26] [Title]: Only");
    EXPECT_EQ(ScreenText(1, 2, 33), "End With 5 Second Delay? [No]: No");
    EXPECT_EQ(ScreenText(1, 3, 44), "Display Only Once To Each Caller? [Yes]: Yes");
    EXPECT_EQ(ScreenText(1, 4, 51), "Make Everyone Re-View This Edited Version? [No]: No");
}

// Edit's questions offer the bulletin's own settings: Enter at each keeps an every-logon
// bulletin with the countdown as it was, and the brackets show what Enter keeps.
TEST_F(CompositionTest, EditDefaultsToTheBulletinsOwnSettings) {
    BulletinRecord welcome = Bulletin(1, 0, "Welcome");
    welcome.EveryLogon = 1;
    welcome.EndDelay = 1;
    WriteBulletinFile({welcome});
    TessunAnswers("Welcome, callers");
    QueueText("0\r\r\r\r\r");
    EditBulletin();
    EXPECT_EQ(ScreenText(1, 2, 35), "End With 5 Second Delay? [Yes]: Yes");
    EXPECT_EQ(ScreenText(1, 3, 42), "Display Only Once To Each Caller? [No]: No");
    const auto bulletins = ReadBulletinFile();
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(bulletins[0].EveryLogon, 1);
    EXPECT_EQ(bulletins[0].EndDelay, 1);
}

// The callers' slots are emptied before the editor's answer is known, and giving up does not put
// them back.
TEST_F(CompositionTest, EditAbandonedKeepsTheBulletinButTheResetStays) {
    WriteBulletinFile({Bulletin(1, 4, "Keep")});
    const std::string before = ReadFileBytes("KIVOTA.DAT");
    UserRecord reader = NewUserRecord("JOHN DOE");
    reader.SeenTags[0] = 4;
    WriteUserFile({reader});
    TessunAnswers("/a");
    // After the choice, the title and two questions by Enter, the y asks for everyone to view the
    // bulletin again.
    QueueText("0\r\r\r\ry");
    EditBulletin();
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), before);
    EXPECT_EQ(ReadUserFile()[0].SeenTags[0], EmptySlot);
    EXPECT_EQ(ReadFileBytes("tessun_argument.txt"), "AAA.TXT");
    EXPECT_FALSE(PathExists("AAA.TXT"));
}

TEST_F(CompositionTest, EditWithoutAChoiceChangesNothing) {
    WriteBulletinFile({Bulletin(1, 0, "A"), Bulletin(0, 100, "Gone")});
    const std::string before = ReadFileBytes("KIVOTA.DAT");
    // These are no number, Q without Enter, the deleted position 1 and position 7 past the end.
    // None of them may reach the editor.
    for (std::string_view typed : {"\r", "Q", "1\r", "7\r"}) {
        platform::StartHeadlessConsole();
        QueueText(typed);
        EditBulletin();
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), before) << typed;
        EXPECT_FALSE(PathExists("tessun_argument.txt")) << typed;
        EXPECT_FALSE(platform::KeyPressed()) << typed;
        ExpectCells(30, 1, "\xC4\xCD\xCD ", 0x08);
        ExpectCells(34, 1, "Edit News Bulletin", 0x0E);
        EXPECT_EQ(ScreenText(13, 6, 1), "0") << "the picker lists below the heading";
    }
}

TEST_F(CompositionTest, EditWithoutBulletinFileShowsTheNotice) {
    // The Enter ends the notice; no bulletin list is offered.
    QueueText("\r");
    EditBulletin();
    ExpectCells(1, 1, "File Not Found: ", 0x07);
    ExpectCells(17, 1, "KIVOTA.DAT", 0x8C);
    EXPECT_EQ(ToneCount(), 2);
    EXPECT_EQ(LastTone().frequency_hz, 500);
    EXPECT_FALSE(FileExists("KIVOTA.DAT"));
}

TEST_F(CompositionTest, TessunMissingIsTheStopOnIoErrorsNamingTempTxt) {
    // With the script gone, nothing copies answer.txt into temp.txt, so the screen finds no saved
    // text to read.
    std::remove("tessun");
    TessunAnswers("unused");
    QueueText("News\r\r\r");
    // The halt arrives here as an exception instead of ending the test program, so the exit code
    // can be checked.
    try {
        CreateBulletin();
        FAIL() << "the screen went on without Tessun's answer";
    } catch (const ProgramHalted& halted) {
        EXPECT_EQ(halted.exit_code, 2);
    }
}

}  // namespace
