// Parsing of the host-line options; see line_option.h for the grammar.
#include "platform/lines/line_option.h"

#include <charconv>

namespace platform {
namespace {

// "HOST:PORT" or "[V6HOST]:PORT".
bool SplitHostPort(std::string_view text, LineOption& option) {
    // The last colon divides host from port, so the colons of an IPv6 address stay in the host:
    // "[::1]:23" gives host "::1" and port "23". The port is only checked for not being empty.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return false;
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.empty()) return false;
    option.host = host;
    option.port = text.substr(colon + 1);
    return true;
}

bool ParseKind(std::string_view kind, LineOption& option) {
    if (kind == "stdio") {
        option.kind = LineOption::Kind::Stdio;
        return true;
    }
    if (kind.starts_with("fd:")) {
        const std::string_view number = kind.substr(3);
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), option.descriptor);
        option.kind = LineOption::Kind::Descriptor;
        return !number.empty() && error == std::errc() && end == number.data() + number.size() &&
               option.descriptor >= 0;
    }
    if (kind.starts_with("tcp:")) {
        option.kind = LineOption::Kind::Connect;
        return SplitHostPort(kind.substr(4), option);
    }
    if (kind.starts_with("listen:")) {
        option.kind = LineOption::Kind::Listen;
        option.telnet = true;
        return SplitHostPort(kind.substr(7), option);
    }
    if (kind.starts_with("unix:")) {
        option.kind = LineOption::Kind::UnixSocket;
        option.socket_path = kind.substr(5);
        return !option.socket_path.empty();
    }
    if (kind.starts_with("/")) {
        option.kind = LineOption::Kind::Device;
        option.device = kind;
        return true;
    }
    return false;
}

}  // namespace

std::optional<LineOption> ParseLineOption(std::string_view text, std::string& why_not) {
    LineOption option;
    const size_t first_comma = text.find(',');
    if (!ParseKind(text.substr(0, first_comma), option)) {
        why_not = "unknown line \"" + std::string(text) +
                  "\" (stdio, fd:N, tcp:HOST:PORT, listen:HOST:PORT, unix:PATH or a device path, "
                  "then ,telnet or ,utf8)";
        return std::nullopt;
    }
    size_t start = first_comma;
    while (start != std::string_view::npos) {
        const size_t next = text.find(',', start + 1);
        const std::string_view suffix = text.substr(start + 1, next - start - 1);
        if (suffix == "telnet") {
            option.telnet = true;
        } else if (suffix == "utf8") {
            option.utf8 = true;
        } else {
            why_not = "unknown line suffix \"," + std::string(suffix) + "\" (telnet or utf8)";
            return std::nullopt;
        }
        start = next;
    }
    return option;
}

}  // namespace platform
