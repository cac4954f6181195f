// MORVEK, the sysop's manager of the KIVOTA news bulletins: the start-up clean-up, then the
// help screen, the purge or the main menu, as the first argument says.
#include "manager/screens.h"
#include "manager/start_up.h"

#include "common/data_files.h"
#include "platform/exit_chain.h"
#include "platform/program.h"

namespace {

constexpr std::string_view Usage =
    "The sysop's manager of the Kivota news bulletins, run in the door's directory.\n"
    "\n"
    "Arguments (DOS style):\n"
    "  none  the main menu\n"
    "  /?    the help screen\n"
    "  /P    purge the deleted bulletins, after a question\n"
    "  /F    purge the deleted bulletins without a question";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments =
        platform::StartProgram({"morvek", Usage, false}, argc, argv);
    CleanUpEmptyDataFiles();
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
