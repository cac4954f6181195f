#include "platform/lines/queued_line.h"

#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A line whose first write stops the program, as the watch of a write to a caller who takes
// nothing does when the caller's time runs out; it keeps what it is given.
class StoppingLine : public platform::HostLine {
public:
    explicit StoppingLine(std::string& written) : m_written(written) {}
    int Descriptor() const override { return -1; }
    platform::LineStatus Read(std::vector<uint8_t>&) override {
        return platform::LineStatus::Empty;
    }
    platform::LineStatus Write(std::span<const uint8_t> bytes) override {
        m_written.append(bytes.begin(), bytes.end());
        if (!m_stopped) {
            m_stopped = true;
            platform::Halt(3);
        }
        return platform::LineStatus::Data;
    }
    bool HasCarrier() const override { return true; }

private:
    std::string& m_written;
    bool m_stopped = false;
};

platform::QueuedLine* g_queued = nullptr;

void SayGoodbye() {
    const std::string goodbye = "goodbye";
    g_queued->Write(std::span(reinterpret_cast<const uint8_t*>(goodbye.data()), goodbye.size()));
    g_queued->Push();
}

TEST(QueuedLine, TheEndsOwnOutputLeavesAfterAStopInsideAWrite) {
    std::string written;
    platform::QueuedLine queued(std::make_unique<StoppingLine>(written));
    g_queued = &queued;
    platform::InstallExitProcedure(SayGoodbye);
    const std::string page = "page";
    queued.Write(std::span(reinterpret_cast<const uint8_t*>(page.data()), page.size()));
    EXPECT_THROW(queued.Push(), ProgramHalted);
    EXPECT_EQ(written, "pagegoodbye");
    g_queued = nullptr;
}

}  // namespace
