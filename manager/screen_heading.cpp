// The title line with which every MORVEK screen starts.
#include "manager/colored_text.h"
#include "manager/prompts.h"

#include "platform/console.h"

#include <string>

void ScreenHeading(std::string_view title, int indent) {
    WriteColored(8, std::string(size_t(indent), ' ') + "\xC4\xCD\xCD ");
    WriteColored(14, title);
    WriteColored(8, " \xCD\xCD\xC4");
    platform::ConsoleWriteLn();
}
