// The call log's lines as the door tests compare them: without their date and time, from the
// node on ("node 2: caller ANNA KARLSSON").
#pragma once

#include "support/temporary_directory.h"

#include <string>
#include <vector>

inline std::vector<std::string> CallLogEvents(const std::string& log_path) {
    std::vector<std::string> events;
    const std::string log = ReadFileBytes(log_path);
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        events.push_back(log.substr(start + 20, end - start - 20));
    return events;
}
