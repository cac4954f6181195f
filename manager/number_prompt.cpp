// The three-digit number prompt; see number_prompt.h.
#include "manager/number_prompt.h"

#include "manager/colored_text.h"
#include "manager/prompts.h"
#include "manager/working_state.h"

#include "platform/console.h"
#include "platform/pc_colors.h"

using namespace platform::pc_color;

// Writes the label, then lets ReadNumber take up to three digits; the answer comes back through
// the shared ChosenNumber, replacing the earlier choice.
std::optional<int> AskThreeDigits(int label_color, std::string_view label) {
    WriteColored(label_color, label);
    platform::TextColor(White);
    ReadNumber(3);
    return ChosenNumber;
}
