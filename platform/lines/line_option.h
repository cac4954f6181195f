// The text of a --comN= option, taken apart. The grammar:
//
//   line    = kind { "," suffix }
//   kind    = "stdio" | "fd:" NUMBER | "tcp:" HOST ":" PORT | "listen:" HOST ":" PORT
//           | "unix:" PATH                    (a UNIX-domain stream socket to connect to)
//           | DEVICE                          (a path starting with "/", e.g. /dev/ttyS0)
//   suffix  = "telnet" | "utf8"
//
// HOST may be a name, an IPv4 address or an IPv6 address in brackets. Telnet handling is on
// for listen: (the door talks to the telnet client itself) and only on request otherwise,
// since a BBS hands over either a socket with telnet already handled or the raw telnet socket.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct LineOption {
    enum class Kind { Stdio, Descriptor, Connect, Listen, UnixSocket, Device };
    Kind kind = Kind::Stdio;
    int descriptor = -1;      // fd:
    std::string host;         // tcp:, listen:
    std::string port;         // tcp:, listen:
    std::string device;       // a device path
    std::string socket_path;  // unix:
    bool telnet = false;
    bool utf8 = false;

    // stdio, fd:0 and fd:1: the program's own standard input and output.
    bool OnStandardInputOutput() const {
        return kind == Kind::Stdio || (kind == Kind::Descriptor && descriptor <= 1);
    }
};

std::optional<LineOption> ParseLineOption(std::string_view text, std::string& why_not);

}  // namespace platform
