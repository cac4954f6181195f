// --help, --version and an unknown option on each of the four built programs, in the Unix form:
// the usage with the program's own switches and the platform options, exit code 0; one line
// naming the unknown option, exit code 2.
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct ProgramRun {
    int exit_code;
    std::string output;  // standard output and standard error together
};

ProgramRun RunProgram(const std::string& name, std::vector<std::string> arguments,
                      const char* test_clock = "skip-pauses") {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    const std::string path = std::string(SUITE_BIN_DIR) + "/" + name;
    const pid_t child = StartChild([&] {
        const int null_input = open("/dev/null", O_RDONLY);
        dup2(null_input, STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        setenv("KIVOTA_TEST_CLOCK", test_clock, 1);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    });
    close(output[1]);
    std::string text = ReadUntilEnd(output[0]);
    close(output[0]);
    return {WaitForChild(child), text};
}

const struct {
    std::string name;
    std::vector<std::string> switches;  // each as the usage lists it
    bool com_options;
} Programs[] = {
    {"kivota", {"/Pdirectory", "/Nx", "/L ", "/M ", "/S ", "?  ", "/? or none"}, true},
    {"morvek",
     {"/? ", "/P ", "/F ", "--list [--json]", "--add FILE|- --title TEXT",
      "--show N [--ansi|--utf8]", "--delete N", "--undelete N", "--retag N TAG [--re-view]",
      "--purge --yes", "--callers [--json]", "--reset-caller NAME", "--news", "--html FILE",
      "--edit N [--title TEXT] [--every-logon|--once]", "--delete-posted-before YYYY-MM-DD"},
     false},
    {"tessun", {"FILE "}, false},
    {"velarin", {"no arguments"}, false},
};

TEST(ProgramOptions, HelpListsTheProgramsSwitchesAndThePlatformOptions) {
    for (const auto& program : Programs) {
        const ProgramRun run = RunProgram(program.name, {"--help"});
        EXPECT_EQ(run.exit_code, 0) << program.name;
        EXPECT_EQ(run.output.find("Usage: " + program.name + " "), 0u) << run.output;
        for (const std::string& item : program.switches)
            EXPECT_NE(run.output.find(item), std::string::npos) << program.name << ": " << item;
        for (const char* option : {"--drive-X=DIR", "--help", "--version"})
            EXPECT_NE(run.output.find(option), std::string::npos) << program.name << ": " << option;
        // MORVEK's own --utf8 (for --show) is not the door's line option.
        for (const char* option : {"--com1=LINE", "--com=LINE", ",telnet", ",utf8"})
            EXPECT_EQ(run.output.find(option) != std::string::npos, program.com_options)
                << program.name << ": " << option;
    }
}

TEST(ProgramOptions, VersionAndUnknownOptions) {
    for (const auto& program : Programs) {
        const ProgramRun version = RunProgram(program.name, {"--version"});
        EXPECT_EQ(version.exit_code, 0);
        EXPECT_EQ(version.output, program.name + " 1.3\n");
        for (const std::string option : {"--bogus", "--colour=red", "--com5=stdio"}) {
            const ProgramRun unknown = RunProgram(program.name, {"/P", option});
            EXPECT_EQ(unknown.exit_code, 2) << program.name << " " << option;
            EXPECT_EQ(unknown.output, program.name + ": unknown option " +
                                          option.substr(0, option.find('=')) + " (" + program.name +
                                          " --help lists the options)\n");
        }
    }
    // The COM options are the door's alone.
    const ProgramRun manager = RunProgram("morvek", {"--com1=stdio"});
    EXPECT_EQ(manager.exit_code, 2);
    EXPECT_EQ(manager.output, "morvek: unknown option --com1 (morvek --help lists the options)\n");
}

// The test hook's variable is never passed over: a value it does not know stops every program
// before it does anything, the way an unknown option does.
TEST(ProgramOptions, UnknownTestClockStopsEveryProgram) {
    for (const auto& program : Programs) {
        const ProgramRun run = RunProgram(program.name, {"--version"}, "fast");
        EXPECT_EQ(run.exit_code, 2) << program.name;
        EXPECT_EQ(
            run.output,
            program.name + ": KIVOTA_TEST_CLOCK=fast is not a test clock (only skip-pauses is)\n");
    }
}

}  // namespace
