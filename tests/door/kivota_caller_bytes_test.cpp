// Everything a caller receives in one whole call, byte for byte and in order, compared with a
// call recorded through each driver: how the bytes are handed to the host (in blocks, at the
// door's waits) must never change what arrives. The caller answers each prompt only once it
// has arrived, so the call runs the same way every time.
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

namespace {

constexpr std::string_view PromptEnd = "m Next";

std::string RecordedCall(Driver driver) {
    return ReadFileBytes(std::string(SUITE_SOURCE_DIR) + "/tests/door/recorded/" +
                         (driver == Driver::Fossil ? "call_fossil.bin" : "call_internal.bin"));
}

class KivotaCallerBytes : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override {
        WriteDoorSysCaller(m_board, GetParam());
        for (int line = 1; line <= 60; ++line)
            m_texts.push_back("Line " + std::to_string(line) + " \xB0\xB1\xB2\xFF");
        const std::vector<std::string_view> lines(m_texts.begin(), m_texts.end());
        // Posted in 1999, a year every form of the date shows the same way.
        std::string bulletins;
        for (BulletinRecord bulletin :
             {MakeBulletin({.tag = 7, .title = "Alpha", .lines = lines}),
              MakeBulletin({.tag = 9, .title = "Beta", .lines = {"second bulletin"}})}) {
            bulletin.PostedYear = 99;
            const auto record = EncodeBulletinRecord(bulletin);
            bulletins.append(reinterpret_cast<const char*>(record.data()), record.size());
        }
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), bulletins);
    }

    TemporaryDirectory m_board;
    std::vector<std::string> m_texts;
};

// Reads until the paging pause or the prompt arrives after the last one answered, and says
// which came.
class Script {
public:
    explicit Script(RawCaller& caller) : m_caller(caller) {}
    enum class Stop { More, Prompt, None };
    Stop Next() {
        for (;;) {
            const size_t more = m_caller.Wire().find("<More>", m_from);
            const size_t prompt = m_caller.Wire().find(PromptEnd, m_from);
            if (more != std::string::npos || prompt != std::string::npos) {
                m_from = std::min(more, prompt) + 1;
                return more < prompt ? Stop::More : Stop::Prompt;
            }
            if (!m_caller.ReceiveMore()) return Stop::None;
        }
    }

private:
    RawCaller& m_caller;
    size_t m_from = 0;
};

TEST_P(KivotaCallerBytes, AWholeCallArrivesAsRecorded) {
    auto [door, caller] = StartOnInheritedSocket(m_board);
    Script script(caller);
    // At the pauses a cursor key, then spaces; at the prompts redisplay, a function key and
    // Next, a letter and a lone Escape and Next.
    std::vector<std::string_view> at_more = {"\x1B[A"};
    std::vector<std::string_view> at_prompt = {"R", "\x1B[2~\r", "x\x1B\r"};
    while (!at_prompt.empty()) {
        const Script::Stop stop = script.Next();
        ASSERT_NE(stop, Script::Stop::None) << caller.Wire();
        std::vector<std::string_view>& answers = stop == Script::Stop::More ? at_more : at_prompt;
        caller.Send(answers.empty() ? " " : answers.front());
        if (!answers.empty()) answers.erase(answers.begin());
    }
    EXPECT_EQ(door->WaitForExit(), 0);
    while (caller.ReceiveMore()) {
    }
    EXPECT_EQ(caller.Wire(), RecordedCall(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachDriver, KivotaCallerBytes,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
