#include "platform/lines/socket_lines.h"

#include "platform/keyboard/console_keyboard.h"
#include "platform/lines/fd_line.h"
#include "platform/start/clock.h"
#include "platform/start/machine.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

struct AddressList {
    addrinfo* first = nullptr;
    // The check covers a lookup that failed and left no list to free.
    ~AddressList() {
        if (first) freeaddrinfo(first);
    }
};

bool Resolve(const std::string& host, const std::string& port, bool passive, AddressList& list,
             std::string& why_not) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    const int result = getaddrinfo(host.c_str(), port.c_str(), &hints, &list.first);
    if (result != 0) why_not = host + ":" + port + ": " + gai_strerror(result);
    return result == 0;
}

// Small writes are the door's normal traffic (one per runtime call); waiting to merge them
// would only delay what the caller sees.
std::unique_ptr<HostLine> LineOnSocket(int descriptor) {
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::make_unique<FdLine>(descriptor, descriptor, true);
}

}  // namespace

std::unique_ptr<HostLine> ConnectTcpLine(const std::string& host, const std::string& port,
                                         std::string& why_not) {
    AddressList list;
    if (!Resolve(host, port, false, list, why_not)) return nullptr;
    // Addresses are tried in the resolver's order and the first that connects wins. An earlier
    // failure may have left text in why_not even then, so success shows only in the returned
    // pointer.
    for (addrinfo* address = list.first; address; address = address->ai_next) {
        const int descriptor =
            socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (descriptor < 0) continue;
        if (connect(descriptor, address->ai_addr, address->ai_addrlen) == 0)
            return LineOnSocket(descriptor);
        // The message is built before close, which may change errno.
        why_not = "connect to " + host + ":" + port + ": " + std::strerror(errno);
        close(descriptor);
    }
    return nullptr;
}

void SetCallerWaitWatch(CallerWaitWatch watch) { TheMachine().caller_wait_watch = watch; }

std::unique_ptr<HostLine> ConnectUnixLine(const std::string& path, std::string& why_not) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        why_not = "unix:" + path + ": the path is longer than the " +
                  std::to_string(sizeof address.sun_path - 1) + " bytes a socket address holds";
        return nullptr;
    }
    path.copy(address.sun_path, path.size());
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor >= 0 &&
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return std::make_unique<FdLine>(descriptor, descriptor, true);
    why_not = "connect to unix:" + path + ": " + std::strerror(errno);
    if (descriptor >= 0) close(descriptor);
    return nullptr;
}

std::unique_ptr<HostLine> AcceptTcpLine(const std::string& host, const std::string& port,
                                        std::string& why_not) {
    AddressList list;
    if (!Resolve(host, port, true, list, why_not)) return nullptr;
    const addrinfo* address = list.first;
    const int listener =
        socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    const int on = 1;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, 1) != 0) {
        why_not = "listen on " + host + ":" + port + ": " + std::strerror(errno);
        if (listener >= 0) close(listener);
        return nullptr;
    }
    // The local keyboard is watched only when the program has a watch that reads its keys: a
    // key left unread would keep the wait from ever blocking.
    const CallerWaitWatch watch = TheMachine().caller_wait_watch;
    const int descriptors[] = {listener, watch ? KeyboardDescriptor() : -1};
    while (TheClock().WaitReadable(descriptors, -1) != 0)
        if (watch) watch();
    const int caller = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) why_not = "accept on " + host + ":" + port + ": " + std::strerror(errno);
    close(listener);
    return caller < 0 ? nullptr : LineOnSocket(caller);
}

}  // namespace platform
