// The watch over the call inside DoorWaitKey: the time limit, the sysop's arrow and hot keys at
// the local keyboard, and that nothing the caller sends is ever taken for a sysop key.
#include "doorrt/input/door_input.h"
#include "doorrt/link/link.h"
#include "doorrt/supervision/hot_keys.h"
#include "doorrt/supervision/supervision.h"
#include "support/door_link_fixture.h"
#include "support/halt_throws.h"
#include "support/scripted_clock.h"
#include "support/scripted_keys.h"

#include <string>
#include <sys/socket.h>
#include <thread>

namespace {

// Scan codes of the PC keyboard: the letter keys row by row, the arrows, F1.
constexpr uint8_t ScanC = 46, ScanH = 35, ScanI = 23, ScanM = 50, ScanN = 49, ScanX = 45;
constexpr uint8_t ScanUp = 72, ScanDown = 80, ScanF1 = 59;

void QueueLocal(std::initializer_list<platform::BiosKey> keys) {
    QueueKeys({keys.begin(), keys.size()});
}
constexpr platform::BiosKey Extended(uint8_t scan) { return {0, scan}; }

// Every row of the local screen, for finding a text wherever it scrolled to.
std::string ScreenText() {
    std::string text;
    for (int row = 0; row < platform::Screen().Rows(); ++row)
        text += std::string(platform::Screen().RowText(row)) + "\n";
    return text;
}

int g_spy_runs = 0;
void Spy() { ++g_spy_runs; }

class Supervision : public DoorLinkFixture {
protected:
    void SetUp() override {
        DoorLinkFixture::SetUp();
        // The call began at 21:30:15 and the clock reads 21:30:15.50, as in the door fixture.
        clock = &ScriptedClock::Install({21, 30, 15, 50});
        DoorInfo.TimeAllowed = 10;
        InstallHotKeys();
        g_spy_runs = 0;
    }
    // The exit code of the stop that the step ran into, or -1 when it returned.
    template <typename Step>
    static int HaltOf(Step step) {
        try {
            step();
        } catch (const ProgramHalted& halted) {
            return halted.exit_code;
        }
        return -1;
    }
    // The exit code of the stop that ended the call, or -1 when DoorWaitKey returned.
    static int WaitUntilStopped() {
        return HaltOf([] { DoorWaitKey(); });
    }
    static std::string TimeField() { return Row(24).substr(69); }

    ScriptedClock* clock = nullptr;
};

TEST_F(Supervision, TimeLimitEndsTheCallAtTheFirstUpdateAfterTheLastMinute) {
    EXPECT_EQ(WaitUntilStopped(), 0);
    // 10 whole minutes are up at 21:40:15; the update once a second comes at 21:40:15.50.
    EXPECT_GE(clock->ElapsedMs(), 599'500);
    EXPECT_LE(clock->ElapsedMs(), 601'000);
    // An idle wait wakes about once a second, not once per millisecond.
    EXPECT_LE(clock->Waits(), 610);
    const std::string received = Received();
    EXPECT_TRUE(received.ends_with("(*** Time limit exceeded ***)\r\n\r\n")) << received;
}

// The notice follows the time in the status row's window and colours: it wraps at the right edge
// and its two line ends scroll the whole screen up (the exit step clears it).
TEST_F(Supervision, TheTimeLimitNoticeFollowsTheTimeInTheStatusRow) {
    DoorInfo.FirstName = "ADA";
    DoorInfo.LastName = "LOVELACE";
    clock->Advance(10 * 60'000);
    EXPECT_EQ(HaltOf([] { StatusCounter().Pass(); }), 0);
    EXPECT_EQ(Row(21).substr(0, 12), "ADA LOVELACE");
    EXPECT_EQ(Row(21).substr(69), "-1:60   (**");
    EXPECT_EQ(Row(22), "* Time limit exceeded ***)");
    EXPECT_EQ(platform::Screen().At(22, 0).attribute, 0x70);
    EXPECT_EQ(Received(), "(*** Time limit exceeded ***)\r\n\r\n");
}

// The time up where a "<More>" pause is due: the notice pauses for no key, so the supervision
// is not entered again from inside its own stop (which wrote the notice a second time).
TEST_F(Supervision, TheTimeLimitNoticeIsNotPaged) {
    DoorInfo.MorePrompt = true;
    DoorInfo.Run.LineCount = 23;  // 22 lines written since the last key: the next one is paged
    clock->Advance(10 * 60'000);
    EXPECT_EQ(HaltOf([] { StatusCounter().Pass(); }), 0);
    EXPECT_EQ(Received(), "(*** Time limit exceeded ***)\r\n\r\n");
}

// Summer time ends five minutes into the call: the clock goes back an hour, the status line
// counts on from where it was and the call ends after its ten minutes, not seventy.
TEST_F(Supervision, CallAcrossADaylightSavingChangeEndsOnTime) {
    clock->At(5 * 60'000, [this] { clock->SetWallClock(-3'600'000); });
    clock->At(6 * 60'000, [this] { EXPECT_EQ(TimeField(), "3:60"); });
    EXPECT_EQ(WaitUntilStopped(), 0);
    EXPECT_GE(clock->ElapsedMs(), 599'500);
    EXPECT_LE(clock->ElapsedMs(), 601'000);
    EXPECT_EQ(clock->Now().hour, 20);
    EXPECT_TRUE(Received().ends_with("(*** Time limit exceeded ***)\r\n\r\n")) << Received();
}

TEST_F(Supervision, CallAcrossMidnightEndsOnTime) {
    clock = &ScriptedClock::Install({23, 55, 0, 0});
    DoorInfo.StartMs = 0;
    // A count that lost the day would never end the call; the caller hangs up then.
    clock->At(3'600'000, [this] { pair.CloseCaller(); });
    EXPECT_EQ(WaitUntilStopped(), 0);
    EXPECT_EQ(clock->ElapsedMs(), 600'000);  // 00:05:00
    EXPECT_TRUE(Received().ends_with("(*** Time limit exceeded ***)\r\n\r\n"));
}

TEST_F(Supervision, ArrowsGiveAndTakeTwoMinutes) {
    QueueLocal({Extended(ScanUp), Extended(ScanUp), platform::BiosKey{'q', 0x10}});
    EXPECT_EQ(DoorWaitKey(), 'q');
    EXPECT_EQ(DoorInfo.Run.TimeAdjust, 4);
    EXPECT_EQ(clock->ElapsedMs(), 0);  // keys typed together are taken without waiting
    QueueLocal({platform::BiosKey{'r', 0x13}});
    EXPECT_EQ(DoorWaitKey(), 'r');
    EXPECT_EQ(TimeField(), "13:60");
    QueueLocal({Extended(ScanDown), platform::BiosKey{'s', 0x1F}});
    EXPECT_EQ(DoorWaitKey(), 's');
    EXPECT_EQ(DoorInfo.Run.TimeAdjust, 2);
    EXPECT_EQ(Received(), "");  // the caller hears nothing of it
}

// Each key is a wait of its own, and a flood of them redraws the status line no more often than
// once a second: a status row scribbled on right after an update stays so for the rest of the
// second, whatever the keys, and is drawn afresh at the next update.
TEST_F(Supervision, KeysInQuickSuccessionRedrawTheStatusLineOncePerSecond) {
    QueueLocal({platform::BiosKey{'a', 0x1E}});
    EXPECT_EQ(DoorWaitKey(), 'a');
    const std::string drawn = TimeField();
    platform::Window(1, 1, platform::ScreenModel::Columns, 25);
    platform::GotoXY(70, 25);
    platform::ConsoleWrite("#####");
    for (int key = 0; key < 50; ++key) {
        QueueLocal({platform::BiosKey{'b', 0x30}});
        EXPECT_EQ(DoorWaitKey(), 'b');
    }
    EXPECT_EQ(TimeField().substr(0, 5), "#####");
    clock->Advance(1000);
    QueueLocal({platform::BiosKey{'c', 0x2E}});
    EXPECT_EQ(DoorWaitKey(), 'c');
    EXPECT_EQ(TimeField().find('#'), std::string::npos) << TimeField();
    EXPECT_EQ(TimeField().size(), drawn.size());
}

TEST_F(Supervision, DownArrowsBelowTheElapsedTimeEndTheCallAtTheNextUpdate) {
    clock->Advance(5 * 60'000);
    QueueLocal({Extended(ScanDown), Extended(ScanDown), Extended(ScanDown)});
    const int64_t pressed_at = clock->ElapsedMs();
    EXPECT_EQ(WaitUntilStopped(), 0);
    EXPECT_EQ(DoorInfo.Run.TimeAdjust, -6);
    EXPECT_EQ(clock->ElapsedMs() - pressed_at, 1'000);
}

TEST_F(Supervision, StatusOffDrawsNothingAndNeverTimesOut) {
    DoorInfo.StatusLine = false;
    clock->At(3 * 3'600'000, [this] { pair.Send("z"); });
    EXPECT_EQ(DoorWaitKey(), 'z');
    EXPECT_TRUE(DoorInfo.Run.KeyFromRemote);
    EXPECT_GE(clock->ElapsedMs(), 3 * 3'600'000);
    EXPECT_EQ(Row(24), "");
    EXPECT_EQ(Received(), "");
}

TEST_F(Supervision, KeyBehindACallersNulIsTakenWithoutWaiting) {
    pair.Send(std::string("\0x", 2));
    ASSERT_TRUE(WaitCharReady());
    EXPECT_EQ(DoorWaitKey(), 'x');
    EXPECT_EQ(clock->ElapsedMs(), 0);
}

TEST_F(Supervision, LettersWithoutAnEntryAndOtherExtendedKeysArePassedOn) {
    QueueLocal({Extended(ScanN), Extended(ScanM), Extended(ScanF1)});
    EXPECT_EQ(DoorWaitKey(), ScanN);
    EXPECT_EQ(DoorWaitKey(), ScanM);
    EXPECT_EQ(DoorWaitKey(), ScanF1);
    EXPECT_FALSE(DoorInfo.Run.KeyFromRemote);
}

TEST_F(Supervision, AltWithALetterRunsThatLettersEntry) {
    HotKeyOf('N').Procedure = Spy;
    HotKeyOf('M').Procedure = [] { g_spy_runs += 100; };
    QueueLocal({Extended(ScanN), Extended(ScanM), Extended(ScanN), platform::BiosKey{'q', 0x10}});
    EXPECT_EQ(DoorWaitKey(), 'q');
    EXPECT_EQ(g_spy_runs, 102);
}

TEST_F(Supervision, AltIShowsTheSystemInformationLocally) {
    DoorInfo.BaudRate = 2400;
    QueueLocal({Extended(ScanI), platform::BiosKey{'q', 0x10}});
    EXPECT_EQ(DoorWaitKey(), 'q');
    EXPECT_NE(ScreenText().find("\xB3 Current System Information \xB3"), std::string::npos);
    EXPECT_NE(ScreenText().find("   Baud rate: 2400"), std::string::npos);
    EXPECT_EQ(Received(), "");
}

TEST_F(Supervision, NothingTheCallerSendsIsASysopKey) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        HotKeyOf(letter).Procedure = Spy;
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    for (int scan = 0; scan < 256; ++scan)  // NUL and a scan code, as a PC sends extended keys
        bytes += std::string(1, '\0') + char(scan);
    for (char letter = 'a'; letter <= 'z'; ++letter)  // Alt+letter as terminals send it
        bytes += std::string("\x1B") + letter + "\x1B" + char(letter - 32);
    bytes += "\x1B[A\x1B[B\x1BOA\x1BOB\x1B[1;3C\xFF\xFB\x01\xFF\xFD\x03\xFF\xF4";
    pair.Send(bytes);
    // The caller hangs up once the door has taken everything and waits for more.
    clock->At(0, [this] { pair.CloseCaller(); });
    int keys = 0;
    try {
        for (;;) {
            DoorReadChar();
            ++keys;
        }
    } catch (const ProgramHalted& halted) {
        EXPECT_EQ(halted.exit_code, 0);  // the carrier dropped when the caller hung up
    }
    EXPECT_GT(keys, 500);
    EXPECT_EQ(g_spy_runs, 0);
    EXPECT_EQ(DoorInfo.Run.TimeAdjust, 0);
    EXPECT_TRUE(DoorInfo.Run.CarrierLost);

    // The same procedure runs for the sysop's own Alt+X.
    QueueLocal({Extended(ScanX)});
    DoorInfo.Run.LinkOpened = false;
    try {
        DoorWaitKey();
    } catch (const ProgramHalted&) {
    }
    EXPECT_EQ(g_spy_runs, 1);
}

TEST_F(Supervision, BuiltInTable) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        HotKeyOf(letter) = {Spy, "stale"};
    InstallHotKeys();
    std::string named;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (HotKeyOf(letter).Procedure)
            named += std::string(1, letter) + "=" + HotKeyOf(letter).Name + ";";
    EXPECT_EQ(named, "C=Forced Chat;D=Drop To Dos;H=Help;I=System Info;");
}

// A caller who takes none of the door's output until the door stops: the line holds a few
// kilobytes, so the push of a screenful waits for room on the clock, watched as a key wait is.
// Once the door stops, the caller reads again (an exit procedure of the test's, which runs
// before the door's own), so that the stop's notice, written from inside the push that waited,
// has room to arrive.
class CallerWhoNeverReads : public Supervision {
protected:
    void SetUp() override {
        Supervision::SetUp();
        platform::SetBlockedWriteWatch(WatchWhileCallerBlocks);
        const int line_bytes = 4096;
        setsockopt(LinkWaitDescriptor(), SOL_SOCKET, SO_SNDBUF, &line_bytes, sizeof line_bytes);
        for (int i = 0; i < 32 * 1024; ++i)
            LinkSendChar('.');
        g_reading_at_the_stop = this;
        platform::InstallExitProcedure(CallerReadsAtTheStop);
    }
    void TearDown() override {
        if (m_reader.joinable()) m_reader.join();
        g_reading_at_the_stop = nullptr;
    }
    static void CallerReadsAtTheStop() {
        CallerWhoNeverReads& test = *g_reading_at_the_stop;
        test.m_reader = std::thread([&test] {
            for (std::string more; !test.m_read_at_stop.ends_with("***)\r\n\r\n");
                 test.m_read_at_stop += more)
                if ((more = test.pair.Received(5000)).empty()) break;
        });
    }
    // The exit code of the stop that ended the call during the push, or -1 when it returned.
    static int PushUntilStopped() {
        try {
            LinkPushOutput();
        } catch (const ProgramHalted& halted) {
            return halted.exit_code;
        }
        return -1;
    }
    // What the caller has read since the door stopped and has left to read, with what the door
    // still queued.
    std::string ReadAtLast() {
        if (m_reader.joinable()) m_reader.join();
        return m_read_at_stop + Received();
    }
    // From the given time on, the caller reads once a second.
    void CallerReadsFrom(int64_t elapsed_ms) {
        clock->At(elapsed_ms, [this, elapsed_ms] {
            m_read += pair.Received();
            CallerReadsFrom(elapsed_ms + 1000);
        });
    }

    std::string m_read;
    std::string m_read_at_stop;
    std::thread m_reader;
    static inline CallerWhoNeverReads* g_reading_at_the_stop = nullptr;
};

TEST_F(CallerWhoNeverReads, TheTimeLimitEndsTheCall) {
    EXPECT_EQ(PushUntilStopped(), 0);
    EXPECT_GE(clock->ElapsedMs(), 599'500);
    EXPECT_LE(clock->ElapsedMs(), 601'000);
    EXPECT_LE(clock->Waits(), 610);
    EXPECT_TRUE(ReadAtLast().ends_with("(*** Time limit exceeded ***)\r\n\r\n"));
}

TEST_F(CallerWhoNeverReads, TheIdleLimitEndsTheCallWhateverTheCallerSends) {
    DoorInfo.IdleLimit = 1;
    // A key every 50 ms: the twenty of each second the watch waits.
    for (int64_t at = 0; at < 120'000; at += 1000)
        clock->At(at, [this] { pair.Send(std::string(20, 'x')); });
    EXPECT_EQ(PushUntilStopped(), 0);
    EXPECT_GE(clock->ElapsedMs(), 60'000);
    EXPECT_LE(clock->ElapsedMs(), 61'000);
    EXPECT_TRUE(ReadAtLast().ends_with("\r\n(*** Idle limit reached ***)\r\n\r\n"));
}

TEST_F(CallerWhoNeverReads, TheSysopsKeysTypedMeanwhileAreTheDoorsNextKeys) {
    clock->At(2000, [] {
        QueueLocal({platform::BiosKey{'q', 0x10}, Extended(ScanUp), Extended(ScanF1)});
    });
    CallerReadsFrom(5000);
    EXPECT_EQ(PushUntilStopped(), -1);
    EXPECT_EQ(DoorInfo.Run.TimeAdjust, 2);  // the up arrow was taken at once
    EXPECT_EQ(DoorWaitKey(), 'q');
    EXPECT_EQ(DoorWaitKey(), ScanF1);
    EXPECT_EQ(m_read + pair.Received(200), std::string(32 * 1024, '.'));
}

TEST(HotKeyLetters, ScanCodesFollowTheKeyRows) {
    const struct {
        uint8_t scan;
        char letter;
    } cases[] = {{16, 'Q'},    {25, 'P'},    {30, 'A'},   {38, 'L'},   {44, 'Z'}, {50, 'M'},
                 {ScanC, 'C'}, {ScanH, 'H'}, {15, 0},     {26, 0},     {29, 0},   {39, 0},
                 {43, 0},      {51, 0},      {ScanUp, 0}, {ScanF1, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LetterOfScanCode(c.scan), c.letter) << int(c.scan);
}

}  // namespace
