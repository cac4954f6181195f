// The door and MORVEK on a board they may not write (its directory and files read-only, file
// permissions holding even for root): the stop keeps "Runtime error 5" and names the full path,
// the operation, the system's reason, the user the program runs as and what to do; and since
// that user owns the board here, the fix is its own permission, never "run as its owner".
#include "bulletin_builder.h"
#include "support/morvek_command.h"
#include "support/pty_program.h"
#include "support/running_user.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ReadOnlyBoard : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "BBSTYPE LOCAL\r\n");
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), BulletinFileBytes({{.tag = 1, .title = "Alpha", .lines = {"a"}}}));
        WriteFileBytes(m_board.PathOf("KIVOTA.USR"), UserFileBytes({UserRecord{}}));
        for (const char* name : {"KIVOTA.CTL", "KIVOTA.DAT", "KIVOTA.USR"}) chmod(m_board.PathOf(name).c_str(), 0444);
        chmod(m_board.Path().c_str(), 0555);
    }
    void TearDown() override { chmod(m_board.Path().c_str(), 0755); }
    std::unique_ptr<support::PtyProgram> Start(const std::string& program, const std::vector<std::string>& arguments) {
        const ProgramLine line = SuiteProgramLine(program, arguments, Permissions::WithoutOverride);
        return std::make_unique<support::PtyProgram>(
            line.program, support::PtyOptions{.arguments = line.arguments, .working_directory = m_board.Path()});
    }
    std::string OwnFix(const std::string& name) const {
        return "; running as user " + RunningUser() + ": give its owner " + RunningUser() +
               " write permission (chmod u+w " + m_board.PathOf(name) + ")";
    }

    TemporaryDirectory m_board;
};

TEST_F(ReadOnlyBoard, TheDoorNamesTheCallersFile) {
    const auto door = Start("kivota", {"/L"});
    ASSERT_TRUE(door->WaitForText("Please enter your name below")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 5);
    const std::string expected = "Runtime error 5: cannot open " + m_board.PathOf("KIVOTA.USR") +
                                 ": File access denied (Permission denied)" + OwnFix("KIVOTA.USR");
    EXPECT_NE(door->Output().find(expected), std::string::npos) << door->Output();
}

TEST_F(ReadOnlyBoard, MorvekCreateNamesTheBulletinFile) {
    const auto morvek = Start("morvek", {});
    ASSERT_TRUE(morvek->WaitForText("Color Configuration")) << morvek->ScreenText();
    morvek->SendText("1");
    EXPECT_EQ(morvek->WaitForExit(), 5);
    const std::string expected = "Runtime error 5: cannot open " + m_board.PathOf("KIVOTA.DAT") +
                                 ": File access denied (Permission denied)" + OwnFix("KIVOTA.DAT");
    EXPECT_NE(morvek->Output().find(expected), std::string::npos) << morvek->Output();
}

TEST_F(ReadOnlyBoard, MorvekAddNamesTheBulletinFile) {
    const CommandRun run = RunMorvek(m_board.Path(), {"--add", "-", "--title", "T"}, "text\n", Permissions::WithoutOverride);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.error, "morvek: " + m_board.PathOf("KIVOTA.DAT") + " cannot be written by user " + RunningUser() +
                             " (owner " + RunningUser() + "): give its owner " + RunningUser() +
                             " write permission (chmod u+w " + m_board.PathOf("KIVOTA.DAT") + ")\n");
}

}  // namespace
