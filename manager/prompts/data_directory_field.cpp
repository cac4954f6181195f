// Editing the data directory in place. Only a to z change case, as in the DOS run time: the
// bytes above 127 are CP437 characters, not letters of the host's locale (common/upper_case.h).
#include "manager/prompts/data_directory_field.h"

#include "manager/prompts/prompts.h"

#include "common/upper_case.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

namespace {

constexpr int DirectoryColumn = 27;
constexpr int DirectoryRow = 5;

}  // namespace

void EditDataDirectory(std::string& data_directory) {
    platform::GotoXY(DirectoryColumn, DirectoryRow);
    platform::TextColor(LightRed);
    EditField(data_directory, DataDirectoryFieldLength);
    data_directory = UpperCase(data_directory);
}
