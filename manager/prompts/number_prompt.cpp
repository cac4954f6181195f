// The three-digit number prompt; see number_prompt.h.
#include "manager/prompts/number_prompt.h"

#include "manager/data/working_state.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

std::optional<int> AskThreeDigits(int label_color, std::string_view label) {
    WriteColored(label_color, label);
    platform::TextColor(White);
    ReadNumber(3);
    return Session().ChosenNumber;
}
