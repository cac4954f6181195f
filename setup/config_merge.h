// The new configuration file made from the old one and the dialogue's answers. Each setting
// governs one or more keywords (a line's keyword is its first word, in any case; a line that
// is empty, blank or has ";" as its first or second character has none, as the door reads
// it). The first old line of a governed keyword becomes the setting's line, or goes when the
// answer writes none; later lines of the same keywords go too, so the answer is the one the door
// reads. A setting that keeps existing lines (the status-line colours the dialogue never asks
// about) leaves all of them alone and is written only when the file has none. Every other line
// stays where it was. A setting with no old line is put after the line of the nearest setting
// before it that is in the file, else before the nearest one after it, else at the end; from
// no old file at all the settings thus come out in their own order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ConfigSetting {
    std::vector<std::string_view> keywords;  // upper case
    std::optional<std::string> line;         // nothing: no line for this answer
    bool keeps_existing = false;
};

// The line's keyword in upper case; empty for a line the door ignores.
std::string ConfigKeyword(std::string_view line);
// What follows the keyword, blanks around it removed, as the door takes a name's value.
std::string ConfigRest(std::string_view line);

std::vector<std::string> MergeConfigLines(const std::vector<std::string>& old_lines,
                                          const std::vector<ConfigSetting>& settings);
