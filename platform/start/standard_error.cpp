#include "platform/start/standard_error.h"

#include "platform/lines/stdio_line.h"
#include "platform/start/headless.h"
#include "platform/start/machine.h"
#include "platform/text/visible_text.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Standard error is often the caller's terminal, which the door has put in raw mode: there
// a bare LF would leave the next line starting under the end of this one.
void Write(std::string_view line) {
    std::fprintf(stderr, "%s%s", VisibleUtf8(line).c_str(),
                 RawTerminalOutput(STDERR_FILENO) ? "\r\n" : "\n");
    std::fflush(stderr);
}

}  // namespace

void SetStandardErrorName(std::string_view program_name) {
    TheMachine().program_name = program_name;
}

void WriteStandardErrorLine(std::string_view line) {
    const std::string text = TheMachine().program_name.empty()
                                 ? std::string(line)
                                 : TheMachine().program_name + ": " + std::string(line);
    if (Headless())
        Write(text);
    else
        TheMachine().held_error_lines.push_back(text);
}

void WriteStandardErrorNow(std::string_view line) { Write(line); }

void WriteHeldStandardErrorLines() {
    for (const std::string& line : TheMachine().held_error_lines)
        Write(line);
    TheMachine().held_error_lines.clear();
}

}  // namespace platform
