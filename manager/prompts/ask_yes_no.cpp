// The yes/no questions: AskYesNo takes only Y, y, N, n and Enter and ignores every other key
// unseen; AskYesNoAnyKey takes any key, and only Y or y is yes.
#include "manager/prompts/ask_yes_no.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

void WriteYesNoQuestion(std::string_view question, bool default_yes) {
    WriteColored(LightGray, question);
    WriteColored(DarkGray, " [");
    WriteColored(White, default_yes ? "Yes" : "No");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
}

YesNoAnswer AskYesNoAnswer(std::string_view question, bool default_yes) {
    WriteYesNoQuestion(question, default_yes);
    YesNoAnswer answer{default_yes, false};
    for (;;) {
        // An extended key arrives whole, so its scan code can never pass for a letter.
        const platform::BiosKey key = platform::ReadBiosKey();
        if (key.character == 'Y' || key.character == 'y') {
            answer.yes = true;
            break;
        }
        if (key.character == 'N' || key.character == 'n') {
            answer.yes = false;
            break;
        }
        if (key.character == '\r') {
            answer.by_enter = true;
            break;
        }
    }
    WriteColored(White, answer.yes ? "Yes" : "No");
    platform::ConsoleWriteLn();
    return answer;
}

bool AskYesNo(std::string_view question, bool default_yes) {
    return AskYesNoAnswer(question, default_yes).yes;
}

bool AskYesNoAnyKey(std::string_view question) {
    WriteYesNoQuestion(question, false);
    const uint8_t typed = platform::ReadBiosKey().character;
    const bool yes = typed == 'Y' || typed == 'y';
    WriteColored(White, yes ? "Yes" : "No");
    platform::ConsoleWriteLn();
    return yes;
}
