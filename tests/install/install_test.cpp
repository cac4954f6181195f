// The installed set: "cmake --install" into an empty prefix puts the four programs, the manual
// pages and KIVOTA.DOC in place, and the installed MORVEK composes a bulletin with the
// installed Tessun beside it, as a sysop's fresh install does.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace {

constexpr std::string_view Programs[] = {"kivota", "morvek", "tessun", "velarin"};

// The exit code of a shell command line, its output going to the test log.
int RunShell(const std::string& command_line) {
    const int status = std::system(command_line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstalledSet : public testing::Test {
protected:
    void SetUp() override {
        const std::string command = std::string(SUITE_CMAKE_COMMAND) + " --install '" + SUITE_BUILD_DIR +
                                    "' --prefix '" + m_prefix.Path() + "' >/dev/null";
        ASSERT_EQ(RunShell(command), 0) << command;
    }
    std::string Installed(std::string_view path) const { return m_prefix.PathOf(path); }

    TemporaryDirectory m_prefix;
};

TEST_F(InstalledSet, HoldsTheProgramsTheManualPagesAndTheManual) {
    namespace fs = std::filesystem;
    for (std::string_view program : Programs) {
        const fs::path binary = Installed("bin/" + std::string(program));
        EXPECT_TRUE(fs::is_regular_file(binary)) << binary;
        EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none) << binary;
        EXPECT_TRUE(fs::is_regular_file(Installed("share/man/man1/" + std::string(program) + ".1"))) << program;
    }
    const std::string manual = ReadFileBytes(Installed("share/doc/kivota/KIVOTA.DOC"));
    EXPECT_FALSE(manual.empty());
    EXPECT_EQ(manual, ReadFileBytes(std::string(SUITE_SOURCE_DIR) + "/doc/KIVOTA.DOC"));
}

// MORVEK runs Tessun from its own directory when the board directory has none: a board
// directory holds only data files after an install.
TEST_F(InstalledSet, MorvekComposesWithTheInstalledTessun) {
    TemporaryDirectory board;
    support::PtyProgram morvek(Installed("bin/morvek"), {.working_directory = board.Path()});
    ASSERT_TRUE(morvek.WaitForText("Bulletins In Record [0]")) << morvek.ScreenText();
    morvek.SendText("1");
    ASSERT_TRUE(morvek.WaitForText("[Title]:"));
    morvek.SendText("Installed");
    morvek.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek.WaitForText("End With 5 Second Delay? [No]:"));
    morvek.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek.WaitForText("Display Once To Each Caller? [Yes]:"));
    morvek.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek.WaitForText("Tessun For Kivota v1.3")) << morvek.ScreenText();
    morvek.SendText("Written in the installed editor.");
    ASSERT_TRUE(morvek.WaitForText("Written in the installed editor."));
    morvek.SendFunctionKey(1);
    ASSERT_TRUE(morvek.WaitForText("Bulletins In Record [1]")) << morvek.ScreenText();
    morvek.SendText("q");
    EXPECT_EQ(morvek.WaitForExit(), 0);

    // One 15267-byte bulletin: the title at offset 10 (length byte first), line 1 at 266.
    const std::string bulletins = ReadFileBytes(board.PathOf("KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 15267u);
    EXPECT_EQ(bulletins.substr(10, 10), "\x09Installed");
    EXPECT_EQ(bulletins.substr(266, 33), "\x20Written in the installed editor.");
}

}  // namespace
