// VELARIN: writes the door configuration file of Kivota, Zembrik or Tolvane by question and
// answer. It reads no command line and ends with exit code 0.
#include "setup/setup_dialogue.h"
#include "platform/exit_chain.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    platform::StartProgram({.name = "velarin", .usage = "Velarin takes no arguments; it asks its questions."}, argc,
                           argv);
    RunSetupDialogue();
    platform::Halt(0);
}
