#include "door/help_screen.h"

#include "common/data_files.h"
#include "doorrt/supervision/sysop_notice.h"
#include "platform/dos/dos_path.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string_view>

using namespace platform::pc_color;

namespace {

constexpr int BeepHz = 750;
constexpr int BeepMs = 500;

// Printed one entry per line; the empty last entry sets off the closing hint.
constexpr std::string_view CommandLines[] = {
    " /P   -  This specifies the PATH to the drop files.",
    "         For example, \"/PC:\\BBS\" would tell KIVOTA to look for",
    "         the drop files in C:\\BBS.",
    " /Nx  -  (where x is 1..9) This specifies a \"node number\".",
    "         Some bbs software support multinode environments in which",
    "         you must know the node number of the drop file to use.",
    " /L   -  This lets the SysOp enter Kivota without a drop file.",
    " /?   -  Brings up this help screen.",
    "",
};

}  // namespace

void ShowHelpScreen(bool with_beep) {
    platform::ClrScr();
    if (with_beep) platform::Sound(BeepHz, BeepMs);
    platform::TextColor(LightGreen);
    platform::ConsoleWriteLn(
        "\xB0\xB1\xB2\xB1\xB0 Kivota 1.3 - the news bulletin door, made for BBS sysops");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(White);
    platform::ConsoleWriteLn(" KIVOTA [command] ");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(LightGray);
    platform::ConsoleWriteLn(" Commands ");
    platform::ConsoleWriteLn();
    for (const std::string_view line : CommandLines)
        platform::ConsoleWriteLn(line);
    platform::TextColor(Yellow);
    platform::ConsoleWriteLn(
        "For more information on the switches and what they do, please read KIVOTA.DOC");
    platform::TextColor(LightGray);
    platform::ConsoleWriteLn();
}

void ShowMissingDataFileMessage() {
    platform::ClrScr();
    platform::TextColor(LightRed);
    platform::ConsoleWriteLn(
        "Your Bulletin Data File Does Not Exist, Please Load MORVEK.EXE And Create");
    platform::ConsoleWriteLn("A New Bulletin Before Running KIVOTA.EXE");
    platform::TextColor(LightGray);
    platform::ConsoleWriteLn();
    TellSysop(
        platform::FullHostPath(BulletinFileName) +
        " does not exist: run MORVEK in this directory and create a bulletin, or start the door in the "
        "directory that holds KIVOTA.DAT");
}
