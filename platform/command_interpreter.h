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
// result; it is returned for the callers that must tell the sysop about a failure.
bool RunCommandInterpreter(std::string_view command_line);

// The two commands carried out natively, for callers that want them by name.
bool DeleteFile(std::string_view dos_name);
bool CopyFile(std::string_view from_dos_name, std::string_view to_dos_name);
// rename(2) after the DOS name resolution: the atomic replacement the purge relies on.
bool RenameFile(std::string_view from_dos_name, std::string_view to_dos_name);

// Runs a program and waits for it, the terminal handed over and taken back around the call.
// The name is matched without regard to case in the current directory, with or without
// ".EXE"; failing that, the program of that name next to the running program's executable
// (so "Tessun.Exe" finds build/bin/tessun). Returns its exit code, or -1 when it could not be
// started.
int RunProgram(std::string_view dos_name, const std::vector<std::string>& arguments);

}  // namespace platform
