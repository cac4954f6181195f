// The command prompt and its key wait; see command_prompt.h.
#include "manager/prompts/command_prompt.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

// Draws the command prompt and turns raw key presses into one accepted command, echoed only once
// it has matched.
void WriteCommandPrompt() {
    WriteColored(DarkGray, "[");
    WriteColored(Yellow, "Command");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
}

char ReadCommand(std::string_view commands) {
    for (;;) {
        const char character = char(platform::ReadBiosKey().character);
        // An extended key gives character 0 and is dropped here. The match is exact, so a caller
        // taking both cases lists both, as in "AaBbQq".
        if (character != 0 && commands.find(character) != std::string_view::npos) {
            WriteColored(White, std::string_view(&character, 1));
            return character;
        }
    }
}
