/*
 * Passes a host line through unchanged except for what it receives: after each CR, one directly
 * following NUL or LF is dropped, so both forms of Enter arrive as a bare CR.
 */
#include "platform/enter_folding_line.h"

namespace platform {
namespace {

constexpr uint8_t Cr = 0x0D;
constexpr uint8_t Lf = 0x0A;
constexpr uint8_t Nul = 0x00;

class EnterFoldingLine : public HostLine {
public:
    explicit EnterFoldingLine(std::unique_ptr<HostLine> line) : m_line(std::move(line)) {}

    int Descriptor() const override { return m_line->Descriptor(); }
    LineStatus Write(std::span<const uint8_t> bytes) override { return m_line->Write(bytes); }
    bool HasCarrier() const override { return m_line->HasCarrier(); }
    void SetRate(int bits_per_second) override { m_line->SetRate(bits_per_second); }
    void Drain() override { m_line->Drain(); }

    LineStatus Read(std::vector<uint8_t>& append_to) override {
        std::vector<uint8_t> raw;
        const LineStatus status = m_line->Read(raw);
        if (status != LineStatus::Data) return status;
        const size_t before = append_to.size();
        for (const uint8_t byte : raw) {
            const bool ends_enter = m_after_cr && (byte == Nul || byte == Lf);
            // The flag is a member, so a CR ending one read still folds an LF that opens the next.
            // A dropped byte clears it: CR LF LF gives CR LF.
            m_after_cr = byte == Cr;
            if (!ends_enter) append_to.push_back(byte);
        }
        // A read that brought only the dropped byte reports Empty, not Data with nothing added.
        return append_to.size() > before ? LineStatus::Data : LineStatus::Empty;
    }

private:
    std::unique_ptr<HostLine> m_line;
    bool m_after_cr = false;
};

}  // namespace

std::unique_ptr<HostLine> WithEnterFolding(std::unique_ptr<HostLine> line) {
    return std::make_unique<EnterFoldingLine>(std::move(line));
}

}  // namespace platform
