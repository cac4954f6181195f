// build/bin/velarin under a pseudo-terminal: keys as a terminal sends them, the screen read
// back through libvterm, the configuration file's bytes on disk.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Answers {
    char door;
    std::string file_name;
    std::string first, last, bbs_name;
    char bbs_type;
    std::string port;
    std::optional<char> internal, color;  // nothing: Enter
};

// The screen is read back without trailing blanks, so prompts are looked for without theirs.
void Answer(support::PtyProgram& velarin, std::string_view prompt, std::string_view text) {
    ASSERT_TRUE(velarin.WaitForText(support::TrimRight(prompt))) << velarin.ScreenText();
    velarin.SendText(text);
    velarin.SendKey(VTERM_KEY_ENTER);
}

void Press(support::PtyProgram& velarin, std::optional<char> key) {
    if (key)
        velarin.SendText(std::string(1, *key));
    else
        velarin.SendKey(VTERM_KEY_ENTER);
}

std::string RunVelarin(const Answers& answers, std::string& shown) {
    TemporaryDirectory directory;
    support::PtyProgram velarin("velarin", {.working_directory = directory.Path()});
    EXPECT_TRUE(velarin.WaitForText("Command Number :")) << velarin.ScreenText();
    velarin.SendText(std::string("x9") + answers.door);
    Answer(velarin, "SysOps First Name : ", answers.first);
    Answer(velarin, "SysOps Last Name  : ", answers.last);
    Answer(velarin, "BBS Name          : ", answers.bbs_name);
    EXPECT_TRUE(velarin.WaitForText("BBS Type :")) << velarin.ScreenText();
    EXPECT_EQ(velarin.TrimmedRow(0), "[1]  DOORINFOx.DEF - Rbbs-Pc version 16.1+");
    velarin.SendText(std::string("0") + answers.bbs_type);
    Answer(velarin, "Modem Commport : ", answers.port);
    EXPECT_TRUE(velarin.WaitForText("Internal (No):")) << velarin.ScreenText();
    Press(velarin, answers.internal);
    EXPECT_TRUE(velarin.WaitForText("Do you have COLOR? (Yes):")) << velarin.ScreenText();
    shown = velarin.TrimmedRow(4);
    Press(velarin, answers.color);
    EXPECT_EQ(velarin.WaitForExit(), 0);
    EXPECT_NE(velarin.Output().find("Writing " + answers.file_name + ": "), std::string::npos);
    EXPECT_NE(velarin.Output().find("Done."), std::string::npos);
    return ReadFileBytes(directory.PathOf(answers.file_name));
}

TEST(VelarinProgram, WritesEachDoorsFileWithBothAnswersOfEachQuestion) {
    const struct {
        Answers answers;
        std::string internal_shown;
        std::string expected;
    } cases[] = {
        {{'1', "KIVOTA.CTL", "Korre", "Dalso", "The Fortress", '8', "1", std::nullopt, std::nullopt},
         "Internal (No): No",
         "SYSOPFIRST Korre\r\nSYSOPLAST Dalso\r\nBBSNAME The Fortress\r\nBBSTYPE DOORSYS\r\nCOMPORT 1\r\n"
         "STATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n"},
        {{'2', "ZEMBRIK.CTL", "Mary", "Smith", "", '3', "9", 'Y', 'N'},
         "Internal (No): Yes",
         "SYSOPFIRST Mary\r\nSYSOPLAST Smith\r\nBBSNAME \r\nBBSTYPE PCB12\r\nCOMPORT 9\r\nINTERNAL\r\nMONO\r\n"
         "STATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n"},
        {{'3', "TOLVANE.CTL", " Ann ", "Lee", "Acme BBS", '7', "2", 'y', 'n'},
         "Internal (No): Yes",
         "SYSOPFIRST  Ann \r\nSYSOPLAST Lee\r\nBBSNAME Acme BBS\r\nBBSTYPE PCB14\r\nCOMPORT 2\r\nINTERNAL\r\n"
         "MONO\r\nSTATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n"},
        {{'1', "KIVOTA.CTL", "a", "b", "c", '4', "1", 'N', 'Y'},
         "Internal (No): No",
         "SYSOPFIRST a\r\nSYSOPLAST b\r\nBBSNAME c\r\nBBSTYPE WWIV\r\nCOMPORT 1\r\nSTATUS ON\r\nSTATFORE 0\r\n"
         "STATBACK 7\r\n"},
        {{'2', "ZEMBRIK.CTL", "a", "b", "c", '9', "1", 'n', 'y'},
         "Internal (No): No",
         "SYSOPFIRST a\r\nSYSOPLAST b\r\nBBSNAME c\r\nBBSTYPE SPITFIRE\r\nCOMPORT 1\r\nSTATUS ON\r\nSTATFORE 0\r\n"
         "STATBACK 7\r\n"},
    };
    for (const auto& c : cases) {
        std::string shown;
        EXPECT_EQ(RunVelarin(c.answers, shown), c.expected) << c.answers.file_name;
        EXPECT_EQ(shown, c.internal_shown);
    }
}

}  // namespace
