#include "setup/config_merge.h"

#include <algorithm>

namespace {

struct MergedLine {
    std::string text;
    int setting = -1;  // the setting that wrote it; -1 for a line kept from the old file
};

int SettingOf(const std::vector<ConfigSetting>& settings, std::string_view keyword) {
    if (keyword.empty()) return -1;
    for (size_t index = 0; index < settings.size(); ++index) {
        const auto& keywords = settings[index].keywords;
        if (std::find(keywords.begin(), keywords.end(), keyword) != keywords.end())
            return int(index);
    }
    return -1;
}

// Where a setting that the old file did not hold goes; see config_merge.h.
size_t InsertionPoint(const std::vector<MergedLine>& merged, int setting) {
    std::optional<size_t> after_earlier;
    std::optional<size_t> before_later;
    int earlier = -1;
    int later = -1;
    for (size_t index = 0; index < merged.size(); ++index) {
        const int other = merged[index].setting;
        if (other < 0 || other == setting) continue;
        // The >= moves on to the last line of the nearest earlier setting when it has several; the
        // strict < further down stays at the first line of the nearest later one.
        if (other < setting && other >= earlier) {
            earlier = other;
            after_earlier = index + 1;
        }
        if (other > setting && (later < 0 || other < later)) {
            later = other;
            before_later = index;
        }
    }
    // With lines of settings 0 and 4 present, setting 2 goes right behind the line of 0; with only
    // 4 present, right before it.
    return after_earlier.value_or(before_later.value_or(merged.size()));
}

}  // namespace

std::string ConfigKeyword(std::string_view line) {
    const bool ignored = line.empty() || line[0] == ';' || (line.size() > 1 && line[1] == ';');
    const size_t start = line.find_first_not_of(' ');
    if (ignored || start == std::string_view::npos) return {};
    const size_t end = std::min(line.find(' ', start), line.size());
    std::string keyword(line.substr(start, end - start));
    for (char& character : keyword)
        if (character >= 'a' && character <= 'z') character = char(character - 'a' + 'A');
    return keyword;
}

std::string ConfigRest(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    const size_t after_keyword = line.find(' ', start);
    if (after_keyword == std::string_view::npos) return {};
    const size_t first = line.find_first_not_of(' ', after_keyword);
    if (first == std::string_view::npos) return {};
    return std::string(line.substr(first, line.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> MergeConfigLines(const std::vector<std::string>& old_lines,
                                          const std::vector<ConfigSetting>& settings) {
    std::vector<MergedLine> merged;
    std::vector<bool> in_old_file(settings.size(), false);
    for (const std::string& line : old_lines) {
        const int setting = SettingOf(settings, ConfigKeyword(line));
        if (setting < 0) {
            merged.push_back({line, -1});
            continue;
        }
        const ConfigSetting& wanted = settings[size_t(setting)];
        const bool first = !in_old_file[size_t(setting)];
        in_old_file[size_t(setting)] = true;
        if (wanted.keeps_existing)
            merged.push_back({line, setting});
        else if (first && wanted.line)
            merged.push_back({*wanted.line, setting});
    }
    for (size_t setting = 0; setting < settings.size(); ++setting) {
        if (in_old_file[setting] || !settings[setting].line) continue;
        const size_t at = InsertionPoint(merged, int(setting));
        merged.insert(merged.begin() + std::ptrdiff_t(at),
                      MergedLine{*settings[setting].line, int(setting)});
    }
    std::vector<std::string> lines;
    for (MergedLine& line : merged)
        lines.push_back(std::move(line.text));
    return lines;
}
