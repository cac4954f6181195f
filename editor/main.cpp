// Tessun, the bulletin text editor: edits the text file named on its command line and leaves
// the result in temp.txt.
#include "editor/editor_session.h"
#include "platform/start/program.h"

namespace {

constexpr std::string_view Usage =
    "The bulletin text editor that MORVEK runs.\n"
    "\n"
    "Arguments:\n"
    "  FILE  the text file to edit; F1 saves the text to temp.txt, ESC abandons it (temp.txt\n"
    "        then holds /a)";

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = platform::StartProgram({"tessun", Usage}, argc, argv).operands;
    RunEditor(arguments);
}
