#include "platform/lines/telnet_subnegotiations.h"

namespace platform {
namespace {

constexpr uint8_t Iac = 255, Sb = 250, Se = 240;

}  // namespace

void SubnegotiationFilter::Take(std::span<const uint8_t> bytes, std::vector<uint8_t>& rest) {
    for (const uint8_t byte : bytes) {
        switch (m_state) {
            case State::Data:
                if (byte == Iac)
                    m_state = State::Command;  // held until the next byte says what it starts
                else
                    rest.push_back(byte);
                break;
            case State::Command:
                if (byte == Sb) {
                    m_state = State::Inside;
                    m_inside_bytes = 0;
                } else {
                    rest.push_back(Iac);
                    rest.push_back(byte);
                    m_state = State::Data;
                }
                break;
            case State::Inside:
            case State::InsideCommand:
                if (m_state == State::InsideCommand && byte == Se) {
                    m_state = State::Data;
                    break;
                }
                // IAC IAC inside is one data byte; a lone IAC waits for what follows.
                m_state =
                    byte == Iac && m_state == State::Inside ? State::InsideCommand : State::Inside;
                if (++m_inside_bytes > LongestSubnegotiationBytes) m_state = State::Data;
                break;
        }
    }
}

}  // namespace platform
