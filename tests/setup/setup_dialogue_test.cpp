// The dialogue in-process on the headless console: typed answers in, file bytes and screen out.
#include "setup/setup_dialogue.h"

#include "platform/screen/console.h"
#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rows lose their trailing blanks but keep a line end, so a test can match text running over
// several rows. On a blank row the search gives npos, and adding 1 wraps to 0, so the whole row is
// erased.
std::string ScreenText() {
    std::string text;
    for (int row = 0; row < platform::Screen().Rows(); ++row) {
        std::string line(platform::Screen().RowText(row));
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

struct DialogueRun {
    std::string file;
    std::string screen;
};

// RunSetupDialogue takes no path, yet its file is looked for in the directory made here, so the
// directory has to exist first. The file is read before the directory object goes out of scope.
DialogueRun RunDialogue(std::string_view typed, std::string_view file_name) {
    TemporaryDirectory directory;
    platform::StartHeadlessConsole();
    QueueText(typed);
    RunSetupDialogue();
    return {ReadFileBytes(directory.PathOf(file_name)), ScreenText()};
}

TEST(SetupDialogue, WritesTheTenLineSchemeForEachDoor) {
    const struct {
        std::string typed;
        std::string file_name;
        std::string expected;
    } cases[] = {
        {"1Korre\rDalso\rThe Fortress\r81\r\r\r", "KIVOTA.CTL",
         "SYSOPFIRST Korre\r\nSYSOPLAST Dalso\r\nBBSNAME The Fortress\r\nBBSTYPE DOORSYS\r\n"
         "COMPORT 1\r\nSTATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n"},
        {"2Mary\rSmith\rAcme\r12\rYN", "ZEMBRIK.CTL",
         "SYSOPFIRST Mary\r\nSYSOPLAST Smith\r\nBBSNAME Acme\r\nBBSTYPE RBBS\r\nCOMPORT 2\r\n"
         "INTERNAL\r\nMONO\r\nSTATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n"},
        {"3  Ann  \r\r\r99\ryn", "TOLVANE.CTL",
         "SYSOPFIRST   Ann  \r\nSYSOPLAST \r\nBBSNAME \r\nBBSTYPE SPITFIRE\r\nCOMPORT 9\r\n"
         "INTERNAL\r\nMONO\r\nSTATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunDialogue(c.typed, c.file_name).file, c.expected) << c.file_name;
}

TEST(SetupDialogue, EachBbsTypeKeyWritesItsKeyword) {
    const std::string keywords[] = {"RBBS",    "QUICK", "PCB12",   "WWIV",    "PHOENIX",
                                    "WILDCAT", "PCB14", "DOORSYS", "SPITFIRE"};
    for (int key = 1; key <= 9; ++key) {
        const DialogueRun run =
            RunDialogue("1a\rb\rc\r" + std::to_string(key) + "1\r\r\r", "KIVOTA.CTL");
        EXPECT_NE(run.file.find("\r\nBBSTYPE " + keywords[key - 1] + "\r\nCOMPORT 1\r\n"),
                  std::string::npos)
            << key;
    }
}

// Runs until the typed keys are used up: the keyboard then ends the program, as a sysop
// leaving part-way would, and the screen shows where it stood.
DialogueRun RunUntilKeysRunOut(std::string_view typed) {
    TemporaryDirectory directory;
    platform::StartHeadlessConsole();
    QueueText(typed);
    // With this set, the halt that comes when the keys run out arrives as ProgramHalted instead of
    // ending the test process. It is switched off again below so that later tests see the usual
    // behaviour.
    ThrowOnHalt(true);
    try {
        RunSetupDialogue();
        // Getting here means that the script answered every question, so the screen would not show
        // the dialogue part-way.
        ADD_FAILURE() << "the dialogue ended without waiting for more keys";
    } catch (const ProgramHalted&) {
    }
    ThrowOnHalt(false);
    return {ReadFileBytes(directory.PathOf("KIVOTA.CTL")), ScreenText()};
}

TEST(SetupDialogue, InternalQuestionDefaultsToNo) {
    const struct {
        char key;
        bool writes_internal;
        std::string shown;
    } cases[] = {{'\r', false, "Internal (No): No\n"},
                 {'Y', true, "Internal (No): Yes\n"},
                 {'y', true, "Internal (No): Yes\n"},
                 {'N', false, "Internal (No): No\n"},
                 {'n', false, "Internal (No): No\n"}};
    for (const auto& c : cases) {
        const std::string typed = std::string("1a\rb\rc\r81\rxq ") + c.key;
        const DialogueRun run = RunUntilKeysRunOut(typed);
        EXPECT_NE(run.screen.find(c.shown + "Do you have COLOR? (Yes):\n"), std::string::npos)
            << run.screen;
        const std::string file = RunDialogue(typed + "\r", "KIVOTA.CTL").file;
        EXPECT_EQ(file.find("INTERNAL\r\n") != std::string::npos, c.writes_internal) << int(c.key);
    }
}

TEST(SetupDialogue, ColorQuestionDefaultsToYes) {
    const struct {
        char key;
        bool writes_mono;
    } cases[] = {{'\r', false}, {'Y', false}, {'y', false}, {'N', true}, {'n', true}};
    for (const auto& c : cases) {
        const std::string file =
            RunDialogue(std::string("1a\rb\rc\r81\r\rxq ") + c.key, "KIVOTA.CTL").file;
        EXPECT_EQ(file,
                  std::string("SYSOPFIRST a\r\nSYSOPLAST b\r\nBBSNAME c\r\nBBSTYPE DOORSYS\r\n"
                              "COMPORT 1\r\n") +
                      (c.writes_mono ? "MONO\r\n" : "") +
                      "STATUS ON\r\nSTATFORE 0\r\nSTATBACK 7\r\n")
            << int(c.key);
    }
}

TEST(SetupDialogue, OtherKeysAtTheMenusDoNothing) {
    // Alt+N arrives as 0 and scan code 0x31, the code of "1"; it must not choose door 1.
    TemporaryDirectory directory;
    platform::StartHeadlessConsole();
    const platform::BiosKey alt_n{0, 0x31};
    QueueKeys(std::span(&alt_n, 1));
    QueueText("x0 4\r2a\rb\rc\r0A\r81\r\r\r");
    RunSetupDialogue();
    EXPECT_FALSE(PathExists(directory.PathOf("KIVOTA.CTL")));
    EXPECT_EQ(
        ReadFileBytes(directory.PathOf("ZEMBRIK.CTL")),
        "SYSOPFIRST a\r\nSYSOPLAST b\r\nBBSNAME c\r\nBBSTYPE DOORSYS\r\nCOMPORT 1\r\nSTATUS ON\r\n"
        "STATFORE 0\r\nSTATBACK 7\r\n");
}

TEST(SetupDialogue, FinalScreenNamesTheChosenFile) {
    const DialogueRun run = RunDialogue("2a\rb\rc\r81\r\r\r", "ZEMBRIK.CTL");
    EXPECT_NE(run.screen.find("\xFE Writing ZEMBRIK.CTL: Done.\n"), std::string::npos)
        << run.screen;
    EXPECT_NE(run.screen.find("* Velarin v1.1"), std::string::npos);
}

TEST(SetupDialogue, AsksForTheComPortAgainUntilItIsOneAndOffersDoor32) {
    const DialogueRun run = RunDialogue("1a\rb\rc\rdCOM5\r\r300\r com2 \r\r\r", "KIVOTA.CTL");
    EXPECT_EQ(
        run.file,
        "SYSOPFIRST a\r\nSYSOPLAST b\r\nBBSNAME c\r\nBBSTYPE DOOR32\r\nCOMPORT 2\r\nSTATUS ON\r\n"
        "STATFORE 0\r\nSTATBACK 7\r\n");
    const std::string refused = RunUntilKeysRunOut("1a\rb\rc\rDCOM5\r").screen;
    EXPECT_NE(
        refused.find("[D]  DOOR32.SYS    - Socket doors (Synchronet, Mystic, EleBBS, ENiGMA)\n"),
        std::string::npos)
        << refused;
    EXPECT_NE(
        refused.find(
            "DOOR32\nModem Commport : COM5\nType COM1 to COM4, or the port's number (0 to 255).\n"
            "Modem Commport :\n"),
        std::string::npos)
        << refused;
}

}  // namespace
