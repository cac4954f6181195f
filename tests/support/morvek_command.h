// The built morvek run as a script runs it: in a board directory, with standard input from a
// file (empty unless given), standard output and error caught in files beside the board (named
// after the run, for runs at the same time), and no terminal anywhere.
#pragma once

#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

struct CommandRun {
    int exit_code = -1;
    std::string output;
    std::string error;
};

// Without permission override: as root the run gives up the capabilities that pass over file
// permissions, so that a directory's mode holds for it.
enum class Permissions { AsGiven, WithoutOverride };

inline CommandRun RunMorvek(const std::string& board, std::vector<std::string> arguments,
                            const std::string& standard_input = {},
                            Permissions permissions = Permissions::AsGiven, const std::string& run_name = "") {
    const std::string input_path = board + run_name + ".stdin";
    const std::string output_path = board + run_name + ".stdout";
    const std::string error_path = board + run_name + ".stderr";
    WriteFileBytes(input_path, standard_input);
    std::string program = std::string(SUITE_BIN_DIR) + "/morvek";
    if (permissions == Permissions::WithoutOverride && geteuid() == 0) {
        arguments.insert(arguments.begin(), {"--bounding-set=-dac_override,-dac_read_search", program});
        program = "/usr/bin/setpriv";
    }
    const pid_t child = StartChild([&] {
        const int input = open(input_path.c_str(), O_RDONLY);
        const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int error = open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (input < 0 || output < 0 || error < 0 || chdir(board.c_str()) != 0)
            _exit(126);
        dup2(input, 0);
        dup2(output, 1);
        dup2(error, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    });
    CommandRun run;
    run.exit_code = WaitForChild(child);
    run.output = ReadFileBytes(output_path);
    run.error = ReadFileBytes(error_path);
    return run;
}
