#include "platform/lines/stdio_line.h"
#include "platform/start/machine.h"

#include "platform/chips/com_ports.h"
#include "platform/lines/fd_line.h"
#include "platform/start/exit_chain.h"

#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::vector<std::pair<int, termios>>& SavedSettings() {
    return TheMachine().saved_terminal_settings;
}

// Output still queued goes out first, in raw mode: restored settings would turn its CR LF
// into CR CR LF. The terminal processes bytes as they are written, so the settings change at
// once, without waiting for a caller who may never take the rest.
void RestoreTerminals() {
    if (SavedSettings().empty()) return;
    PushComOutput();
    for (const auto& [descriptor, settings] : SavedSettings())
        tcsetattr(descriptor, TCSANOW, &settings);
    SavedSettings().clear();
}

bool SettingsSaved(int descriptor) {
    for (const auto& saved : SavedSettings())
        if (saved.first == descriptor) return true;
    return false;
}

}  // namespace

void MakeTerminalRaw(int descriptor) {
    termios settings{};
    if (SettingsSaved(descriptor) || !isatty(descriptor) || tcgetattr(descriptor, &settings) != 0)
        return;
    if (SavedSettings().empty()) InstallExitProcedure(RestoreTerminals);
    SavedSettings().emplace_back(descriptor, settings);
    cfmakeraw(&settings);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    tcsetattr(descriptor, TCSANOW, &settings);
}

bool RawTerminalOutput(int descriptor) {
    termios settings{};
    return isatty(descriptor) && tcgetattr(descriptor, &settings) == 0 &&
           !(settings.c_oflag & OPOST);
}

namespace {

class InheritedLine : public FdLine {
public:
    InheritedLine(int input, int output) : FdLine(input, output, false) { MakeTerminalRaw(input); }
    ~InheritedLine() override { RestoreTerminals(); }
};

}  // namespace

std::unique_ptr<HostLine> OpenStdioLine() {
    return std::make_unique<InheritedLine>(STDIN_FILENO, STDOUT_FILENO);
}

std::unique_ptr<HostLine> OpenDescriptorLine(int descriptor) {
    return std::make_unique<InheritedLine>(descriptor, descriptor);
}

}  // namespace platform
