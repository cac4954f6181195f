// A program that starts its console on the terminal like the suite's programs, shows a line,
// and then ends the way its argument says: "return" from main (3), "exit" (4), or "signal"
// (SIGTERM to itself, taken at the next wait: 0). The ending tests run it under a terminal.
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"
#include "platform/start/program.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

void SayGoodbye() { platform::ConsoleWrite("exit chain ran"); }

}  // namespace

int main(int argc, char** argv) {
    // Before the console exists, as a program may: the chain must still find it at the end.
    platform::InstallExitProcedure(SayGoodbye);
    const std::vector<std::string> arguments =
        platform::StartProgram({.name = "ending", .usage = "return|exit|signal"}, argc, argv)
            .operands;
    const std::string how = arguments.empty() ? "return" : arguments[0];
    platform::ConsoleWrite("the console is running");
    platform::Delay(1);
    if (how == "exit") std::exit(4);
    if (how == "signal") {
        std::raise(SIGTERM);
        platform::Delay(10'000);
    }
    return 3;
}
