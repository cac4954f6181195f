// The caller's side of a remote call in the end-to-end tests of the door: where a text stands on
// a terminal screen, and the caller's end of a socket the test holds itself, reading the exact
// bytes of the wire.
#pragma once

#include "support/pty_program.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

// Where a text is on a screen: row and column of its first character, or {-1, -1}.
inline std::pair<int, int> Find(const support::PtyProgram& screen, std::string_view text) {
    for (int row = 0; row < screen.Rows(); ++row) {
        const std::string cells = screen.RowCp437(row);
        const size_t column = cells.find(text);
        if (column != std::string::npos) return {row, int(column)};
    }
    return {-1, -1};
}

class RawCaller {
public:
    explicit RawCaller(int descriptor) : m_descriptor(descriptor) {}
    ~RawCaller() { Hang(); }
    RawCaller(const RawCaller&) = delete;
    RawCaller& operator=(const RawCaller&) = delete;
    RawCaller(RawCaller&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)), m_wire(std::move(other.m_wire)) {}

    // Reads until the bytes hold the text (false after ten seconds of silence or a hang-up).
    bool ReceiveUntil(std::string_view text) {
        pollfd entry{m_descriptor, POLLIN, 0};
        while (m_wire.find(text) == std::string::npos && poll(&entry, 1, 10000) > 0) {
            char chunk[4096];
            const ssize_t got = read(m_descriptor, chunk, sizeof chunk);
            if (got <= 0) return false;
            m_wire.append(chunk, size_t(got));
        }
        return m_wire.find(text) != std::string::npos;
    }
    // Reads what has arrived, waiting up to ten seconds for it (false on silence or a hang-up).
    bool ReceiveMore() {
        pollfd entry{m_descriptor, POLLIN, 0};
        char chunk[4096];
        const ssize_t got =
            poll(&entry, 1, 10000) > 0 ? read(m_descriptor, chunk, sizeof chunk) : 0;
        if (got > 0) m_wire.append(chunk, size_t(got));
        return got > 0;
    }
    void Send(std::string_view bytes) {
        ASSERT_EQ(write(m_descriptor, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    const std::string& Wire() const { return m_wire; }
    int Descriptor() const { return m_descriptor; }
    void Forget() { m_wire.clear(); }
    // The caller hangs up.
    void Hang() {
        if (m_descriptor >= 0) close(m_descriptor);
        m_descriptor = -1;
    }

private:
    int m_descriptor;
    std::string m_wire;
};
