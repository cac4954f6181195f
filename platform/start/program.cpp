// Start-up of every program, in order: the descriptors it was given, its platform options, the
// clock the test hook may ask for, the drives and COM lines the options name, the routing of
// signals into the exit chain, the temporary files of killed writers removed, and its console.
#include "platform/start/program.h"

#include "platform/dos/dos_path.h"
#include "platform/dos/file_beside.h"
#include "platform/start/com_lines.h"
#include "platform/start/console_choice.h"
#include "platform/start/exit_chain.h"
#include "platform/start/inherited_descriptors.h"
#include "platform/start/standard_error.h"
#include "platform/start/test_clock_hook.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

ProgramArguments StartProgram(const ProgramInfo& info, int argc, char** argv) {
    NoteInheritedDescriptors();
    SetStandardErrorName(info.name);
    const PlatformOptions options =
        ParsePlatformOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                             info.takes_com_options, info.own_options);
    if (!options.error.empty()) {
        WriteStandardErrorNow(std::string(info.name) + ": " + options.error + " (" +
                              std::string(info.name) + " --help lists the options)");
        std::exit(2);
    }
    std::string why_not;
    if (!UseTestClockOfEnvironment(why_not)) {
        std::fprintf(stderr, "%.*s: %s\n", int(info.name.size()), info.name.data(),
                     why_not.c_str());
        std::exit(2);
    }
    if (options.help) {
        PrintHelp(info);
        std::exit(0);
    }
    if (options.version) {
        PrintVersion(info);
        std::exit(0);
    }
    TakeComLineOptions(options, info.takes_com_options);
    for (const auto& [drive, directory] : options.drive_directories)
        SetDriveDirectory(drive, directory);
    InstallSignalHandlers();
    RemoveStaleTemporaryFiles();
    ChooseConsole(info, ComLineOnStandardInputOutput() || !options.own_options.empty() ||
                            options.local_console == LocalConsole::Headless);
    return {options.program_arguments, options.own_options};
}

}  // namespace platform
