#include "door/door_check.h"

#include "common/board_check.h"
#include "common/door_config/config_file.h"
#include "doorrt/config/bbs_types.h"
#include "doorrt/config/command_line_switches.h"
#include "doorrt/config/door_arguments.h"
#include "doorrt/config/door_info.h"
#include "platform/dos/file_access.h"
#include "platform/start/com_lines.h"
#include "platform/start/exit_chain.h"

#include <string>

namespace {

constexpr platform::OptionDeclaration CheckOption[] = {
    {"check", "", "--check [/Pdir /Nx]",
     "KIVOTA.CTL and the board checked as a run with these\narguments would use them, without a call; exit code 0\n"
     "when nothing is wrong, 1 with a line for each problem"},
};
constexpr platform::OptionGroup Groups[] = {{"", 23, CheckOption}};

constexpr int ComPortCount = 4;
constexpr std::string_view LineKinds =
    "(stdio, fd:N, tcp:HOST:PORT, listen:HOST:PORT, unix:PATH or a serial device)";

std::string KeywordOfBbsType(uint8_t code) {
    for (const BbsTypeKeyword& type : BbsTypeKeywords())
        if (type.code == code) return std::string(type.keyword);
    return std::string(BbsTypeName(code));
}

bool AnyComLine() {
    for (int port = 1; port <= ComPortCount; ++port)
        if (!platform::ComLineOption(port).empty()) return true;
    return false;
}

void CheckDropDirectory(const DoorInfoRecord& run, BoardProblems& problems) {
    if (!BbsTypeReadsDropFile(run.BbsType)) return;
    const platform::FileFacts directory =
        platform::LookAtFile(run.DropPath.empty() ? "." : run.DropPath);
    const std::string drop_file(BbsTypeDropFileName(run.BbsType));
    if (!directory.exists || !directory.is_directory)
        problems.push_back(
            {directory.host_path, "the drop-file directory, where the door looks for " + drop_file +
                                      ", does not exist: correct /P on the door's command line"});
    else if (!directory.readable)
        problems.push_back({directory.host_path, "the drop-file directory cannot be read by user " +
                                                     platform::RunningUserName() + ": " +
                                                     platform::PermissionFix(directory, false)});
}

// The caller's line: a drop file other than DOOR32.SYS names a COM port, and on Linux the port
// needs a --comN= line; the number a Linux BBS writes often means nothing, which FORCECOM
// settles.
void CheckComLine(const DoorInfoRecord& run, const ConfigCheck& config, BoardProblems& problems,
                  BoardProblems& notes) {
    if (!BbsTypeReadsDropFile(run.BbsType) || run.BbsType == Door32BbsType) return;
    const std::string type = "BBSTYPE " + KeywordOfBbsType(run.BbsType);
    if (run.ComPortForced) {
        const int port = run.ComPort;
        if (port >= 1 && port <= ComPortCount && platform::ComLineOption(port).empty())
            problems.push_back({config.PlaceOf("FORCECOM"),
                                "FORCECOM " + std::to_string(port) +
                                    ", but the door is given no line for COM" +
                                    std::to_string(port) + ": start it with --com" +
                                    std::to_string(port) + "=LINE " + std::string(LineKinds)});
        return;
    }
    if (!AnyComLine()) {
        problems.push_back(
            {config.PlaceOf("BBSTYPE"), type +
                                            " reads a drop file that names the caller's COM port, "
                                            "but the door is given no line for any port: start it "
                                            "with --com1=LINE " +
                                            std::string(LineKinds) + ", and add FORCECOM 1"});
        return;
    }
    notes.push_back({config.PlaceOf("BBSTYPE"),
                     type + ": the COM port the drop file names picks the line; if the BBS "
                            "writes 0 or a port the door has no line for, add FORCECOM "
                            "with the port of the --com line"});
}

}  // namespace

std::span<const platform::OptionGroup> DoorOptionGroups() { return Groups; }

void RunDoorCheck() {
    BoardProblems problems;
    BoardProblems notes;
    const ConfigCheck config = CheckConfigFile(DoorConfigFileName, problems);
    DoorInfoRecord run;
    static_cast<DoorSettings&>(run) = config.settings;
    ApplyCommandLine(run, DoorArguments);
    CheckDropDirectory(run, problems);
    CheckComLine(run, config, problems, notes);
    CheckDataFiles(BoardProgram::Door, problems);
    platform::Halt(ReportBoardCheck("kivota", problems, notes));
}
