// MORVEK, the sysop's manager of the KIVOTA news bulletins: the start-up clean-up, then the
// help screen, the purge or the main menu, as the first argument says; or, given long options,
// one script command carried out without the console.
#include "manager/data/working_state.h"
#include "manager/screens/screens.h"
#include "manager/screens/start_up.h"
#include "manager/script/script_commands.h"
#include "manager/script/script_request.h"

#include "common/data_files.h"
#include "platform/start/exit_chain.h"
#include "platform/start/program.h"
#include "platform/start/standard_error.h"

namespace {

constexpr std::string_view Usage =
    "The sysop's manager of the Kivota news bulletins, run in the door's directory.\n"
    "\n"
    "Arguments (DOS style):\n"
    "  none  the main menu\n"
    "  /?    the help screen\n"
    "  /P    purge the deleted bulletins, after a question\n"
    "  /F    purge the deleted bulletins without a question";

[[noreturn]] void RunScript(const platform::ProgramArguments& arguments) {
    std::string error;
    const ScriptRequest request = ParseScriptRequest(arguments.options, arguments.operands, error);
    if (!error.empty()) {
        platform::WriteStandardErrorNow("morvek: " + error + " (morvek --help lists the commands)");
        platform::Halt(2);
    }
    // The check looks at the files as they are: the clean-up would move a damaged one aside.
    if (request.command != ScriptCommand::Check) CleanUpEmptyDataFiles();
    RunScriptRequest(request);
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramArguments arguments =
        platform::StartProgram({"morvek", Usage, false, ScriptOptionGroups()}, argc, argv);
    StartManagerSession();
    if (!arguments.options.empty()) RunScript(arguments);
    CleanUpEmptyDataFiles();
    switch (ChooseStartAction(arguments.operands)) {
        case StartAction::Help:
            ShowHelp();
            break;
        case StartAction::PurgeAfterQuestion:
            PurgeBulletins(true);
            break;
        case StartAction::PurgeWithoutQuestion:
            PurgeBulletins(false);
            break;
        case StartAction::Menu:
            MainMenu();
            break;
    }
    platform::Halt(0);
}
