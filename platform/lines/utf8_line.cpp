#include "platform/lines/utf8_line.h"

#include "platform/lines/line_filter.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

class Utf8Line : public LineFilter {
public:
    using LineFilter::LineFilter;

    LineStatus Write(std::span<const uint8_t> bytes) override {
        const std::string utf8 = Cp437ToUtf8(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return Line().Write(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
    }

    LineStatus Read(std::vector<uint8_t>& append_to) override {
        // New bytes land behind the kept ones. If C3 arrives alone, this read returns Empty; when
        // A9 follows, the two decode to é and give the one CP437 byte 0x82.
        const LineStatus status = Line().Read(m_pending);
        if (status != LineStatus::Data) return status;
        const size_t before = append_to.size();
        size_t start = 0;
        while (start < m_pending.size()) {
            const Utf8Step step = DecodeUtf8(std::span(m_pending).subspan(start));
            if (step.status == Utf8Step::NeedMore) break;
            const std::optional<uint8_t> code =
                step.status == Utf8Step::Complete ? UnicodeToCp437(step.code_point) : std::nullopt;
            if (code) append_to.push_back(*code);
            // Dropped characters advance too, or the loop would meet them again.
            start += step.used;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + long(start));
        return append_to.size() > before ? LineStatus::Data : LineStatus::Empty;
    }

private:
    std::vector<uint8_t> m_pending;  // the start of a character whose rest has not arrived
};

}  // namespace

std::unique_ptr<HostLine> WithUtf8(std::unique_ptr<HostLine> line) {
    return std::make_unique<Utf8Line>(std::move(line));
}

}  // namespace platform
