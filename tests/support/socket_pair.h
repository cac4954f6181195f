// A connected pair of Unix stream sockets for link tests: the program's end becomes a host
// line, the test plays the caller on the other end and reads exactly what arrived.
#pragma once

#include <cstdint>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

class SocketPair {
public:
    SocketPair() {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_ends) != 0)
            throw std::runtime_error("socketpair");
    }
    ~SocketPair() {
        CloseCaller();
        if (m_ends[0] >= 0) close(m_ends[0]);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    // The program's end; the line that takes it closes it.
    int TakeProgramEnd() {
        const int end = m_ends[0];
        m_ends[0] = -1;
        return end;
    }
    int CallerEnd() const { return m_ends[1]; }

    void Send(std::string_view bytes) const {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = write(m_ends[1], bytes.data() + done, bytes.size() - done);
            if (put <= 0) throw std::runtime_error("caller write");
            done += size_t(put);
        }
    }
    void Send(const std::vector<uint8_t>& bytes) const {
        Send(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // Everything that has arrived at the caller, waiting up to wait_ms for the first byte.
    std::string Received(int wait_ms = 0) const {
        std::string bytes;
        pollfd entry{m_ends[1], POLLIN, 0};
        int timeout = wait_ms;
        while (poll(&entry, 1, timeout) > 0 && (entry.revents & POLLIN)) {
            char chunk[4096];
            const ssize_t got = read(m_ends[1], chunk, sizeof chunk);
            if (got <= 0) break;
            bytes.append(chunk, size_t(got));
            timeout = 0;
        }
        return bytes;
    }

    void CloseCaller() {
        if (m_ends[1] >= 0) close(m_ends[1]);
        m_ends[1] = -1;
    }

private:
    int m_ends[2] = {-1, -1};
};
