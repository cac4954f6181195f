// build/bin/velarin under a pseudo-terminal: keys as a terminal sends them, the screen read
// back through libvterm, the configuration file's bytes on disk.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// One full run of the dialogue: the file name expected for the door, and the answers in the order
// the program asks for them.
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
    // Text is sent only once its prompt shows. ASSERT_TRUE leaves just this function, so after a
    // missing prompt the caller still goes on to its next step.
    ASSERT_TRUE(velarin.WaitForText(support::TrimRight(prompt))) << velarin.ScreenText();
    velarin.SendText(text);
    velarin.SendKey(VTERM_KEY_ENTER);
}

// A yes/no question acts on the single key, with no Enter after it. Without a key, Enter alone
// takes the default shown in the prompt's parentheses.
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
    EXPECT_TRUE(velarin.WaitForText("Do you have COLOR?")) << velarin.ScreenText();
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
        {{'1', "KIVOTA.CTL", "Korre", "Dalso", "The Fortress", '8', "1", std::nullopt,
          std::nullopt},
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

// A board's KIVOTA.CTL, as a sysop keeps it: settings the dialogue never asks about, comments,
// an old LF-only line end, and old answers that the new ones replace.
constexpr std::string_view BoardConfig =
    "; Kivota on the Fortress\r\n"
    "SYSOPFIRST Old\r\n"
    "SYSOPLAST Name\r\n"
    "LOGFILE /var/log/bbs/kivota-node1.log\r\n"
    "BBSNAME Old Board\n"
    "BBSTYPE DOORSYS\r\n"
    "IDLELIMIT 5\r\n"
    "FORCECOM 2\r\n"
    "COMPORT 1\r\n"
    "MONO\r\n"
    "STATFORE 3\r\n";

// Answers every question up to the one named, for Kivota.
void AnswerUpTo(support::PtyProgram& velarin, std::string_view question) {
    ASSERT_TRUE(velarin.WaitForText("Command Number :")) << velarin.ScreenText();
    if (question == "Command Number :") return;
    velarin.SendText("1");
    for (const std::string_view prompt :
         {"SysOps First Name :", "SysOps Last Name  :", "BBS Name          :"}) {
        ASSERT_TRUE(velarin.WaitForText(prompt)) << velarin.ScreenText();
        if (question == prompt) return;
        velarin.SendText("Mary");
        velarin.SendKey(VTERM_KEY_ENTER);
    }
    ASSERT_TRUE(velarin.WaitForText("BBS Type :")) << velarin.ScreenText();
    if (question == "BBS Type :") return;
    velarin.SendText("d");
    ASSERT_TRUE(velarin.WaitForText("Modem Commport :")) << velarin.ScreenText();
    if (question == "Modem Commport :") return;
    velarin.SendText("COM3");
    velarin.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(velarin.WaitForText("Internal (No):")) << velarin.ScreenText();
    if (question == "Internal (No):") return;
    velarin.SendText("y");
    ASSERT_TRUE(velarin.WaitForText("Do you have COLOR?")) << velarin.ScreenText();
}

TEST(VelarinProgram, EscOrCtrlCAtAnyQuestionLeavesTheOldFileAsItWas) {
    const struct {
        std::string_view question;
        std::string_view key;
        std::string_view notice;
    } cases[] = {
        {"Command Number :", "\x1B", "Left without writing anything."},
        {"SysOps First Name :", "\x03", "Left without writing: KIVOTA.CTL is as it was."},
        {"BBS Type :", "\x1B", "Left without writing: KIVOTA.CTL is as it was."},
        {"Modem Commport :", "\x03", "Left without writing: KIVOTA.CTL is as it was."},
        {"Do you have COLOR?", "\x1B", "Left without writing: KIVOTA.CTL is as it was."},
        {"Do you have COLOR?", "\x03", "Left without writing: KIVOTA.CTL is as it was."},
    };
    for (const auto& c : cases) {
        TemporaryDirectory directory;
        WriteFileBytes(directory.PathOf("KIVOTA.CTL"), BoardConfig);
        support::PtyProgram velarin("velarin", {.working_directory = directory.Path()});
        AnswerUpTo(velarin, c.question);
        velarin.SendBytes(c.key);
        EXPECT_EQ(velarin.WaitForExit(), 0) << c.question;
        EXPECT_NE(velarin.ScreenText().find(c.notice), std::string::npos) << c.question << "\n"
                                                                          << velarin.ScreenText();
        EXPECT_EQ(ReadFileBytes(directory.PathOf("KIVOTA.CTL")), BoardConfig) << c.question;
        EXPECT_EQ(FileNamesIn(directory.Path()), std::vector<std::string>{"KIVOTA.CTL"})
            << c.question;
    }
}

TEST(VelarinProgram, KilledMidwayLeavesTheOldFileWhole) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("KIVOTA.CTL"), BoardConfig);
    support::PtyProgram velarin("velarin", {.working_directory = directory.Path()});
    // The kill comes with answers already given but the last two questions still open. SIGKILL
    // cannot be caught, so the program gets no chance to tidy up; the old file must be whole
    // because nothing has touched it yet.
    AnswerUpTo(velarin, "Internal (No):");
    ASSERT_EQ(kill(velarin.Pid(), SIGKILL), 0);
    // A death by signal is reported as 128 plus the signal number, here 128 + 9 = 137.
    EXPECT_EQ(velarin.WaitForExit(), 128 + SIGKILL);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("KIVOTA.CTL")), BoardConfig);
}

TEST(VelarinProgram, KeepsEveryLineItDoesNotAskAbout) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("KIVOTA.CTL"), BoardConfig);
    support::PtyProgram velarin("velarin", {.working_directory = directory.Path()});
    AnswerUpTo(velarin, "Do you have COLOR?");
    velarin.SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(velarin.WaitForExit(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("KIVOTA.CTL")),
              "; Kivota on the Fortress\r\n"
              "SYSOPFIRST Mary\r\n"
              "SYSOPLAST Mary\r\n"
              "LOGFILE /var/log/bbs/kivota-node1.log\r\n"
              "BBSNAME Mary\r\n"
              "BBSTYPE DOOR32\r\n"
              "IDLELIMIT 5\r\n"
              "FORCECOM 2\r\n"
              "COMPORT 3\r\n"
              "INTERNAL\r\n"
              "MONO\r\n"  // Enter at the colour question keeps the file's answer
              "STATUS ON\r\n"
              "STATFORE 3\r\n"
              "STATBACK 7\r\n");
    EXPECT_EQ(FileNamesIn(directory.Path()), std::vector<std::string>{"KIVOTA.CTL"});
}

// Run again on a file that holds every answer: each old answer is shown as the default, and
// Enter at every question keeps them all (the names with their inner blanks).
TEST(VelarinProgram, EnterKeepsWhatTheFileHolds) {
    TemporaryDirectory directory;
    const std::string config =
        "SYSOPFIRST  Mary  Ann \r\nSYSOPLAST van der Berg\r\nBBSNAME The Fortress\r\n"
        "BBSTYPE pcb14\r\nCOMPORT 2\r\nINTERNAL\r\nMONO\r\nSTATUS ON\r\nSTATFORE 0\r\n"
        "STATBACK 7\r\n";
    WriteFileBytes(directory.PathOf("KIVOTA.CTL"), config);
    support::PtyProgram velarin("velarin", {.working_directory = directory.Path()});
    ASSERT_TRUE(velarin.WaitForText("Command Number :")) << velarin.ScreenText();
    velarin.SendText("1");
    for (const std::string_view shown :
         {"SysOps First Name : [Mary  Ann]", "SysOps Last Name  : [van der Berg]",
          "BBS Name          : [The Fortress]"}) {
        ASSERT_TRUE(velarin.WaitForText(shown)) << velarin.ScreenText();
        velarin.SendKey(VTERM_KEY_ENTER);
    }
    ASSERT_TRUE(velarin.WaitForText("BBS Type : [PCB14]")) << velarin.ScreenText();
    velarin.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(velarin.WaitForText("Modem Commport : [2]")) << velarin.ScreenText();
    velarin.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(velarin.WaitForText("Internal (Yes):")) << velarin.ScreenText();
    velarin.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(velarin.WaitForText("Do you have COLOR? (No):")) << velarin.ScreenText();
    velarin.SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(velarin.WaitForExit(), 0);
    EXPECT_EQ(
        ReadFileBytes(directory.PathOf("KIVOTA.CTL")),
        "SYSOPFIRST Mary  Ann\r\nSYSOPLAST van der Berg\r\nBBSNAME The Fortress\r\nBBSTYPE PCB14\r\n"
        "COMPORT 2\r\nINTERNAL\r\nMONO\r\nSTATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n");
}

// A typed answer still replaces the old one, and the yes/no questions take their keys.
TEST(VelarinProgram, TypedAnswersReplaceTheOldOnes) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("KIVOTA.CTL"),
                   "SYSOPFIRST Old\r\nBBSTYPE WWIV\r\nCOMPORT 1\r\nINTERNAL\r\n");
    support::PtyProgram velarin("velarin", {.working_directory = directory.Path()});
    ASSERT_TRUE(velarin.WaitForText("Command Number :")) << velarin.ScreenText();
    velarin.SendText("1");
    Answer(velarin, "SysOps First Name : [Old]", "New");
    Answer(velarin, "SysOps Last Name  :", "Last");
    Answer(velarin, "BBS Name          :", "Board");
    ASSERT_TRUE(velarin.WaitForText("BBS Type : [WWIV]")) << velarin.ScreenText();
    velarin.SendText("8");
    Answer(velarin, "Modem Commport : [1]", "COM4");
    ASSERT_TRUE(velarin.WaitForText("Internal (Yes):")) << velarin.ScreenText();
    velarin.SendText("n");
    ASSERT_TRUE(velarin.WaitForText("Do you have COLOR? (Yes):")) << velarin.ScreenText();
    velarin.SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(velarin.WaitForExit(), 0);
    EXPECT_EQ(
        ReadFileBytes(directory.PathOf("KIVOTA.CTL")),
        "SYSOPFIRST New\r\nSYSOPLAST Last\r\nBBSNAME Board\r\nBBSTYPE DOORSYS\r\nCOMPORT 4\r\n"
        "STATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n");
}

}  // namespace
