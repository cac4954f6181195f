#include "support/loopback_listener.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

LoopbackListener::LoopbackListener() {
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_descriptor < 0 ||
        bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_descriptor, 1) != 0 ||
        getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string why = std::strerror(errno);
        Close();
        throw std::runtime_error("listening on loopback: " + why);
    }
    m_port = std::to_string(ntohs(address.sin_port));
}

LoopbackListener::~LoopbackListener() { Close(); }

int LoopbackListener::Accept(int timeout_ms) {
    pollfd entry{m_descriptor, POLLIN, 0};
    if (m_descriptor < 0 || poll(&entry, 1, timeout_ms) <= 0) return -1;
    return accept(m_descriptor, nullptr, nullptr);
}

void LoopbackListener::Close() {
    if (m_descriptor >= 0) close(m_descriptor);
    // The -1 makes a second Close harmless and Accept return at once.
    m_descriptor = -1;
}
