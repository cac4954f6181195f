// The built programs run as scripts and BBSes run them: in a board directory, with standard
// input from a file, standard output and error into files, and no terminal anywhere. RunMorvek
// catches morvek's output in files beside the board (named after the run, for runs at the same
// time).
#pragma once

#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// Without permission override: as root the run gives up the capabilities that pass over file
// permissions, so that a directory's mode holds for it.
enum class Permissions { AsGiven, WithoutOverride };

struct ProgramFiles {
    std::string input = "/dev/null";
    std::string output = "/dev/null";
    std::string error = "/dev/null";
};

struct ProgramLine {
    std::string program;  // a full path
    std::vector<std::string> arguments;
};

// A program of the build (kivota, morvek, ...) with its arguments, as the permissions say.
inline ProgramLine SuiteProgramLine(const std::string& program_name,
                                    std::vector<std::string> arguments, Permissions permissions) {
    std::string program = std::string(SUITE_BIN_DIR) + "/" + program_name;
    if (permissions == Permissions::WithoutOverride && geteuid() == 0) {
        arguments.insert(arguments.begin(),
                         {"--bounding-set=-dac_override,-dac_read_search", program});
        program = "/usr/bin/setpriv";
    }
    return {program, arguments};
}

// Starts a program of the build and returns at once.
inline pid_t StartSuiteProgram(const std::string& program_name, const std::string& board,
                               std::vector<std::string> given_arguments, const ProgramFiles& files,
                               Permissions permissions = Permissions::AsGiven) {
    const ProgramLine line =
        SuiteProgramLine(program_name, std::move(given_arguments), permissions);
    return StartChild([=, program = line.program, arguments = line.arguments]() mutable {
        const int input = open(files.input.c_str(), O_RDONLY);
        const int output = open(files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int error = open(files.error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (input < 0 || output < 0 || error < 0 || chdir(board.c_str()) != 0) _exit(126);
        dup2(input, 0);
        dup2(output, 1);
        dup2(error, 2);
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    });
}

struct CommandRun {
    int exit_code = -1;
    std::string output;
    std::string error;
};

// Runs a program of the build to its end, its output caught in files beside the board.
inline CommandRun RunSuiteProgram(const std::string& program_name, const std::string& board,
                                  std::vector<std::string> arguments,
                                  const std::string& standard_input = {},
                                  Permissions permissions = Permissions::AsGiven,
                                  const std::string& run_name = "") {
    const ProgramFiles files{board + run_name + ".stdin", board + run_name + ".stdout",
                             board + run_name + ".stderr"};
    WriteFileBytes(files.input, standard_input);
    CommandRun run;
    run.exit_code = WaitForChild(
        StartSuiteProgram(program_name, board, std::move(arguments), files, permissions));
    run.output = ReadFileBytes(files.output);
    run.error = ReadFileBytes(files.error);
    return run;
}

inline CommandRun RunMorvek(const std::string& board, std::vector<std::string> arguments,
                            const std::string& standard_input = {},
                            Permissions permissions = Permissions::AsGiven,
                            const std::string& run_name = "") {
    return RunSuiteProgram("morvek", board, std::move(arguments), standard_input, permissions,
                           run_name);
}
