#include "platform/stdio_line.h"

#include "platform/com_ports.h"
#include "platform/exit_chain.h"
#include "platform/fd_line.h"

#include <optional>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<termios> g_saved_settings;

// Output still queued goes out first, in raw mode: restored settings would turn its CR LF
// into CR CR LF.
void RestoreStdioTerminal() {
    if (!g_saved_settings) return;
    PushComOutput();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &*g_saved_settings);
    g_saved_settings.reset();
}

void MakeRaw() {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
    if (!g_saved_settings) {
        g_saved_settings = settings;
        InstallExitProcedure(RestoreStdioTerminal);
    }
    cfmakeraw(&settings);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

class StdioLine : public FdLine {
public:
    StdioLine() : FdLine(STDIN_FILENO, STDOUT_FILENO, false) {
        if (isatty(STDIN_FILENO)) MakeRaw();
    }
    ~StdioLine() override { RestoreStdioTerminal(); }
};

}  // namespace

std::unique_ptr<HostLine> OpenStdioLine() { return std::make_unique<StdioLine>(); }

}  // namespace platform
