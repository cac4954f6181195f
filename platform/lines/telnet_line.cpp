#include "platform/lines/telnet_line.h"

#include "platform/lines/line_filter.h"
#include "platform/lines/telnet_subnegotiations.h"

#include <libtelnet.h>

namespace platform {
namespace {

// What the door agrees to: it echoes and sends without go-aheads (so the client sends each key
// at once and does not echo it), and 8-bit bytes pass both ways (CP437 art). Anything else the
// client offers or asks for is refused.
const telnet_telopt_t Options[] = {{TELNET_TELOPT_ECHO, TELNET_WILL, TELNET_DONT},
                                   {TELNET_TELOPT_SGA, TELNET_WILL, TELNET_DO},
                                   {TELNET_TELOPT_BINARY, TELNET_WILL, TELNET_DO},
                                   {-1, 0, 0}};

class TelnetLine : public LineFilter {
public:
    TelnetLine(std::unique_ptr<HostLine> line, bool negotiate)
        : LineFilter(std::move(line)), m_telnet(telnet_init(Options, OnEvent, 0, this)) {
        if (!negotiate) return;
        telnet_negotiate(m_telnet, TELNET_WILL, TELNET_TELOPT_ECHO);
        telnet_negotiate(m_telnet, TELNET_WILL, TELNET_TELOPT_SGA);
        telnet_negotiate(m_telnet, TELNET_WILL, TELNET_TELOPT_BINARY);
        telnet_negotiate(m_telnet, TELNET_DO, TELNET_TELOPT_BINARY);
        SendPending();
    }
    ~TelnetLine() override { telnet_free(m_telnet); }
    TelnetLine(const TelnetLine&) = delete;
    TelnetLine& operator=(const TelnetLine&) = delete;

    LineStatus Read(std::vector<uint8_t>& append_to) override {
        std::vector<uint8_t> raw;
        const LineStatus status = Line().Read(raw);
        if (status != LineStatus::Data) return status;
        std::vector<uint8_t> commands_and_data;
        m_subnegotiations.Take(raw, commands_and_data);
        const size_t before = append_to.size();
        m_received = &append_to;
        telnet_recv(m_telnet, reinterpret_cast<const char*>(commands_and_data.data()),
                    commands_and_data.size());
        m_received = nullptr;
        SendPending();  // answers to the client's negotiation
        return append_to.size() > before ? LineStatus::Data : LineStatus::Empty;
    }

    LineStatus Write(std::span<const uint8_t> bytes) override {
        telnet_send(m_telnet, reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return SendPending();
    }

private:
    static void OnEvent(telnet_t*, telnet_event_t* event, void* context) {
        auto* self = static_cast<TelnetLine*>(context);
        const auto* bytes = reinterpret_cast<const uint8_t*>(event->data.buffer);
        if (event->type == TELNET_EV_DATA && self->m_received)
            self->m_received->insert(self->m_received->end(), bytes, bytes + event->data.size);
        else if (event->type == TELNET_EV_SEND)
            self->m_to_send.insert(self->m_to_send.end(), bytes, bytes + event->data.size);
    }

    // Everything libtelnet produced for one call goes out in one write.
    LineStatus SendPending() {
        if (m_to_send.empty()) return Line().HasCarrier() ? LineStatus::Data : LineStatus::HungUp;
        const LineStatus status = Line().Write(m_to_send);
        m_to_send.clear();
        return status;
    }

    telnet_t* m_telnet;
    SubnegotiationFilter m_subnegotiations;
    std::vector<uint8_t>* m_received = nullptr;
    std::vector<uint8_t> m_to_send;
};

}  // namespace

std::unique_ptr<HostLine> WithTelnet(std::unique_ptr<HostLine> line, bool negotiate) {
    return std::make_unique<TelnetLine>(std::move(line), negotiate);
}

}  // namespace platform
