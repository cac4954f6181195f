// Tessun, the bulletin text editor: edits the text file named on its command line and leaves
// the result in temp.txt.
#include "editor/editor_session.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    const auto arguments = platform::StartProgram(
        {"tessun", "tessun FILE    edit FILE; the text is saved to temp.txt (F1) or abandoned (ESC)"}, argc, argv);
    RunEditor(arguments);
}
