#include "platform/dos/command_interpreter.h"

#include "platform/start/exit_chain.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

// A set, because directory_iterator gives entries in no fixed order and the tests compare the
// whole listing.
std::set<std::string> FilesHere() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

void WriteScript(const std::string& name, const std::string& body) {
    WriteFileBytes(name, "#!/bin/sh\n" + body + "\n");
    // Without the execute permission the script could not be started.
    std::filesystem::permissions(name, std::filesystem::perms::owner_all);
}

class CommandInterpreter : public testing::Test {
protected:
    void SetUp() override {
        // The environment belongs to the whole process, so a COMSPEC set by one test would still
        // be there in the next.
        unsetenv("COMSPEC");
        setenv("SHELL", "/nonexistent/shell", 1);
    }
    TemporaryDirectory m_directory;
};

}  // namespace

TEST_F(CommandInterpreter, DelRemovesTheFileWhateverItsCase) {
    WriteFileBytes("kivota.usr", "x");
    EXPECT_TRUE(platform::RunCommandInterpreter("/C DEL KIVOTA.USR"));
    EXPECT_FALSE(PathExists("kivota.usr"));
    // The file has gone by now, so a second DEL has nothing to remove and reports failure.
    EXPECT_FALSE(platform::RunCommandInterpreter("/c del Kivota.Usr"));
}

TEST_F(CommandInterpreter, CopyReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
    WriteFileBytes("kivota.dot", "the purged bulletins");
    // 43 bytes against the 20 of the source: a copy that wrote over the target without cutting it
    // would leave a tail of the old text.
    WriteFileBytes("kivota.dat", "the old bulletins, longer than the new ones");
    EXPECT_TRUE(platform::RunCommandInterpreter("/C COPY KIVOTA.DOT KIVOTA.DAT"));
    EXPECT_EQ(ReadFileBytes("kivota.dat"), "the purged bulletins");
    EXPECT_EQ(ReadFileBytes("kivota.dot"), "the purged bulletins");
    // The exact listing also catches a second file named KIVOTA.DAT beside the lower-case one.
    EXPECT_EQ(FilesHere(), (std::set<std::string>{"kivota.dat", "kivota.dot"}));
}

TEST_F(CommandInterpreter, CopyToANewFileCreatesItAsSpelled) {
    WriteFileBytes("kivota.asc", "news");
    EXPECT_TRUE(platform::RunCommandInterpreter("/C COPY KIVOTA.ASC KIVOTA.AVT"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.AVT"), "news");
}

TEST_F(CommandInterpreter, CopyOfAMissingFileFailsAndTouchesNothing) {
    WriteFileBytes("kivota.dat", "bulletins");
    EXPECT_FALSE(platform::CopyFile("KIVOTA.DOT", "KIVOTA.DAT"));
    EXPECT_EQ(ReadFileBytes("kivota.dat"), "bulletins");
    EXPECT_EQ(FilesHere(), (std::set<std::string>{"kivota.dat"}));
}

TEST_F(CommandInterpreter, OtherCommandsNeedComspec) {
    EXPECT_FALSE(platform::RunCommandInterpreter("/C DIR"));
    WriteScript("command.sh", "echo \"$@\" > ran.txt");
    // COMSPEC is itself a DOS name here: backslash and capitals have to lead to ./command.sh.
    setenv("COMSPEC", ".\\COMMAND.SH", 1);
    EXPECT_TRUE(platform::RunCommandInterpreter("/C DIR /W"));
    EXPECT_EQ(ReadFileBytes("ran.txt"), "/C DIR /W\n");
}

TEST_F(CommandInterpreter, EmptyCommandLineIsTheSysopsShell) {
    WriteScript("shell.sh", "echo shell > ran.txt");
    WriteScript("comspec.sh", "echo comspec > ran.txt");
    setenv("SHELL", (m_directory.Path() + "/shell.sh").c_str(), 1);
    EXPECT_TRUE(platform::RunCommandInterpreter(""));
    EXPECT_EQ(ReadFileBytes("ran.txt"), "shell\n");
    // COMSPEC wins over SHELL, which is still set to a script that works. A line of blanks counts
    // as empty.
    setenv("COMSPEC", "./comspec.sh", 1);
    EXPECT_TRUE(platform::RunCommandInterpreter("  "));
    EXPECT_EQ(ReadFileBytes("ran.txt"), "comspec\n");
}

TEST_F(CommandInterpreter, RenameReplacesTheTarget) {
    WriteFileBytes("kivota.dot", "new");
    WriteFileBytes("kivota.dat", "old");
    EXPECT_TRUE(platform::RenameFile("KIVOTA.DOT", "KIVOTA.DAT"));
    EXPECT_EQ(FilesHere(), (std::set<std::string>{"kivota.dat"}));
    EXPECT_EQ(ReadFileBytes("kivota.dat"), "new");
}

TEST_F(CommandInterpreter, ProgramIsFoundWithoutItsExtensionAndGivesItsExitCode) {
    // This file matches the requested name with its extension, yet the script named plain tessun
    // must be the one that runs.
    WriteFileBytes("tessun.exe", "MZ, a DOS program that cannot run here");
    WriteScript("tessun", "echo \"$1\" > argument.txt; exit 7");
    EXPECT_EQ(platform::RunProgram("Tessun.Exe", {"Temp.Txt"}), 7);
    EXPECT_EQ(ReadFileBytes("argument.txt"), "Temp.Txt\n");
    // -1 stands for a program that was not found, apart from the exit code a program gives itself.
    EXPECT_EQ(platform::RunProgram("Missing.Exe", {}), -1);
}

// The temporary directory is empty, so the name can only be found next to the test executable.
TEST_F(CommandInterpreter, ProgramIsFoundBesideTheRunningExecutable) {
    // This very test program, started with no test to run: exit code 0.
    EXPECT_EQ(platform::RunProgram("PLATFORM_TESTS.EXE", {"--gtest_filter=-*"}), 0);
}

TEST_F(CommandInterpreter, CtrlCInTheChildDoesNotEndThisProgram) {
    platform::InstallSignalHandlers();
    // $PPID is this test process. With SIGINT's default action the signal would end the whole test
    // run.
    WriteScript("tessun", "kill -INT $PPID; exit 0");
    EXPECT_EQ(platform::RunProgram("TESSUN", {}), 0);
    EXPECT_FALSE(platform::SignalPending());
}

TEST_F(CommandInterpreter, AChildWhoseEndWasNotLearnedHasNoExitCode) {
    // With SIGCHLD ignored the kernel reaps the child itself, so waitpid fails with ECHILD and
    // there is no status to read: neither the program nor the command counts as ended with 0.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &previous);
    WriteScript("tessun", "exit 0");
    WriteScript("comspec", "exit 0");
    setenv("COMSPEC", "./comspec", 1);
    const int exit_code = platform::RunProgram("TESSUN", {});
    const bool command_done = platform::RunCommandInterpreter("/C VER");
    sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(exit_code, -1);
    EXPECT_FALSE(command_done);
}
