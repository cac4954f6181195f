#include "setup/com_port_answer.h"

namespace {

constexpr int HighestPort = 255;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsComName(std::string_view text) {
    if (text.size() != 4 || text[3] < '1' || text[3] > '4') return false;
    // Clearing bit 0x20 turns lower case into upper, so "com2" matches.
    for (size_t index = 0; index < 3; ++index)
        if ((text[index] & ~0x20) != "COM"[index]) return false;
    return true;
}

}  // namespace

std::optional<std::string> ComPortNumber(std::string_view answer) {
    const std::string_view port = Trimmed(answer);
    if (IsComName(port)) return std::string(1, port[3]);
    if (port.empty() || port.size() > 3 ||
        port.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int number = std::stoi(std::string(port));
    if (number > HighestPort) return std::nullopt;
    return std::to_string(number);
}
