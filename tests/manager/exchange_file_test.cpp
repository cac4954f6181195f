// Reading Tessun's answer from TEMP.TXT into the bulletin's lines.
#include "manager_fixture.h"

#include "manager/data/exchange_file.h"
#include "manager/data/working_state.h"
#include "support/halt_throws.h"

#include <string>
#include <vector>

namespace {

using ExchangeFileTest = ManagerTest;

// The lines of CurrentBulletin up to and including the first "/s" or "/a".
std::vector<std::string> StoredLines() {
    std::vector<std::string> lines;
    for (const auto& line : Session().CurrentBulletin.Lines) {
        lines.emplace_back(line.Text());
        if (line.Text() == "/s" || line.Text() == "/a") break;
    }
    return lines;
}

TEST_F(ExchangeFileTest, LineRules) {
    const std::string eighty(80, 'e');
    const struct {
        std::string_view what;
        std::string temp_txt;
        bool blank_empty_lines;
        bool abandoned;
        std::vector<std::string> lines;
    } cases[] = {
        {"three lines", "one\r\ntwo\r\nthree", false, false, {"one", "two", "three", "/s"}},
        {"a final line end adds no line", "one\r\ntwo\r\n", false, false, {"one", "two", "/s"}},
        {"empty lines kept empty", "one\r\n\r\nthree", false, false, {"one", "", "three", "/s"}},
        {"empty lines made blank", "one\r\n\r\nthree", true, false, {"one", " ", "three", "/s"}},
        {"empty file", "", false, false, {"", "/s"}},
        {"empty file, blanks asked", "", true, false, {" ", "/s"}},
        {"80 characters keep 74",
         eighty + "\r\nnext",
         false,
         false,
         {eighty.substr(0, 74), "next", "/s"}},
        {"/A is text", "/A\r\nmore", false, false, {"/A", "more", "/s"}},
        {"/a with a blank is text", "/a \r\n", false, false, {"/a ", "/s"}},
        {"abort marker", "/a", false, true, {"/a"}},
        {"abort marker after text", "kept\r\n/a\r\nlater", false, true, {"kept", "/a"}},
    };
    for (const auto& c : cases) {
        Session().CurrentBulletin = BulletinRecord{};
        WriteFileBytes("temp.txt", c.temp_txt);
        EXPECT_EQ(ReadExchangeFile(c.blank_empty_lines), c.abandoned) << c.what;
        EXPECT_EQ(StoredLines(), c.lines) << c.what;
    }
}

TEST_F(ExchangeFileTest, AbandonedTextWritesNoEndLine) {
    Session().CurrentBulletin = Bulletin(1, 0, "Old", {"old one", "old two", "old three"});
    WriteFileBytes("temp.txt", "/a");
    EXPECT_TRUE(ReadExchangeFile(true));
    EXPECT_EQ(Session().CurrentBulletin.Lines[1].Text(), "old two");
}

TEST_F(ExchangeFileTest, MoreThan199LinesKeepTheFirst199AndTheEndLine) {
    std::string text;
    for (int line = 1; line <= 260; ++line)
        text += (line == 230 ? std::string("/a") : "line " + std::to_string(line)) + "\r\n";
    WriteFileBytes("temp.txt", text);
    Session().CurrentBulletin = BulletinRecord{};
    EXPECT_FALSE(ReadExchangeFile(false)) << "lines past the cap are dropped unread";
    EXPECT_EQ(Session().CurrentBulletin.Lines[0].Text(), "line 1");
    EXPECT_EQ(Session().CurrentBulletin.Lines[198].Text(), "line 199");
    EXPECT_EQ(Session().CurrentBulletin.Lines[199].Text(), "/s");
    EXPECT_EQ(BulletinTextLines(Session().CurrentBulletin), 199u);
}

TEST_F(ExchangeFileTest, ExactlyTwoHundredLines) {
    std::string text;
    for (int line = 1; line <= 200; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    WriteFileBytes("temp.txt", text);
    EXPECT_FALSE(ReadExchangeFile(true));
    EXPECT_EQ(Session().CurrentBulletin.Lines[198].Text(), "line 199");
    EXPECT_EQ(Session().CurrentBulletin.Lines[199].Text(), "/s");
}

TEST_F(ExchangeFileTest, MissingTempTxtIsTheStopOnIoErrorsNamingIt) {
    try {
        ReadExchangeFile(false);
        // Reached only if the call returns; the expected path is the exception, which carries the
        // exit code.
        FAIL() << "reading a missing TEMP.TXT went on";
    } catch (const ProgramHalted& halted) {
        EXPECT_EQ(halted.exit_code, 2);  // DOS: file not found
    }
}

TEST_F(ExchangeFileTest, RemoveExchangeFile) {
    WriteFileBytes("temp.txt", "x");
    RemoveExchangeFile();
    EXPECT_FALSE(PathExists("temp.txt"));
    // The second call must return normally, without a ProgramHalted escaping from it.
    RemoveExchangeFile();  // a missing file is no error
}

}  // namespace
