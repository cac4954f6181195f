// The door and MORVEK on a board they may not write (its directory and files read-only, file
// permissions holding even for root): the stop keeps "Runtime error 5" and names the full path,
// the operation, the system's reason, the user the program runs as and what to do; and since
// that user owns the board here, the fix is its own permission, never "run as its owner".
#include "bulletin_builder.h"
#include "support/child_process.h"
#include "support/morvek_command.h"
#include "support/pty_program.h"
#include "support/running_user.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ReadOnlyBoard : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "BBSTYPE LOCAL\r\n");
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({{.tag = 1, .title = "Alpha", .lines = {"a"}}}));
        WriteFileBytes(m_board.PathOf("KIVOTA.USR"), UserFileBytes({UserRecord{}}));
        for (const char* name : {"KIVOTA.CTL", "KIVOTA.DAT", "KIVOTA.USR"})
            chmod(m_board.PathOf(name).c_str(), 0444);
        chmod(m_board.Path().c_str(), 0555);
    }
    void TearDown() override { chmod(m_board.Path().c_str(), 0755); }
    std::unique_ptr<support::PtyProgram> Start(const std::string& program,
                                               const std::vector<std::string>& arguments) {
        const ProgramLine line = SuiteProgramLine(program, arguments, Permissions::WithoutOverride);
        return std::make_unique<support::PtyProgram>(
            line.program,
            support::PtyOptions{.arguments = line.arguments, .working_directory = m_board.Path()});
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
    const CommandRun run = RunMorvek(m_board.Path(), {"--add", "-", "--title", "T"}, "text\n",
                                     Permissions::WithoutOverride);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.error, "morvek: " + m_board.PathOf("KIVOTA.DAT") + " cannot be written by user " +
                             RunningUser() + " (owner " + RunningUser() + "): give its owner " +
                             RunningUser() + " write permission (chmod u+w " +
                             m_board.PathOf("KIVOTA.DAT") + ")\n");
}

// The board on a file system mounted read-only (a bind mount in a mount namespace of the
// child's own): the owner has every permission, so the fix is the mount. Needs the right to
// mount; skipped where the tests have none.
TEST(ReadOnlyFileSystem, TheFixIsToMountItForWriting) {
    TemporaryDirectory board;
    WriteFileBytes(board.PathOf("KIVOTA.CTL"), "BBSTYPE LOCAL\r\n");
    WriteFileBytes(board.PathOf("KIVOTA.DAT"),
                   BulletinFileBytes({{.tag = 1, .title = "Alpha", .lines = {"a"}}}));
    WriteFileBytes(board.PathOf("KIVOTA.USR"), UserFileBytes({UserRecord{}}));
    const TemporaryDirectory outside;
    constexpr int CannotMount = 125;
    const auto run = [&](const std::string& program, const std::vector<std::string>& arguments) {
        const std::string output_file = outside.PathOf(program + ".out");
        const pid_t child = StartChild([&] {
            const bool mounted =
                unshare(CLONE_NEWNS) == 0 &&
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount(board.Path().c_str(), board.Path().c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                mount(nullptr, board.Path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr) == 0;
            if (!mounted) _exit(CannotMount);
            const int output = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int input = open("/dev/null", O_RDONLY);
            if (output < 0 || input < 0 || chdir(board.Path().c_str()) != 0) _exit(126);
            dup2(input, 0);
            dup2(output, 1);
            dup2(output, 2);
            const std::string path = std::string(SUITE_BIN_DIR) + "/" + program;
            std::vector<char*> argv{const_cast<char*>(path.c_str())};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        });
        return std::pair{WaitForChild(child), ReadFileBytes(output_file)};
    };
    const auto [add_exit, add_error] = run("morvek", {"--add", "-", "--title", "T"});
    if (add_exit == CannotMount) GTEST_SKIP() << "no right to mount here";
    EXPECT_EQ(add_exit, 1);
    EXPECT_EQ(add_error, "morvek: " + board.PathOf("KIVOTA.DAT") + " cannot be written by user " +
                             RunningUser() + " (owner " + RunningUser() +
                             "): the file system holding it is read-only: mount it for writing\n");
    const auto [check_exit, check_output] = run("kivota", {"--check"});
    EXPECT_EQ(check_exit, 1);
    EXPECT_NE(
        check_output.find(board.PathOf("KIVOTA.USR") + ": cannot be written by user " +
                          RunningUser() + " (owner " + RunningUser() +
                          "): the file system holding it is read-only: mount it for writing\n"),
        std::string::npos)
        << check_output;
}

}  // namespace
