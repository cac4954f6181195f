// The yes/no question: only Y, y, N, n and Enter answer it; every other key is ignored unseen.
#include "manager/colored_text.h"
#include "manager/prompts.h"

#include "platform/console.h"

void WriteYesNoQuestion(std::string_view question, bool default_yes) {
    WriteColored(7, question);
    WriteColored(8, " [");
    WriteColored(15, default_yes ? "Yes" : "No");
    WriteColored(8, "]");
    WriteColored(7, ": ");
}

bool AskYesNo(std::string_view question, bool default_yes) {
    WriteYesNoQuestion(question, default_yes);
    bool answer = default_yes;
    for (;;) {
        // An extended key arrives whole, so its scan code can never pass for a letter.
        const platform::BiosKey key = platform::ReadBiosKey();
        if (key.character == 'Y' || key.character == 'y') {
            answer = true;
            break;
        }
        if (key.character == 'N' || key.character == 'n') {
            answer = false;
            break;
        }
        if (key.character == '\r')
            break;
    }
    WriteColored(15, answer ? "Yes" : "No");
    platform::ConsoleWriteLn();
    return answer;
}
