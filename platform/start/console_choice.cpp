#include "platform/start/console_choice.h"

#include "platform/screen/console.h"
#include "platform/start/exit_chain.h"
#include "platform/start/headless.h"
#include "platform/start/standard_error.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

bool StandardInputOutputAreTerminals() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

// A console program on a terminal it cannot draw on would run blind, taking no keys: it says why
// and stops instead.
[[noreturn]] void StopOnUnusableTerminal(std::string_view name) {
    WriteStandardErrorNow(UnusableTerminalNotice(name));
    std::exit(1);
}

// The lines held for standard error go out once the terminal is the shell's again.
void StopConsoleAndWriteHeldLines() {
    StopConsole();
    WriteHeldStandardErrorLines();
}

}  // namespace

void ChooseConsole(const ProgramInfo& info, bool run_headless) {
    if (run_headless)
        SetHeadless(true);
    else if (info.takes_com_options)
        SetHeadless(!StartTerminalConsoleAtFirstWait(info.name));
    else if (StartTerminalConsole())
        SetHeadless(false);
    else if (StandardInputOutputAreTerminals())
        StopOnUnusableTerminal(info.name);
    else
        SetHeadless(true);
    if (Headless()) StartHeadlessConsole();
    // Every end gives the terminal back through the console that runs, terminal or headless.
    SetTerminalRestore(StopConsoleAndWriteHeldLines);
}

}  // namespace platform
