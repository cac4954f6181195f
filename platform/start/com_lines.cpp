#include "platform/start/com_lines.h"

#include "platform/lines/line_option.h"
#include "platform/lines/stdio_line.h"
#include "platform/screen/console.h"
#include "platform/start/headless.h"
#include "platform/start/machine.h"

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
    return option && (option->kind == LineOption::Kind::Stdio ||
                      (option->kind == LineOption::Kind::Descriptor && option->descriptor <= STDOUT_FILENO));
}

// A line with ",utf8" added when --utf8 asks for it on every port (an empty line stays empty).
std::string WithUtf8IfAsked(std::string line) {
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(line, why_not);
    if (Lines().utf8 && option && !option->utf8)
        line += ",utf8";
    return line;
}

// A caller's terminal handed over in cooked mode (as BBSes hand over a pseudo-terminal) would
// echo every key typed while the door reads its files, turn an Enter into LF and make Ctrl-C
// and Ctrl-\ signals: it goes raw before anything else is done.
void MakeGivenTerminalLinesRaw(const std::array<std::string, 4>& lines) {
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

}  // namespace

void TakeComLineOptions(const PlatformOptions& options, bool takes_com_options) {
    MakeGivenTerminalLinesRaw(options.com_lines);
    Lines().utf8 = options.utf8;
    for (size_t port = 0; port < Lines().lines.size(); ++port) {
        Lines().given[port] = !options.com_lines[port].empty();
        Lines().lines[port] = WithUtf8IfAsked(options.com_lines[port]);
    }
    if (takes_com_options && StandardInputIsSocket())
        for (std::string& line : Lines().lines)
            if (line.empty())
                line = WithUtf8IfAsked("stdio");
}

std::string ComLineOption(int port) {
    return port >= 1 && port <= 4 ? Lines().lines[port - 1] : std::string();
}

bool ComLineGiven(int port) {
    return port >= 1 && port <= 4 && Lines().given[size_t(port - 1)];
}

bool ComLineOnStandardInputOutput() {
    for (const std::string& line : Lines().lines)
        if (IsStandardInputOutput(line)) return true;
    return false;
}

void SetComLine(int port, std::string_view line) {
    if (port < 1 || port > 4 || Lines().given[size_t(port - 1)])
        return;
    Lines().lines[size_t(port - 1)] = WithUtf8IfAsked(std::string(line));
    if (IsStandardInputOutput(line)) {
        SetHeadless(true);
        KeepConsoleHeadless();
    }
}

}  // namespace platform
