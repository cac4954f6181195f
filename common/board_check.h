// A sysop's check of a board (kivota --check, morvek --check): every file a run would read or
// write, looked at as that run would use it but without a call and without changing anything,
// and each problem named with its file (and line), what is wrong and what to do.
#pragma once

#include "common/door_config/door_settings.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct BoardProblem {
    std::string place;  // the full path, with " line N" for a line of a text file
    std::string text;   // what is wrong, then what to do
};

using BoardProblems = std::vector<BoardProblem>;

// Which program's use of the files is checked: the door reads KIVOTA.DAT, and writes the
// caller records, the colours (when missing) and the news files; MORVEK writes them all.
enum class BoardProgram { Door, Manager };

// KIVOTA.DAT, KIVOTA.USR, KIVOTA.CLR, KIVQWK.DAT and the board's directory: present where the
// program needs them, readable and writable as it uses them, whole records only.
void CheckDataFiles(BoardProgram program, BoardProblems& problems);

// KIVOTA.CTL read as a run reads it, every line (not only those before a bad one): unknown
// keywords, values a keyword cannot take, numbers outside their range; and the LOGFILE it names.
struct ConfigCheck {
    DoorSettings settings;
    std::string path;                                       // the file's full path
    std::map<std::string, int, std::less<>> keyword_lines;  // the line that last set each keyword
    bool found = false;
    // The file's place for a keyword: its path and the line that set it, the path alone if none.
    std::string PlaceOf(std::string_view keyword) const;
};
ConfigCheck CheckConfigFile(std::string_view file_name, BoardProblems& problems);

// The problems on standard output, one line each ("PATH line N: what is wrong: what to do"),
// then the notes (advice for a setup that may be right, "note: PATH: ..."), then a last line
// that counts the problems. 0 when there are none and the report was written, 1 otherwise.
int ReportBoardCheck(std::string_view program_name, const BoardProblems& problems,
                     const BoardProblems& notes = {});
