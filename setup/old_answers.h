// The answers a configuration file already holds, offered as the defaults when VELARIN runs
// again: Enter at a question keeps what the file says. Read as the door reads the file (a later
// line wins; COLOR undoes MONO); a value the dialogue would not write (a port that is not one, a
// BBS type it does not offer) offers nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OldAnswers {
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> bbs_name;
    std::optional<std::string_view> bbs_type;  // one of the dialogue's keywords
    std::optional<std::string> com_port;
    bool internal = false;
    bool mono = false;
};

OldAnswers OldAnswersOf(const std::vector<std::string>& old_lines);
