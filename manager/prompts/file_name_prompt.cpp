// The file name prompt of Import and Extract.
#include "manager/prompts/file_name_prompt.h"

#include "manager/prompts/colored_text.h"
#include "manager/prompts/edit_field.h"

#include "platform/dos/dos_path.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

namespace {

// The field ends in column 79: a character in column 80 would take the cursor to the next row.
constexpr int LastFieldColumn = 79;

}  // namespace

std::string ReadFileName() {
    WriteColored(DarkGray, "[");
    WriteColored(Yellow, "Filename");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
    platform::TextColor(White);
    std::string file_name;
    EditField(file_name, platform::LongestPathLength,
              size_t(LastFieldColumn - platform::WhereX() + 1));
    return file_name;
}
