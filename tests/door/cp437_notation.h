// Expected file contents written by hand in a readable notation: "<FA>" is the byte 0xFA,
// "<C4*76>" is 76 bytes 0xC4, "<ESC>" is 0x1B and "<CRLF>" is CR LF; every other character
// stands for itself.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

inline std::string Cp437(std::string_view notation) {
    std::string bytes;
    size_t at = 0;
    while (at < notation.size()) {
        if (notation[at] != '<') {
            bytes += notation[at++];
            continue;
        }
        const size_t close = notation.find('>', at);
        if (close == std::string_view::npos)
            throw std::invalid_argument("unclosed < in expected bytes");
        const std::string token(notation.substr(at + 1, close - at - 1));
        at = close + 1;
        if (token == "ESC") {
            bytes += '\x1B';
        } else if (token == "CRLF") {
            bytes += "\r\n";
        } else {
            const size_t star = token.find('*');
            const int code = std::stoi(token.substr(0, star), nullptr, 16);
            const int count = star == std::string::npos ? 1 : std::stoi(token.substr(star + 1));
            bytes.append(size_t(count), char(code));
        }
    }
    return bytes;
}
