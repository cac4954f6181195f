/*
 * Cuts a line by going from the start of each word to the separator behind it.
 */
#include "platform/text/words.h"

#include <algorithm>

namespace platform {

std::vector<std::string_view> Words(std::string_view line, std::string_view separators) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while ((start = line.find_first_not_of(separators, start)) != std::string_view::npos) {
        // A last word with no separator behind it gives npos, which min brings down to the line's
        // size.
        const size_t end = std::min(line.find_first_of(separators, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

}  // namespace platform
