// The title line with which every MORVEK screen starts.
#include "manager/prompts/screen_heading.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

// Writes a title between two line ornaments and ends the row; the caller centres it through
// indent.
void ScreenHeading(std::string_view title, int indent) {
    // For "Color Configuration" with indent 26, the 27 columns drawn leave 27 free of 80.
    WriteColored(DarkGray, std::string(size_t(indent), ' ') + "\xC4\xCD\xCD ");
    WriteColored(Yellow, title);
    WriteColored(DarkGray, " \xCD\xCD\xC4");
    platform::ConsoleWriteLn();
}
