// A caller who hangs up while the door pauses, end to end through each driver: build/bin/kivota
// under a pseudo-terminal with the caller on an inherited socket, hanging up in each kind of
// pause (the system information's, the header's dots, the paging prompt, the "Read This"
// countdown, the goodbye). The door must notice as soon as at a key wait: the time from the
// hang-up to the door's exit is what is measured, on the real clock.
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr std::string_view PromptEnd = "m Next";
constexpr auto HangUpBound = std::chrono::milliseconds(500);

// Where a case hangs up: after the caller has seen wire_text (or the local screen shows
// screen_text), having answered each paging prompt and bulletin prompt on the way with a key.
struct PauseCase {
    const char* pause = "";
    std::string_view screen_text = {};
    std::string_view wire_text = {};
    int pages_answered = 0;
    int prompts_answered = 0;
    uint8_t end_delay = 0;
};

const PauseCase Cases[] = {
    {.pause = "system information", .screen_text = "Drop Path...:"},
    {.pause = "header dots", .wire_text = "Processing "},
    {.pause = "paging prompt", .wire_text = "<More>"},
    {.pause = "countdown", .wire_text = "Read This  ", .pages_answered = 1, .end_delay = 1},
    {.pause = "goodbye", .wire_text = "Returning To", .pages_answered = 1, .prompts_answered = 1},
};

class KivotaHangUpInAPause : public ::testing::TestWithParam<Driver> {
protected:
    void Board(const PauseCase& c) {
        WriteDoorSysCaller(m_board, GetParam());
        const std::vector<std::string_view> lines(30, "a line of the news");
        WriteFileBytes(
            m_board.PathOf("KIVOTA.DAT"),
            BulletinFileBytes(
                {{.tag = 7, .title = "Alpha", .lines = lines, .end_delay = c.end_delay}}));
        std::remove(m_board.PathOf("KIVOTA.USR").c_str());
    }

    TemporaryDirectory m_board;
};

TEST_P(KivotaHangUpInAPause, TheCallEndsWithinHalfASecondOfTheHangUp) {
    for (const PauseCase& c : Cases) {
        Board(c);
        auto [door, caller] =
            StartOnInheritedSocket(m_board, "", 0, true);  // the pauses are what is tested
        for (int page = 0; page < c.pages_answered; ++page) {
            ASSERT_TRUE(caller.ReceiveUntil("<More>")) << c.pause << caller.Wire();
            caller.Forget();
            caller.Send(" ");
        }
        for (int prompt = 0; prompt < c.prompts_answered; ++prompt) {
            ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << c.pause << caller.Wire();
            caller.Forget();
            caller.Send("\r");
        }
        if (!c.wire_text.empty()) {
            ASSERT_TRUE(caller.ReceiveUntil(c.wire_text)) << c.pause << caller.Wire();
        }
        if (!c.screen_text.empty()) {
            ASSERT_TRUE(door->WaitForText(c.screen_text)) << c.pause << door->ScreenText();
        }
        const auto hung_up = std::chrono::steady_clock::now();
        caller.Hang();
        EXPECT_EQ(door->WaitForExit(10'000), 0) << c.pause;
        const auto took = std::chrono::steady_clock::now() - hung_up;
        EXPECT_LT(took, HangUpBound)
            << c.pause << ": "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_NE(door->Output().find("Carrier Dropped, returning to BBS."), std::string::npos)
            << c.pause;
    }
}

INSTANTIATE_TEST_SUITE_P(EachDriver, KivotaHangUpInAPause,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
