// VELARIN: writes the door configuration file of Kivota, Zembrik or Tolvane by question and
// answer. It reads no command line and ends with exit code 0.
#include "platform/start/exit_chain.h"
#include "platform/start/program.h"
#include "setup/setup_dialogue.h"

namespace {

constexpr std::string_view Usage =
    "The setup of the door configuration file: question by question it writes KIVOTA.CTL,\n"
    "ZEMBRIK.CTL or TOLVANE.CTL in the current directory. It takes no arguments.";

}  // namespace

int main(int argc, char** argv) {
    platform::StartProgram({.name = "velarin", .usage = Usage}, argc, argv);
    RunSetupDialogue();
    platform::Halt(0);
}
