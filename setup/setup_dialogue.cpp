#include "setup/setup_dialogue.h"

#include "platform/keyboard/console_keyboard.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"
#include "platform/start/exit_chain.h"
#include "setup/com_port_answer.h"
#include "setup/config_file.h"
#include "setup/old_answers.h"
#include "setup/setup_choices.h"

#include <optional>
#include <string>
#include <vector>

using namespace platform::pc_color;

namespace {

// What the sysop answered; written only once every question has been answered.
struct SetupAnswers {
    std::string first_name;
    std::string last_name;
    std::string bbs_name;
    // A view into the constant table of BBS types, which outlives the answers.
    std::string_view bbs_type;
    std::string com_port;
    bool internal = false;
    // The reverse of the question on the screen: No to colour sets it.
    bool mono = false;
};

void ShowBanner() {
    platform::TextColor(LightGray);
    platform::ConsoleWrite("* ");
    platform::TextColor(LightCyan);
    platform::ConsoleWrite("Velarin v1.1");
    platform::TextColor(LightGray);
    platform::ConsoleWriteLn(" - configuration for the Jambrel doors");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
}

// The sysop pressed Esc or Ctrl-C: nothing has been written, and the screen says so.
[[noreturn]] void Leave(std::string_view file_name) {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(LightRed);
    platform::ConsoleWrite("\xFE ");
    platform::TextColor(LightGray);
    if (file_name.empty())
        platform::ConsoleWriteLn("Left without writing anything.");
    else
        platform::ConsoleWriteLn("Left without writing: " + std::string(file_name) +
                                 " is as it was.");
    platform::Halt(0);
}

// The next key that is one of the wanted characters, without echo. An extended key arrives as
// 0 and its scan code; both are passed over, so a scan code never counts as a character.
char WaitForKey(std::string_view wanted, std::string_view file_name) {
    for (;;) {
        const char key = char(platform::ReadKey());
        if (key == 0) {
            platform::ReadKey();
            continue;
        }
        if (platform::LeaveKeys.find(key) != std::string_view::npos) Leave(file_name);
        if (wanted.find(key) != std::string_view::npos) return key;
    }
}

// The file's old answer, when it has one, is shown after the prompt in brackets, and Enter alone
// keeps it.
std::string Ask(std::string_view prompt, std::string_view file_name,
                const std::optional<std::string>& old_answer) {
    platform::TextColor(Yellow);
    platform::ConsoleWrite(prompt);
    if (old_answer) platform::ConsoleWrite("[" + *old_answer + "] ");
    platform::TextColor(LightRed);
    const std::optional<std::string> answer =
        platform::ReadLineUnlessLeft(255, platform::LeaveKeys);
    if (!answer) Leave(file_name);
    return answer->empty() && old_answer ? *old_answer : *answer;
}

std::string_view ChooseDoorFile() {
    platform::ClrScr();
    ShowBanner();
    platform::TextColor(LightGreen);
    std::string keys;
    for (const DoorChoice& door : DoorChoices()) {
        platform::ConsoleWriteLn(door.menu_line);
        // The accepted keys are gathered from the rows being shown, so a new row in the table is
        // accepted without a change here.
        keys += door.key;
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(Yellow);
    platform::ConsoleWrite("Command Number : ");
    const char key = WaitForKey(keys, {});
    for (const DoorChoice& door : DoorChoices()) {
        if (door.key == key) return door.file_name;
    }
    // Not reached while the keys come from these same rows, as WaitForKey returns nothing else.
    return {};
}

std::string_view AskBbsType(std::string_view file_name, std::optional<std::string_view> old_type) {
    platform::ClrScr();
    platform::TextColor(LightBlue);
    std::string keys;
    for (const BbsTypeChoice& type : BbsTypeChoices()) {
        platform::ConsoleWriteLn(type.menu_line);
        keys += type.keys;
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(Yellow);
    platform::ConsoleWrite("BBS Type : ");
    if (old_type) {
        platform::ConsoleWrite("[" + std::string(*old_type) + "] ");
        keys += '\r';
    }
    const char key = WaitForKey(keys, file_name);
    if (key == '\r') {
        platform::TextColor(LightBlue);
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn(*old_type);
        return *old_type;
    }
    for (const BbsTypeChoice& type : BbsTypeChoices()) {
        if (type.keys.find(key) == std::string_view::npos) continue;
        platform::TextColor(LightBlue);
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn(type.keyword);
        return type.keyword;
    }
    return {};
}

// Asked again until the answer is a port the door can read.
std::string AskComPort(std::string_view file_name, const std::optional<std::string>& old_port) {
    for (;;) {
        const std::optional<std::string> port =
            ComPortNumber(Ask("Modem Commport : ", file_name, old_port));
        if (port) return *port;
        platform::TextColor(LightBlue);
        platform::ConsoleWriteLn("Type COM1 to COM4, or the port's number (0 to 255).");
    }
}

// Enter keeps the file's old answer; without a file it is No.
bool AskInternalRoutines(std::string_view file_name, bool old_internal) {
    platform::ClrScr();
    platform::TextColor(LightBlue);
    platform::ConsoleWriteLn("Selecting this option will cause jambrel to use it's internal");
    platform::ConsoleWriteLn("buffered comm routines. If you do not have a fossil, it is a good");
    platform::ConsoleWriteLn("idea to use this option.");
    platform::ConsoleWriteLn();
    platform::TextColor(Yellow);
    platform::ConsoleWrite(old_internal ? "Internal (Yes): " : "Internal (No): ");
    const char key = WaitForKey("YyNn\r", file_name);
    const bool internal = key == '\r' ? old_internal : key == 'Y' || key == 'y';
    platform::TextColor(LightRed);
    platform::ConsoleWriteLn(internal ? "Yes" : "No");
    return internal;
}

// Enter keeps the file's old answer; without a file it is Yes.
bool AskMono(std::string_view file_name, bool old_mono) {
    platform::TextColor(Yellow);
    platform::ConsoleWrite(old_mono ? "Do you have COLOR? (No): " : "Do you have COLOR? (Yes): ");
    const char key = WaitForKey("YyNn\r", file_name);
    const bool mono = key == '\r' ? old_mono : key == 'N' || key == 'n';
    platform::TextColor(LightRed);
    platform::ConsoleWriteLn(mono ? "No" : "Yes");
    return mono;
}

// No value makes the merge drop an old line of that keyword: answering No to the internal routines
// takes an existing INTERNAL line out of the file.
std::optional<std::string> LineIf(bool wanted, std::string_view line) {
    if (!wanted) return std::nullopt;
    return std::string(line);
}

// In the order of a new file. The colour answer governs COLOR too, so an old COLOR line cannot
// undo a MONO answer; the status-line settings are never asked about and keep the sysop's own.
std::vector<ConfigSetting> SettingsOf(const SetupAnswers& answers) {
    // The merge uses the position in this list to place lines the old file lacks, so moving a row
    // changes where its line goes. The true in the last three rows sets keeps_existing: "STATUS
    // ON" is written only when the old file has no STATUS line.
    return {
        {{"SYSOPFIRST"}, "SYSOPFIRST " + answers.first_name},
        {{"SYSOPLAST"}, "SYSOPLAST " + answers.last_name},
        {{"BBSNAME"}, "BBSNAME " + answers.bbs_name},
        {{"BBSTYPE"}, "BBSTYPE " + std::string(answers.bbs_type)},
        {{"COMPORT"}, "COMPORT " + answers.com_port},
        {{"INTERNAL"}, LineIf(answers.internal, "INTERNAL")},
        {{"MONO", "COLOR"}, LineIf(answers.mono, "MONO")},
        {{"STATUS"}, "STATUS ON", true},
        {{"STATFORE"}, "STATFORE 0", true},
        {{"STATBACK"}, "STATBACK 7", true},
    };
}

void WriteAndShowDone(const SetupAnswers& answers, std::string_view file_name) {
    platform::ClrScr();
    ShowBanner();
    platform::TextColor(LightRed);
    platform::ConsoleWrite("\xFE ");
    platform::TextColor(LightGray);
    platform::ConsoleWrite("Writing " + std::string(file_name) + ": ");
    // The write stands between the two halves of the message, so "Done." appears only once it has
    // returned.
    WriteConfigFile(file_name, SettingsOf(answers));
    platform::TextColor(Blink + White);
    platform::ConsoleWriteLn("Done.");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::TextColor(LightCyan);
    platform::ConsoleWriteLn("Kivota, Zembrik and Tolvane read this file when they start.");
    platform::TextColor(LightGray);
    platform::ConsoleWriteLn("Run Velarin again at any time to write it anew.");
    platform::ConsoleWriteLn();
}

}  // namespace

void RunSetupDialogue() {
    const std::string_view file_name = ChooseDoorFile();
    platform::TextColor(LightRed);

    const OldAnswers old = OldAnswersOf(ReadOldConfigLines(file_name));
    SetupAnswers answers;
    platform::ClrScr();
    answers.first_name = Ask("SysOps First Name : ", file_name, old.first_name);
    answers.last_name = Ask("SysOps Last Name  : ", file_name, old.last_name);
    answers.bbs_name = Ask("BBS Name          : ", file_name, old.bbs_name);
    answers.bbs_type = AskBbsType(file_name, old.bbs_type);
    answers.com_port = AskComPort(file_name, old.com_port);
    answers.internal = AskInternalRoutines(file_name, old.internal);
    answers.mono = AskMono(file_name, old.mono);
    WriteAndShowDone(answers, file_name);
}
