// Number entry for bulletin positions (two digits) and tags (three digits). The entry ends by
// itself once it holds the given number of digits; Enter, Q and q end it early.
#include "manager/prompts/read_number.h"

#include "manager/data/working_state.h"

#include "platform/screen/console.h"

#include <string>

void ReadNumber(int digits) {
    Session().ChosenNumber.reset();
    std::string held;
    for (;;) {
        const platform::BiosKey key = platform::ReadBiosKey();
        const char typed = char(key.character);
        if (typed >= '0' && typed <= '9') {
            platform::ConsoleWrite(std::string(1, typed));
            held += typed;
            Session().ChosenNumber = Session().ChosenNumber.value_or(0) * 10 + (typed - '0');
            if (held.size() == size_t(digits)) return;
        } else if (typed == '\b') {
            if (held.empty()) continue;
            held.pop_back();
            platform::ConsoleWrite("\b \b");
            if (held.empty())
                Session().ChosenNumber.reset();
            else
                Session().ChosenNumber = std::stoi(held);
        } else if (typed == '\r' || typed == 'Q' || typed == 'q') {
            return;
        }
    }
}
