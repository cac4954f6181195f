// --check: the board's files as MORVEK reads and writes them, looked at without changing any.
#include "manager/script/script_commands.h"

#include "common/board_check.h"
#include "platform/start/exit_chain.h"

void CheckBoard(const ScriptRequest&) {
    BoardProblems problems;
    CheckDataFiles(BoardProgram::Manager, problems);
    platform::Halt(ReportBoardCheck("morvek", problems));
}
