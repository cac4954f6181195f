// Colours are the local text colours: 7 light grey, 9 light blue, 10 light green, 11 light
// cyan, 12 light red, 14 yellow, 143 blinking white.
#include "setup/setup_dialogue.h"

#include "setup/setup_choices.h"
#include "platform/console.h"
#include "platform/text_file.h"

#include <string>

namespace {

constexpr int Grey = 7;
constexpr int LightBlue = 9;
constexpr int LightGreen = 10;
constexpr int LightCyan = 11;
constexpr int LightRed = 12;
constexpr int Yellow = 14;
constexpr int BlinkingWhite = 143;

constexpr char Enter = 13;

void ShowBanner() {
    platform::TextColor(Grey);
    platform::ConsoleWrite("* ");
    platform::TextColor(LightCyan);
    platform::ConsoleWrite("Velarin v1.1");
    platform::TextColor(Grey);
    platform::ConsoleWriteLn(" - configuration for the Jambrel doors");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
}

// The next key that is one of the wanted characters, without echo. An extended key arrives as
// 0 and its scan code; both are passed over, so a scan code never counts as a character.
char WaitForKey(std::string_view wanted) {
    for (;;) {
        const char key = char(platform::ReadKey());
        if (key == 0) {
            platform::ReadKey();
            continue;
        }
        if (wanted.find(key) != std::string_view::npos) return key;
    }
}

void Ask(platform::TextFileWriter& file, std::string_view prompt, std::string_view keyword) {
    platform::TextColor(Yellow);
    platform::ConsoleWrite(prompt);
    platform::TextColor(LightRed);
    const std::string answer = platform::ReadLine(255);
    file.WriteLn(std::string(keyword) + " " + answer);
}

std::string_view ChooseDoorFile() {
    platform::ClrScr();
    ShowBanner();
    platform::TextColor(LightGreen);
    std::string keys;
    for (const DoorChoice& door : DoorChoices()) {
        platform::ConsoleWriteLn(door.menu_line);
        keys += door.key;
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(Yellow);
    platform::ConsoleWrite("Command Number : ");
    const char key = WaitForKey(keys);
    for (const DoorChoice& door : DoorChoices()) {
        if (door.key == key) return door.file_name;
    }
    return {};
}

void AskBbsType(platform::TextFileWriter& file) {
    platform::ClrScr();
    platform::TextColor(LightBlue);
    std::string keys;
    for (const BbsTypeChoice& type : BbsTypeChoices()) {
        platform::ConsoleWriteLn(type.menu_line);
        keys += type.key;
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(Yellow);
    platform::ConsoleWrite("BBS Type : ");
    const char key = WaitForKey(keys);
    for (const BbsTypeChoice& type : BbsTypeChoices()) {
        if (type.key != key) continue;
        platform::TextColor(LightBlue);
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn(type.keyword);
        file.WriteLn("BBSTYPE " + std::string(type.keyword));
    }
}

void AskInternalRoutines(platform::TextFileWriter& file) {
    platform::ClrScr();
    platform::TextColor(LightBlue);
    platform::ConsoleWriteLn("Selecting this option will cause jambrel to use it's internal");
    platform::ConsoleWriteLn("buffered comm routines. If you do not have a fossil, it is a good");
    platform::ConsoleWriteLn("idea to use this option.");
    platform::ConsoleWriteLn();
    platform::TextColor(Yellow);
    platform::ConsoleWrite("Internal (No): ");
    const char key = WaitForKey("YyNn\r");
    const bool internal = key == 'Y' || key == 'y';
    if (internal) file.WriteLn("INTERNAL");
    platform::TextColor(LightRed);
    platform::ConsoleWriteLn(internal ? "Yes" : "No");
}

void AskColor(platform::TextFileWriter& file) {
    platform::TextColor(Yellow);
    platform::ConsoleWrite("Do you have COLOR? (Yes): ");
    const char key = WaitForKey("YyNn\r");
    const bool mono = key == 'N' || key == 'n';
    if (mono) file.WriteLn("MONO");
    platform::TextColor(LightRed);
    platform::ConsoleWriteLn(mono ? "No" : "Yes");
}

void ShowDone(platform::TextFileWriter& file, std::string_view file_name) {
    platform::ClrScr();
    ShowBanner();
    platform::TextColor(LightRed);
    platform::ConsoleWrite("\xFE ");
    platform::TextColor(Grey);
    platform::ConsoleWrite("Writing " + std::string(file_name) + ": ");
    file.Close();
    platform::TextColor(BlinkingWhite);
    platform::ConsoleWriteLn("Done.");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(LightCyan);
    platform::ConsoleWriteLn("Kivota, Zembrik and Tolvane read this file when they start.");
    platform::TextColor(Grey);
    platform::ConsoleWriteLn("Run Velarin again at any time to write it anew.");
    platform::ConsoleWriteLn();
}

}  // namespace

void RunSetupDialogue() {
    const std::string_view file_name = ChooseDoorFile();
    platform::TextColor(LightRed);
    platform::TextFileWriter file;
    file.Create(file_name);

    platform::ClrScr();
    Ask(file, "SysOps First Name : ", "SYSOPFIRST");
    Ask(file, "SysOps Last Name  : ", "SYSOPLAST");
    Ask(file, "BBS Name          : ", "BBSNAME");
    AskBbsType(file);
    Ask(file, "Modem Commport : ", "COMPORT");
    AskInternalRoutines(file);
    AskColor(file);
    file.WriteLn("STATUS ON");
    file.WriteLn("STATFORE 0");
    file.WriteLn("STATBACK 7");
    ShowDone(file, file_name);
}
