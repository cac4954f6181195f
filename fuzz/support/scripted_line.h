// The far end of a line for the line filters: it hands the program a script of bytes, at most
// a given number per read, then reports the hang-up; and it keeps everything the program wrote.
#pragma once

#include "platform/lines/host_line.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class ScriptedLine : public platform::HostLine {
public:
    ScriptedLine(std::span<const uint8_t> script, size_t bytes_per_read)
        : m_script(script), m_bytes_per_read(std::max<size_t>(bytes_per_read, 1)) {}

    int Descriptor() const override { return -1; }
    platform::LineStatus Read(std::vector<uint8_t>& append_to) override {
        if (m_script.empty()) {
            m_hung_up = true;
            return platform::LineStatus::HungUp;
        }
        const size_t count = std::min(m_bytes_per_read, m_script.size());
        append_to.insert(append_to.end(), m_script.begin(), m_script.begin() + count);
        m_script = m_script.subspan(count);
        return platform::LineStatus::Data;
    }
    platform::LineStatus Write(std::span<const uint8_t> bytes) override {
        m_written.insert(m_written.end(), bytes.begin(), bytes.end());
        return platform::LineStatus::Data;
    }
    bool HasCarrier() const override { return !m_hung_up; }

    const std::vector<uint8_t>& Written() const { return m_written; }

private:
    std::span<const uint8_t> m_script;
    size_t m_bytes_per_read;
    std::vector<uint8_t> m_written;
    bool m_hung_up = false;
};

// Reads a line until it hangs up, everything it delivered in order.
inline std::vector<uint8_t> ReadUntilHungUp(platform::HostLine& line) {
    std::vector<uint8_t> received;
    while (line.Read(received) != platform::LineStatus::HungUp) {
    }
    return received;
}
