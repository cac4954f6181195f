// A door link over a real socket pair bound to one COM port, on a machine fresh from boot, and
// the probes the link tests read the wire with.
#pragma once

#include "doorrt/link/link.h"
#include "platform/chips/com_ports.h"
#include "platform/chips/cpu.h"
#include "platform/chips/fossil.h"
#include "platform/lines/fd_line.h"
#include "platform/lines/host_line.h"
#include "platform/start/clock.h"
#include "platform/start/machine.h"
#include "support/descriptor_wait.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>
#include <libtelnet.h>

enum class Driver { Fossil, Internal };

inline void SelectDriver(Driver driver) {
    if (driver == Driver::Fossil)
        LinkSelectFossil();
    else
        LinkSelectInternal();
}

inline std::string DriverName(const ::testing::TestParamInfo<Driver>& info) {
    return info.param == Driver::Fossil ? "Fossil" : "Internal";
}

// Counts the writes that reach the host line: the system calls the output costs.
class CountingLine : public platform::HostLine {
public:
    CountingLine(std::unique_ptr<platform::HostLine> line, int& writes)
        : m_line(std::move(line)), m_writes(writes) {}
    int Descriptor() const override { return m_line->Descriptor(); }
    platform::LineStatus Read(std::vector<uint8_t>& append_to) override {
        return m_line->Read(append_to);
    }
    platform::LineStatus Write(std::span<const uint8_t> bytes) override {
        ++m_writes;
        return m_line->Write(bytes);
    }
    bool HasCarrier() const override { return m_line->HasCarrier(); }

private:
    std::unique_ptr<platform::HostLine> m_line;
    int& m_writes;
};

// What a telnet client makes of the bytes it receives: the data, IAC IAC as one 0xFF.
inline std::string AsTelnetClientSeesIt(const std::string& wire) {
    std::string data;
    static const telnet_telopt_t no_options[] = {{-1, 0, 0}};
    telnet_t* client = telnet_init(
        no_options,
        [](telnet_t*, telnet_event_t* event, void* context) {
            if (event->type == TELNET_EV_DATA)
                static_cast<std::string*>(context)->append(event->data.buffer, event->data.size);
        },
        0, &data);
    telnet_recv(client, wire.data(), wire.size());
    telnet_free(client);
    return data;
}

class LinkFixture : public ::testing::Test {
protected:
    LinkFixture() { LinkInit(); }
    ~LinkFixture() override {
        LinkClose();
        // The ports' lines closed while the far ends are still open.
        platform::UseFreshMachine();
        if (m_program_end >= 0) close(m_program_end);
    }

    void Bind(int port, std::unique_ptr<platform::HostLine> line) {
        if (line) m_bound_descriptor = line->Descriptor();
        platform::BindComLine(port, std::move(line));
    }
    // The program's end of the pair as the line option "fd:N" plus the suffixes opens it.
    std::unique_ptr<platform::HostLine> PairLine(std::string_view suffixes = "") {
        m_program_end = pair.TakeProgramEnd();
        std::string why_not;
        auto line = platform::OpenHostLine(
            "fd:" + std::to_string(m_program_end) + std::string(suffixes), why_not);
        EXPECT_TRUE(line) << why_not;
        return line;
    }
    void BindPair(int port, std::string_view suffixes = "") { Bind(port, PairLine(suffixes)); }
    // The line bound to COM1 and the link opened there through the driver, at 38400 bps.
    void Open(Driver driver, std::unique_ptr<platform::HostLine> line) {
        Bind(1, std::move(line));
        SelectDriver(driver);
        ASSERT_TRUE(LinkOpen(1));
        LinkSetBaud(38400);
    }
    void SendText(std::string_view text) {
        for (const char byte : text)
            LinkSendChar(uint8_t(byte));
        LinkPushOutput();
    }
    // Waits until the condition holds, blocked on the bound line between checks.
    template <typename Condition>
    bool WaitOnLine(Condition condition,
                    std::chrono::milliseconds limit = std::chrono::seconds(1)) {
        return WaitOnDescriptor(m_bound_descriptor, condition, limit);
    }
    // Waits (up to a second) until the caller's bytes are ready at the link.
    bool WaitCharReady() {
        return WaitOnLine([] { return LinkCharReady(); });
    }
    std::string ReadAll() {
        std::string got;
        while (LinkCharReady())
            got += char(LinkReadChar());
        return got;
    }

    SocketPair pair;

private:
    int m_program_end = -1;
    int m_bound_descriptor = -1;
};
