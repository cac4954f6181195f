// KIVOTA.CTL as a whole: its lines as the readers take them (any line ends, each cut to 255
// characters), for the door's run and for a check of the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view DoorConfigFileName = "KIVOTA.CTL";

// Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadConfigFileLines(std::string_view file_name);
