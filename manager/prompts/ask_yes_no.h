// The yes/no question, in the forms the screens ask it.
#pragma once

#include <string_view>

// The question with its default in brackets; true for yes.
bool AskYesNo(std::string_view question, bool default_yes);
// AskYesNo, also telling whether Enter (taking the default) answered it, for the screens where
// Enter and a typed letter lead on differently.
struct YesNoAnswer {
    bool yes = false;
    bool by_enter = false;
};
YesNoAnswer AskYesNoAnswer(std::string_view question, bool default_yes);
// Only the question and its default in brackets, for a screen that reads the answer its own way.
void WriteYesNoQuestion(std::string_view question, bool default_yes);
// The question with the default No, answered by any one key: true for Y or y only; "Yes" or
// "No" is written in white and the line ended.
bool AskYesNoAnyKey(std::string_view question);
