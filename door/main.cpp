// KIVOTA, the news bulletin door: started by the BBS for a caller, it shows the bulletins due
// for that caller, remembers the ones acknowledged, rebuilds the news files and hands the line
// back to the BBS.
#include "common/data_files.h"
#include "common/news_files.h"
#include "door/bulletin_walk.h"
#include "door/caller_record.h"
#include "door/door_check.h"
#include "door/help_screen.h"
#include "door/news_progress.h"
#include "doorrt/config/door_arguments.h"
#include "doorrt/config/door_info.h"
#include "doorrt/input/door_pause.h"
#include "doorrt/link/link.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/door_stream.h"
#include "doorrt/supervision/door_start.h"
#include "platform/dos/command_interpreter.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"
#include "platform/start/exit_chain.h"
#include "platform/start/program.h"

#include <string>

using namespace platform::pc_color;

namespace {

constexpr std::string_view Usage =
    "The news bulletin door. The BBS runs it for a caller, naming the drop file's directory:\n"
    "  kivota /P/home/bbs/node2 /N2\n"
    "\n"
    "Arguments (DOS style, letters in either case):\n"
    "  /Pdirectory  the directory of the BBS's drop file (default: the current directory)\n"
    "  /Nx          node number x\n"
    "  /L           local logon: the sysop at the console types the caller's name\n"
    "  /M           maintenance logon\n"
    "  /S           read DORINFOx.DEF whatever BBSTYPE says\n"
    "  ?            the sysop's hot-key help\n"
    "  /? or none   the help screen";

void ShowStartupNotice() {
    platform::ConsoleWriteLn(" ANSI-BBS driver routines installed.");
    platform::ConsoleWriteLn(" Jambrel door runtime 1.3: FOSSIL and UART links, BBS drop files.");
    platform::ConsoleWriteLn(" Kivota 1.3 news bulletins, native build for Linux BBS hosts.");
}

// No argument or a lone carriage return is a start by mistake and beeps; "/?" asks politely.
bool HelpWanted(bool& with_beep) {
    const std::string first = DoorArguments.empty() ? std::string() : DoorArguments[0];
    with_beep = first != "/?";
    return first.empty() || first == "/?" || first == "\r";
}

void ShowCredit() {
    DoorClearScreen();
    DoorSetFore(LightCyan);
    DoorWrite("Kivota v1.3");
    DoorSetFore(LightGray);
    // Under 80 columns: a full row would wrap the cursor and leave an empty row before the
    // second line.
    DoorWriteLn(" - news bulletins for BBS callers, shown once or at every logon.");
    DoorWriteLn("Bulletins are kept with MORVEK, the sysop's bulletin manager.");
    DoorWriteLn();
}

void SayGoodbye(const ColorRecord& colors) {
    DoorWriteLn();
    DoorWriteLn();
    DoorSetFore(uint16_t(colors.Delay));
    DoorOutput << "Returning To " << DoorInfo.BbsName << " ...";
    DoorPause(500);
    DoorWriteLn();
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramArguments arguments =
        platform::StartProgram({"kivota", Usage, true, DoorOptionGroups()}, argc, argv);
    DoorArguments = arguments.operands;
    if (!arguments.options.empty())  // --check, the door's one option, changes nothing
        RunDoorCheck();
    LinkInit();
    ShowStartupNotice();

    CleanUpEmptyDataFiles();
    if (!FileExists(BulletinFileName)) {
        ShowMissingDataFileMessage();
        platform::Halt(0);
    }
    bool with_beep = false;
    if (HelpWanted(with_beep)) {
        ShowHelpScreen(with_beep);
        platform::Halt(0);
    }

    DoorStart("KIVOTA.CTL");
    StoreText(DoorName, "Kivota 1.3", DoorNameFieldLength);

    platform::TypedFile user_file;
    CallerRecord caller = FindOrAppendCaller(user_file, CallerNameKey());
    WriteCallerBackAtEveryEnd(user_file, caller);
    const ColorRecord colors = LoadColorRecord(DoorDefaultColors);
    DoorClearScreen();
    WalkBulletins(caller.User, colors);
    WriteCallerBack(user_file, caller);

    ShowCredit();
    CompileNewsFilesForCaller(colors);
    SayGoodbye(colors);
    // The copy is one of the news files: a failure is not passed over in silence.
    platform::CopyFileOrStop(NewsAscFileName, "KIVOTA.AVT");
    platform::Halt(0);
}
