#include "platform/lines/enter_folding_line.h"

#include "platform/lines/line_filter.h"
#include "platform/screen/control_characters.h"

namespace platform {
namespace {

class EnterFoldingLine : public LineFilter {
public:
    using LineFilter::LineFilter;

    LineStatus Read(std::vector<uint8_t>& append_to) override {
        std::vector<uint8_t> raw;
        const LineStatus status = Line().Read(raw);
        if (status != LineStatus::Data) return status;
        const size_t before = append_to.size();
        for (const uint8_t byte : raw) {
            const bool ends_enter =
                m_after_cr && (byte == control::Nul || byte == control::LineFeed);
            m_after_cr = byte == control::CarriageReturn;
            if (!ends_enter) append_to.push_back(byte);
        }
        return append_to.size() > before ? LineStatus::Data : LineStatus::Empty;
    }

private:
    bool m_after_cr = false;
};

}  // namespace

std::unique_ptr<HostLine> WithEnterFolding(std::unique_ptr<HostLine> line) {
    return std::make_unique<EnterFoldingLine>(std::move(line));
}

}  // namespace platform
