// The drop files that BBSes write as text, one fact per line. Each reader is a row: the file
// name (joined to DropPath), the line shown on the local screen before it is opened, the
// notice when it cannot be opened, how many lines from the top it reads, and the procedure
// that takes the facts from those lines into DoorInfo.
#pragma once

#include "doorrt/config/door_info.h"

#include <string>
#include <string_view>
#include <vector>

// The first lines of a drop file, without their line ends and at most 255 characters each.
// A line past the end of the file is empty, so a short file reads as one with empty lines.
class DropLines {
public:
    explicit DropLines(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
    // Line number counted from 1.
    std::string_view Line(size_t number) const {
        return number >= 1 && number <= m_lines.size() ? std::string_view(m_lines[number - 1])
                                                       : std::string_view();
    }

private:
    std::vector<std::string> m_lines;
};

using DropLineParser = void (*)(DoorInfoRecord& info, const DropLines& lines);

struct TextDropFile {
    std::string file_name;
    std::string opening_line;  // empty: none
    std::string fatal_notice;  // shown after "ERROR: "
    size_t lines_used = 0;     // the file must have this many
    DropLineParser parse = nullptr;
    size_t lines_also_read = 0;  // after lines_used, read when the file has them
};

// DORINFOx.DEF (QuickBBS, RBBS-PC): the node number is part of the name, without leading
// zeros (node 12 reads DORINFO12.DEF).
TextDropFile DorinfoDropFile(int node);
// The DORINFOx.DEF to read in the directory for the node: its own, or DORINFO1.DEF when the
// node's own is missing and DORINFO1.DEF is there (Magicka writes DORINFO1.DEF whatever the
// node), which the sysop is told.
TextDropFile DorinfoDropFileIn(const std::string& directory, int node);
extern const TextDropFile ChainTxtDropFile;     // WWIV
extern const TextDropFile InfoBbsDropFile;      // Phoenix
extern const TextDropFile CallinfoBbsDropFile;  // Wildcat
extern const TextDropFile DoorSysDropFile;
extern const TextDropFile SfdoorsDatDropFile;  // Spitfire
extern const TextDropFile JumperDatDropFile;   // 2AM-BBS
// DOOR32.SYS also sets the host line of COM1 (the caller's descriptor or stdio), and an unknown
// comm type in it ends the run with a notice.
extern const TextDropFile Door32SysDropFile;
