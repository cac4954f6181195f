#include "setup/config_file.h"

#include "platform/dos/text_file.h"

#include <string>

std::vector<std::string> ReadOldConfigLines(std::string_view dos_name) {
    std::vector<std::string> lines;
    platform::TextFileReader file;
    if (!file.TryOpen(dos_name)) return lines;
    while (!file.AtEnd())
        lines.push_back(file.ReadLine(std::string::npos));
    return lines;
}

void WriteConfigFile(std::string_view dos_name, const std::vector<ConfigSetting>& settings) {
    const std::vector<std::string> lines = MergeConfigLines(ReadOldConfigLines(dos_name), settings);
    platform::ReplacementFile file(dos_name);
    for (const std::string& line : lines)
        file.WriteLn(line);
    file.Commit();
}
