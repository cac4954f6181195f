#include "doorrt/config/command_line_switches.h"

#include "common/upper_case.h"
#include "doorrt/config/bbs_types.h"
#include "common/number_text.h"

#include <optional>

namespace {

// A DOS directory to which a file name can be appended; "/P" alone is the current drive's root.
std::string WithTrailingBackslash(std::string directory) {
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory;
}

}  // namespace

void ApplyCommandLine(DoorInfoRecord& info, const std::vector<std::string>& arguments) {
    info.DropPath.clear();
    info.DropPathAsGiven.clear();
    std::optional<uint8_t> logon_type;
    for (const std::string& argument : arguments) {
        const std::string upper = UpperCase(argument);
        if (upper.size() < 2 || upper[0] != '/') continue;
        const std::string_view operand = std::string_view(upper).substr(2);
        switch (upper[1]) {
            case 'L':
                logon_type = LocalBbsType;
                break;
            case 'M':
                logon_type = MaintenanceBbsType;
                break;
            case 'S':
                logon_type = QbbsBbsType;
                break;
            case 'N':
                info.Node = uint8_t(IntegerOrZero(operand));
                break;
            case 'P':
                StoreText(info.DropPath, WithTrailingBackslash(std::string(operand)),
                          DropPathFieldLength);
                StoreText(info.DropPathAsGiven, WithTrailingBackslash(argument.substr(2)),
                          DropPathFieldLength);
                break;
            default:
                break;
        }
    }
    if (logon_type) info.BbsType = *logon_type;
}
