// A loopback socket listening on a port the system chose (so tests running in parallel never
// meet), for a program under test or a client the test starts to connect to.
#pragma once

#include <string>

class LoopbackListener {
public:
    LoopbackListener();  // throws when it cannot listen
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    const std::string& Port() const { return m_port; }
    // The next connection, waited for in poll() for up to the time; -1 when none came. It is
    // inherited by programs the test starts, so it can be handed to the door as a BBS does.
    int Accept(int timeout_ms = 10000);
    // No more connections: a later one is refused.
    void Close();

private:
    int m_descriptor = -1;
    std::string m_port;
};
