#include "common/door_config/config_file.h"

#include "platform/dos/text_file.h"

namespace {

constexpr size_t ConfigLineLength = 255;

}  // namespace

std::optional<std::vector<std::string>> ReadConfigFileLines(std::string_view file_name) {
    platform::TextFileReader file;
    if (!file.TryOpen(file_name)) return std::nullopt;
    std::vector<std::string> lines;
    while (!file.AtEnd())
        lines.push_back(file.ReadLine(ConfigLineLength));
    file.Close();
    return lines;
}
