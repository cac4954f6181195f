// What the programs asked of COMMAND.COM and of DOS's program loader. "/C DEL name" and
// "/C COPY from to" are carried out natively with the same result on disk (a copy is written
// under a temporary name and renamed into place, so no reader sees half a file); an empty
// command line is the sysop's shell: COMSPEC when it names an executable, else $SHELL, else
// /bin/sh, with the terminal handed back in normal mode and redrawn afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Runs "COMSPEC <command_line>" and waits. Like the original the caller does not look at the
// result; it is returned for the callers that must tell the sysop about a failure. "/C DEL"
// and "/C COPY" (any letter case) are done natively whatever COMSPEC says: true when done. The
// empty command line is the shell: true when it could be started. Any other command line runs
// COMSPEC with its words as arguments: true when it ended with exit code 0; false when COMSPEC
// names no executable. COMSPEC and $SHELL are DOS names when they hold a directory (so
// "C:\COMMAND.COM" works with --drive-c=), else names looked up in PATH. While a child runs,
// SIGINT and SIGQUIT are ignored by this program, as system(3) does: a Ctrl+C typed in the
// child reaches this program too and must not end it.
bool RunCommandInterpreter(std::string_view command_line);

// The two commands carried out natively, for callers that want them by name.
bool DeleteFile(std::string_view dos_name);
bool CopyFile(std::string_view from_dos_name, std::string_view to_dos_name);
// The copy for a program that must not go on without it: a failure is the stop on I/O errors,
// naming the file that could not be read or the copy that could not be written.
void CopyFileOrStop(std::string_view from_dos_name, std::string_view to_dos_name);
// rename(2) after the DOS name resolution: the atomic replacement the purge relies on.
bool RenameFile(std::string_view from_dos_name, std::string_view to_dos_name);

// Runs a program and waits for it, the terminal handed over and taken back around the call.
// The name is matched without regard to case in the current directory, with or without
// ".EXE"; failing that, the program of that name next to the running program's executable
// (so "Tessun.Exe" finds build/bin/tessun). Only an executable regular file counts, so a DOS
// TESSUN.EXE left in the directory is passed over for the native one. Returns its exit code,
// 128 + the signal that ended it, or -1 when it could not be started or its end could not be
// learned.
int RunProgram(std::string_view dos_name, const std::vector<std::string>& arguments);

}  // namespace platform
