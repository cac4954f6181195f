// A loopback TCP port held for one test while tests run in parallel. A socket bound to it with
// SO_REUSEADDR that never listens keeps the port: the system gives it to no one else (neither to
// a bind to port 0 nor as the local port of an outgoing connection), yet a program under test
// that sets SO_REUSEADDR too, as the listen line does, can still bind it and listen. A port
// found free and then let go could be taken by another test before the program binds it.
#pragma once

#include <string>

class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    std::string Text() const { return std::to_string(m_number); }
    // True once a socket listens on the port (a program under test that opened its listen
    // line), false at the deadline. Nothing announces a new listener and a probing connection
    // would be taken as the caller, so this looks at the kernel's socket table every 10 ms.
    bool WaitForListener(int timeout_ms = 10000) const;

private:
    int m_descriptor = -1;
    int m_number = 0;
};
