#include "platform/start/com_lines.h"

#include "platform/lines/line_option.h"
#include "platform/lines/stdio_line.h"
#include "platform/start/headless.h"
#include "platform/start/machine.h"
#include "platform/start/session_terminal.h"

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

ComLineSettings& Lines() { return TheMachine().com_lines; }

bool StandardInputIsSocket() {
    struct stat status {};
    return fstat(STDIN_FILENO, &status) == 0 && S_ISSOCK(status.st_mode);
}

bool IsStandardInputOutput(std::string_view line) {
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(line, why_not);
    return option && option->OnStandardInputOutput();
}

// The terminal of the sysop's local console: standard input/output, or a descriptor that is the
// same terminal (standard error, a copy).
bool IsConsoleTerminal(std::string_view line) {
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(line, why_not);
    return option &&
           (option->OnStandardInputOutput() || (option->kind == LineOption::Kind::Descriptor &&
                                                IsStandardInputTerminal(option->descriptor)));
}

// A line with ",utf8" added when --utf8 asks for it on every port (an empty line stays empty).
std::string WithUtf8IfAsked(std::string line) {
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(line, why_not);
    if (Lines().utf8 && option && !option->utf8) line += ",utf8";
    return line;
}

// A caller's terminal handed over in cooked mode (as BBSes hand over a pseudo-terminal) would
// echo every key typed while the door reads its files, turn an Enter into LF and make Ctrl-C
// and Ctrl-\ signals: it goes raw before anything else is done.
void MakeTerminalLinesRaw(const std::array<std::string, 4>& lines) {
    for (const std::string& line : lines) {
        std::string why_not;
        const std::optional<LineOption> option = ParseLineOption(line, why_not);
        if (!option) continue;
        if (option->kind == LineOption::Kind::Stdio)
            MakeTerminalRaw(STDIN_FILENO);
        else if (option->kind == LineOption::Kind::Descriptor)
            MakeTerminalRaw(option->descriptor);
    }
}

// Every port without a line takes standard input/output. On the terminal of a BBS the ports
// are settled: the caller's socket that the BBS leaves open in the door, and that a DOOR32.SYS
// names, is read by the BBS's own relay, and a door reading it too would take keys from it.
void DefaultToStandardInputOutput(bool settled) {
    for (size_t port = 0; port < Lines().lines.size(); ++port) {
        if (!Lines().lines[port].empty()) continue;
        Lines().lines[port] = WithUtf8IfAsked("stdio");
        Lines().given[port] = settled;
    }
}

}  // namespace

void TakeComLineOptions(const PlatformOptions& options, bool takes_com_options) {
    Lines().utf8 = options.utf8;
    for (size_t port = 0; port < Lines().lines.size(); ++port) {
        Lines().given[port] = !options.com_lines[port].empty();
        Lines().lines[port] = WithUtf8IfAsked(options.com_lines[port]);
    }
    if (takes_com_options && options.local_console == LocalConsole::Automatic &&
        LeadsStandardInputTerminalSession())
        DefaultToStandardInputOutput(true);
    else if (takes_com_options && StandardInputIsSocket())
        DefaultToStandardInputOutput(false);
    MakeTerminalLinesRaw(Lines().lines);
}

std::string ComLineOption(int port) {
    return port >= 1 && port <= 4 ? Lines().lines[port - 1] : std::string();
}

bool ComLineSettled(int port) { return port >= 1 && port <= 4 && Lines().given[size_t(port - 1)]; }

bool ComLineOnStandardInputOutput() {
    for (const std::string& line : Lines().lines)
        if (IsStandardInputOutput(line)) return true;
    return false;
}

bool SetComLine(int port, std::string_view line) {
    if (port < 1 || port > 4 || Lines().given[size_t(port - 1)]) return true;
    if (!Headless() && IsConsoleTerminal(line)) return false;
    Lines().lines[size_t(port - 1)] = WithUtf8IfAsked(std::string(line));
    return true;
}

}  // namespace platform
