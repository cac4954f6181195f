// Socket host lines: a connection the door makes to a door server (a BBS that listens on
// loopback or on a UNIX-domain socket for its door), and one caller accepted on a listening TCP
// socket, so that a sysop can try the door with any terminal client and no BBS.
#pragma once

#include "platform/lines/host_line.h"

#include <string>

namespace platform {

std::unique_ptr<HostLine> ConnectTcpLine(const std::string& host, const std::string& port,
                                         std::string& why_not);
// A UNIX-domain stream socket's path holds at most 107 bytes (sockaddr_un); a longer one is
// refused with the reason rather than cut to another path.
std::unique_ptr<HostLine> ConnectUnixLine(const std::string& path, std::string& why_not);
// Waits (through the clock, so a terminating signal still ends the program) for one caller.
std::unique_ptr<HostLine> AcceptTcpLine(const std::string& host, const std::string& port,
                                        std::string& why_not);

}  // namespace platform
