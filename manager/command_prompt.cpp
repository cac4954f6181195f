// The command prompt and its key wait; see command_prompt.h.
#include "manager/command_prompt.h"

#include "manager/colored_text.h"

#include "platform/console.h"

void WriteCommandPrompt() {
    WriteColored(8, "[");
    WriteColored(14, "Command");
    WriteColored(8, "]");
    WriteColored(7, ": ");
}

// Waits until a listed key comes and echoes that key alone. Case counts: with "Q" as the list, a
// typed q is ignored.
char ReadCommand(std::string_view commands) {
    for (;;) {
        const char character = char(platform::ReadBiosKey().character);
        // Character 0 is refused even if the list itself holds a zero byte.
        if (character != 0 && commands.find(character) != std::string_view::npos) {
            WriteColored(15, std::string_view(&character, 1));
            return character;
        }
    }
}
