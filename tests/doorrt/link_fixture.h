// A door link over a real socket pair bound to one COM port, on a machine fresh from boot.
#pragma once

#include "doorrt/link.h"
#include "platform/clock.h"
#include "platform/com_ports.h"
#include "platform/cpu.h"
#include "platform/fd_line.h"
#include "platform/fossil.h"
#include "platform/host_line.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>

class LinkFixture : public ::testing::Test {
protected:
    LinkFixture() {
        platform::ResetCpu();
        platform::ResetComPorts();
        platform::ResetFossil();
        LinkInit();
    }
    ~LinkFixture() override {
        LinkClose();
        platform::ResetComPorts();
        platform::ResetCpu();
        if (m_program_end >= 0) close(m_program_end);
    }

    void Bind(int port, std::unique_ptr<platform::HostLine> line) {
        platform::BindComLine(port, std::move(line));
    }
    // The program's end of the pair as the line option "fd:N" plus the suffixes would open it.
    void BindPair(int port, std::string_view suffixes = "") {
        m_program_end = pair.TakeProgramEnd();
        std::string why_not;
        auto line = platform::OpenHostLine("fd:" + std::to_string(m_program_end) + std::string(suffixes), why_not);
        ASSERT_TRUE(line) << why_not;
        Bind(port, std::move(line));
    }
    void SendText(std::string_view text) {
        for (const char byte : text) LinkSendChar(uint8_t(byte));
        LinkPushOutput();
    }
    // Waits (briefly, for the socket) until the caller's bytes are ready at the link.
    bool WaitCharReady() {
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (LinkCharReady()) return true;
            poll(nullptr, 0, 5);
        }
        return false;
    }
    std::string ReadAll() {
        std::string got;
        while (LinkCharReady()) got += char(LinkReadChar());
        return got;
    }

    SocketPair pair;

private:
    int m_program_end = -1;
};
