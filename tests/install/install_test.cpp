// The installed set: "cmake --install" into an empty prefix puts the four programs, the manual
// pages, KIVOTA.DOC (UTF-8, its CP437 source beside it), the example KIVOTA.CTL and the
// demo-board writer in place, and the installed MORVEK composes a bulletin with the
// installed Tessun beside it, as a sysop's fresh install does.
#include "platform/text/utf8.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        const std::string command = std::string(SUITE_CMAKE_COMMAND) + " --install '" +
                                    SUITE_BUILD_DIR + "' --prefix '" + m_prefix.Path() +
                                    "' >/dev/null";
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
        EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none)
            << binary;
        EXPECT_TRUE(fs::is_regular_file(Installed("share/man/man1/" + std::string(program) + ".1")))
            << program;
    }
    EXPECT_EQ(ReadFileBytes(Installed("share/doc/kivota/cp437/KIVOTA.DOC")),
              ReadFileBytes(std::string(SUITE_SOURCE_DIR) + "/doc/KIVOTA.DOC"));
    EXPECT_TRUE(fs::is_regular_file(Installed("share/doc/kivota/examples/KIVOTA.CTL")));
    EXPECT_TRUE(fs::is_regular_file(Installed("share/kivota/demo_board.py")));
}

// The manual for less and grep: valid UTF-8 with LF line ends, the CP437 source's ½ (0xAB) as
// U+00BD, line for line.
TEST_F(InstalledSet, ManualIsUtf8Text) {
    const std::string manual = ReadFileBytes(Installed("share/doc/kivota/KIVOTA.DOC"));
    const std::string source = ReadFileBytes(std::string(SUITE_SOURCE_DIR) + "/doc/KIVOTA.DOC");
    ASSERT_FALSE(manual.empty());
    EXPECT_EQ(manual.find('\r'), std::string::npos);
    EXPECT_NE(manual.find("ENiGMA\u00BD"), std::string::npos);
    EXPECT_EQ(std::count(manual.begin(), manual.end(), '\n'),
              std::count(source.begin(), source.end(), '\n'));
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(manual.data()), manual.size());
    for (size_t at = 0; at < bytes.size();) {
        const platform::Utf8Step step = platform::DecodeUtf8(bytes.subspan(at));
        ASSERT_EQ(step.status, platform::Utf8Step::Complete) << "at byte " << at;
        at += step.used;
    }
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
