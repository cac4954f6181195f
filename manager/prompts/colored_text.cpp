// Writing a piece of text in one colour; see colored_text.h.
#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"

void WriteColored(int color, std::string_view cp437) {
    platform::TextColor(color);
    platform::ConsoleWrite(cp437);
}

std::string Run(std::string_view before, char repeated, size_t count, std::string_view after) {
    std::string run(before);
    run.append(count, repeated);
    run.append(after);
    return run;
}
