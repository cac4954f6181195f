// A line cut into its words: the runs of characters between the separators, in order, without
// empty words. The words are views into the line.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string_view> Words(std::string_view line, std::string_view separators);

}  // namespace platform
