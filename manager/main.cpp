// MORVEK, the sysop's manager of the KIVOTA news bulletins: the start-up clean-up, then the
// help screen, the purge or the main menu, as the first argument says; or, given long options,
// one script command carried out without the console.
#include "manager/screens/screens.h"
#include "manager/screens/start_up.h"
#include "manager/script/script_commands.h"
#include "manager/script/script_request.h"

#include "common/data_files.h"
#include "platform/start/exit_chain.h"
#include "platform/start/program.h"

#include <algorithm>
#include <cstdio>

namespace {

// Chooses between two ways of running the manager once the start-up clean-up is done. Any argument
// that begins with two dashes leads to RunScript, which parses the request, carries it out and
// never comes back. Otherwise ChooseStartAction picks the help screen, a purge or the main menu,
// and main halts with code 0 when that returns.
constexpr std::string_view Usage =
    "The sysop's manager of the Kivota news bulletins, run in the door's directory.\n"
    "\n"
    "Arguments (DOS style):\n"
    "  none  the main menu\n"
    "  /?    the help screen\n"
    "  /P    purge the deleted bulletins, after a question\n"
    "  /F    purge the deleted bulletins without a question\n"
    "\n"
    "Commands for scripts (no console or terminal needed; exit code 0 done, 1 refused, 2 bad\n"
    "command line; N is a bulletin's position as the picker shows it, from 0):\n"
    "  --list [--json]                 the bulletins: position, tag, posted, state, read mode,\n"
    "                                  end delay, lines, title\n"
    "  --add FILE|- --title TEXT [--date YYYY-MM-DD] [--every-logon] [--delay] [--tag N]\n"
    "                                  a new bulletin from a text file or standard input\n"
    "  --show N [--ansi|--utf8]        one bulletin's text, or its page as a caller sees it\n"
    "  --delete N, --undelete N        delete or undelete a bulletin\n"
    "  --retag N TAG [--re-view]       give a bulletin a new tag; --re-view: callers read it again\n"
    "  --purge --yes                   remove the deleted bulletins for good\n"
    "  --callers [--json]              the caller records and the slots each has in use\n"
    "  --reset-caller NAME             empty one caller's seen marks\n"
    "  --news                          rebuild KIVOTA.ASC, KIVOTA.ANS and KIVOTA.AVT now\n"
    "  --html FILE                     the live bulletins as one web page";

// rfind with start 0 can match only at the beginning, so this is a prefix test. One such argument
// in any place is enough: "/P --list" is a script run, while "/P" or a lone "-" is not.
bool IsScriptRun(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& argument) { return argument.rfind("--", 0) == 0; });
}

// Since this is declared noreturn, RunScriptRequest must end the program itself; main relies on it
// and has no return after the call.
[[noreturn]] void RunScript(const std::vector<std::string>& arguments) {
    std::string error;
    const ScriptRequest request = ParseScriptRequest(arguments, error);
    // The error text is the parser's only sign of failure looked at here, so the request is not
    // used until it is known to be empty.
    if (!error.empty()) {
        std::fprintf(stderr, "morvek: %s (morvek --help lists the commands)\n", error.c_str());
        platform::Halt(2);
    }
    RunScriptRequest(request);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments =
        platform::StartProgram({"morvek", Usage, false, ScriptOptionNames()}, argc, argv);
    // Must come before both branches: the bulletin picker reads record 0 before it tests for the
    // end of the file, and so needs a KIVOTA.DAT without records to be gone.
    CleanUpEmptyDataFiles();
    if (IsScriptRun(arguments))
        RunScript(arguments);
    switch (ChooseStartAction(arguments)) {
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
