#include "support/reserved_port.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

ReservedPort::ReservedPort() {
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_descriptor < 0 ||
        setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string why = std::strerror(errno);
        if (m_descriptor >= 0) close(m_descriptor);
        throw std::runtime_error("reserving a loopback port: " + why);
    }
    m_number = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() { close(m_descriptor); }

namespace {

// /proc/net/tcp has a row a socket: "sl local_address rem_address st ...", the local address as
// hex "0100007F:1F90" and the state as hex, 0A for LISTEN.
bool ListenedOn(int port) {
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, ":%04X", port);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        char local[64] = {}, remote[64] = {}, state[8] = {};
        if (std::sscanf(line.c_str(), "%*s %63s %63s %7s", local, remote, state) != 3) continue;
        const std::string_view address(local);
        if (address.size() > 5 && address.substr(address.size() - 5) == wanted &&
            std::string_view(state) == "0A")
            return true;
    }
    return false;
}

}  // namespace

bool ReservedPort::WaitForListener(int timeout_ms) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ListenedOn(m_number)) {
        // Checked after a look at the table, so a timeout of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        poll(nullptr, 0, 10);
    }
    return true;
}
