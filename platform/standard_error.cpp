#include "platform/standard_error.h"

#include "platform/program.h"
#include "platform/stdio_line.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

std::string g_program_name;
std::vector<std::string> g_held_lines;

// Standard error is often the caller's terminal, which the door has put in raw mode: there
// a bare LF would leave the next line starting under the end of this one.
void Write(const std::string& line) {
    std::fprintf(stderr, "%s%s", line.c_str(), RawTerminalOutput(STDERR_FILENO) ? "\r\n" : "\n");
    std::fflush(stderr);
}

}  // namespace

void SetStandardErrorName(std::string_view program_name) { g_program_name = program_name; }

void WriteStandardErrorLine(std::string_view line) {
    const std::string text = g_program_name.empty() ? std::string(line) : g_program_name + ": " + std::string(line);
    if (Headless())
        Write(text);
    else
        g_held_lines.push_back(text);
}

void WriteHeldStandardErrorLines() {
    for (const std::string& line : g_held_lines) Write(line);
    g_held_lines.clear();
}

}  // namespace platform
