// The base of a line that wraps another (telnet handling, UTF-8 conversion, Enter folding, the
// output queue): everything goes to the wrapped line unless the filter overrides it.
#pragma once

#include "platform/lines/host_line.h"

namespace platform {

class LineFilter : public HostLine {
public:
    explicit LineFilter(std::unique_ptr<HostLine> line) : m_line(std::move(line)) {}

    int Descriptor() const override { return m_line->Descriptor(); }
    LineStatus Read(std::vector<uint8_t>& append_to) override { return m_line->Read(append_to); }
    LineStatus Write(std::span<const uint8_t> bytes) override { return m_line->Write(bytes); }
    bool HasCarrier() const override { return m_line->HasCarrier(); }
    void WatchCarrier() override { m_line->WatchCarrier(); }
    void SetRate(int bits_per_second) override { m_line->SetRate(bits_per_second); }
    void Drain() override { m_line->Drain(); }

protected:
    HostLine& Line() { return *m_line; }
    const HostLine& Line() const { return *m_line; }

private:
    std::unique_ptr<HostLine> m_line;
};

}  // namespace platform
