// The call log on real files: the lines of a run and how it ended (each stop path of the
// runtime), the advisory lock that nodes sharing one log wait for, two nodes writing at once,
// and a log that cannot be written.
#include "doorrt/supervision/call_log.h"

#include "doorrt/config/door_config.h"
#include "doorrt/link/link_start.h"
#include "doorrt/supervision/idle_limit.h"
#include "doorrt/supervision/supervision.h"
#include "platform/dos/io_error.h"
#include "platform/text/utf8.h"
#include "runtime_fixture.h"
#include "support/running_user.h"
#include "support/child_process.h"
#include "support/door_link_fixture.h"
#include "support/halt_throws.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CallLog : public RuntimeFixture {
protected:
    CallLog() {
        DoorInfo.LogFile = m_directory.PathOf("calls.log");
        DoorInfo.Node = 2;
        DoorInfo.FirstName = "MARY";
        DoorInfo.LastName = "SMITH";
    }
    std::vector<std::string> Log() const {
        return LinesOf(ReadFileBytes(m_directory.PathOf("calls.log")));
    }
};

// The fixture's clock stands at 2026-12-22 21:30:15.
TEST_F(CallLog, ANormalRunFromCallerToEnd) {
    StartCallLog();
    LogCaller();
    LogBulletinShown(0, "Alpha");
    Clock().Advance(62 * 1000);
    LogBulletinShown(3, "Beta \xCD news");
    EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "2026-12-22 21:30:15 node 2: caller MARY SMITH",
                         "2026-12-22 21:30:15 node 2: bulletin 0 Alpha",
                         "2026-12-22 21:31:17 node 2: bulletin 3 Beta \u2550 news",
                         "2026-12-22 21:31:17 node 2: end normal",
                     }));
    EXPECT_EQ(ReadFileBytes(m_directory.PathOf("calls.log")).find('\r'), std::string::npos);
}

// The log is for grep and tail on a UTF-8 system: a CP437 title (0x82 e acute, 0x90 E acute,
// 0xAB one half) decodes as UTF-8 to its characters, and a name's ESC and BEL are escapes.
TEST_F(CallLog, IsUtf8WithControlsShownAsEscapes) {
    DoorInfo.FirstName = "EVIL\x1b]2;X\x07";
    StartCallLog();
    LogCaller();
    LogBulletinShown(1, "Caf\x82 \x90t\x82 \xAB");
    EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
    const std::string log = ReadFileBytes(m_directory.PathOf("calls.log"));
    std::u32string characters;
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(log.data()), log.size());
    for (size_t at = 0; at < bytes.size();) {
        const platform::Utf8Step step = platform::DecodeUtf8(bytes.subspan(at));
        ASSERT_EQ(step.status, platform::Utf8Step::Complete) << "at byte " << at;
        characters += step.code_point;
        at += step.used;
    }
    EXPECT_NE(characters.find(U"node 2: caller EVIL\\x1b]2;X\\x07 SMITH\n"), std::u32string::npos);
    EXPECT_NE(characters.find(U"node 2: bulletin 1 Caf\u00E9 \u00C9t\u00E9 \u00BD\n"),
              std::u32string::npos);
}

TEST_F(CallLog, AppendsToWhatIsThere) {
    WriteFileBytes(m_directory.PathOf("calls.log"), "an earlier line\n");
    StartCallLog();
    EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"an earlier line",
                                               "2026-12-22 21:30:15 node 2: end normal"}));
}

TEST_F(CallLog, EndsOfTheRuntimesStopPaths) {
    const struct {
        void (*stop)();
        std::string end;
        std::string notice = {};
    } cases[] = {
        {[] { StopWithError("Cannot load DOOR32.SYS", "/bbs/DOOR32.SYS cannot be opened"); },
         "end error: Cannot load DOOR32.SYS", "notice /bbs/DOOR32.SYS cannot be opened"},
        {[] {
             platform::StopOnIoError(platform::DosDiskWriteError, "cannot write",
                                     "/bbs/KIVOTA.USR");
         },
         "end error: Runtime error 101: cannot write /bbs/KIVOTA.USR: Disk write error; running as user " +
             RunningUser() +
             ": free space on the file system that holds it (or raise the user's disk quota or file size limit), "
             "then run again"},
        {[] { platform::Halt(5); }, "end exit code 5"},
        {[] {
             DoorInfo.TimeAllowed = 0;
             StatusCounter().Pass();
         },
         "end time limit"},
    };
    for (const auto& c : cases) {
        std::remove(m_directory.PathOf("calls.log").c_str());
        StartCallLog();
        HaltOf(c.stop);
        std::vector<std::string> events;
        for (const std::string& line : Log())
            events.push_back(line.substr(line.find(": ") + 2));
        std::vector<std::string> expected{c.end};
        if (!c.notice.empty()) expected.insert(expected.begin(), c.notice);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(CallLog, NoLogFileNoLog) {
    DoorInfo.LogFile.clear();
    StartCallLog();
    LogCaller();
    EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
    EXPECT_FALSE(PathExists(m_directory.PathOf("calls.log")));
    // Twenty-five empty rows: without a log file there is no notice on the screen either.
    EXPECT_EQ(ScreenText(), std::string(25, '\n'));
}

// The log and the screen's line about a log that could not be opened are the call's own: a new
// call (a fresh DoorInfo) writes nothing to the call before's log and repeats none of its lines.
TEST_F(CallLog, ANewCallHasNoLogOfTheCallBefore) {
    StartCallLog();
    DoorInfo = DoorInfoRecord{};
    LogCaller();
    EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
    EXPECT_EQ(Log(), std::vector<std::string>{});

    DoorInfo.LogFile = m_directory.PathOf("missing/calls.log");
    StartCallLog();
    platform::StartHeadlessConsole();
    DoorInfo = DoorInfoRecord{};
    ShowCallLogOpenFailureAgain();
    EXPECT_EQ(ScreenText(), std::string(25, '\n'));
}

// The run goes on and the local screen says so once, whatever else is logged.
// A FIFO that nobody reads never holds the door in open(): it is said like any other fault.
TEST_F(CallLog, ALogThatCannotBeWrittenIsSaidOnceOnTheLocalScreen) {
    WriteFileBytes(m_directory.PathOf("plain_file"), "");
    ASSERT_EQ(mkdir(m_directory.PathOf("logs").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(m_directory.PathOf("unread.fifo").c_str(), 0644), 0);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = m_directory.PathOf("log.socket");
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    socket_path.copy(address.sun_path, socket_path.size());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {m_directory.PathOf("missing/calls.log"), "No such file or directory"},
        {m_directory.PathOf("plain_file/calls.log"), "Not a directory"},
        {m_directory.PathOf("logs"), "Is a directory"},
        {m_directory.PathOf("unread.fifo"), "a FIFO that no program reads"},
        {socket_path, "a socket, not a file"},
        {"/dev/full", "a line could not be written: No space left on device"},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        DoorInfo.LogFile = c.path;
        StartCallLog();
        LogCaller();
        LogBulletinShown(1, "Alpha");
        EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
        std::string screen;
        for (int row = 0; row < 25; ++row)
            screen += platform::Screen().RowText(row);
        const std::string notice =
            "Call log " + c.path + " cannot be written (" + c.reason + "); going on without it.";
        EXPECT_EQ(screen.find(notice), 0u) << screen;
        EXPECT_EQ(screen.find_first_not_of(' ', notice.size()), std::string::npos) << screen;
    }
    close(listening);
}

// A reader that stops taking lines leaves a full FIFO: the line is not waited for.
TEST_F(CallLog, AFifoWhoseReaderTakesNothingMoreIsNotWaitedFor) {
    const std::string path = m_directory.PathOf("calls.fifo");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    platform::StartHeadlessConsole();
    DoorInfo.LogFile = path;
    StartCallLog();
    // A pipe holds 64 KB by default: 10,000 lines of 100 characters overfill it.
    for (int line = 0; line < 10000 && platform::Screen().RowText(0).find("Call log") != 0; ++line)
        LogBulletinShown(line, std::string(100, 'x'));
    const std::string screen = platform::Screen().RowText(0) + platform::Screen().RowText(1);
    EXPECT_EQ(screen.find("Call log " + path +
                          " cannot be written (a line could not be written: its reader "
                          "takes no more lines); going on without it."),
              0u)
        << screen;
    EXPECT_EQ(HaltOf([] { platform::Halt(0); }), 0);
    close(reader);
}

// Another node holding the lock keeps this node's line back until it lets go.
TEST_F(CallLog, AppendingWaitsForTheLockOfAnotherNode) {
    const std::string path = m_directory.PathOf("calls.log");
    const int held = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    // With start and length left at zero the lock covers the whole file, however long it grows.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(held, F_SETLK, &lock), 0);
    // The waiting node has to be another process, since fcntl locks belong to a process and never
    // block their own holder.
    const pid_t node = StartChild([] {
        // In the child a halt must really end the process, not throw as it does for the tests.
        ThrowOnHalt(false);
        StartCallLog();
        LogCaller();
        platform::Halt(0);
    });
    // Without this wait the file could be empty merely because the child had not yet come to its
    // first line.
    ASSERT_TRUE(WaitUntilBlockedOnLock(node));
    EXPECT_EQ(ReadFileBytes(path), "") << "written under another node's lock";
    lock.l_type = F_UNLCK;
    ASSERT_EQ(fcntl(held, F_SETLK, &lock), 0);
    EXPECT_EQ(WaitForChild(node), 0);
    close(held);
    EXPECT_EQ(Log(), (std::vector<std::string>{"2026-12-22 21:30:15 node 2: caller MARY SMITH",
                                               "2026-12-22 21:30:15 node 2: end normal"}));
}

TEST_F(CallLog, TwoNodesWritingAtOnceKeepEveryLineWhole) {
    constexpr int LinesPerNode = 400;
    const auto node = [](int number) {
        return [number] {
            ThrowOnHalt(false);
            DoorInfo.Node = uint8_t(number);
            StartCallLog();
            for (int line = 0; line < LinesPerNode; ++line)
                LogBulletinShown(line, std::string(200, char('a' + number)));
            platform::Halt(0);
        };
    };
    const pid_t first = StartChild(node(1));
    const pid_t second = StartChild(node(2));
    EXPECT_EQ(WaitForChild(first), 0);
    EXPECT_EQ(WaitForChild(second), 0);
    int counts[3] = {};
    for (const std::string& line : Log()) {
        const int number = line[25] - '0';  // "2026-12-22 21:30:15 node N: "
        ASSERT_TRUE(number == 1 || number == 2) << line;
        ++counts[number];
        if (line.find(": end ") != std::string::npos) continue;
        EXPECT_EQ(line.substr(line.find(": bulletin ") + 11)
                      .find(" " + std::string(200, char('a' + number))),
                  line.substr(line.find(": bulletin ") + 11).size() - 201)
            << line;
    }
    EXPECT_EQ(counts[1], LinesPerNode + 1);
    EXPECT_EQ(counts[2], LinesPerNode + 1);
}

class CallLogOverTheLink : public DoorLinkFixture {
protected:
    TemporaryDirectory m_directory;
    void SetUp() override {
        DoorLinkFixture::SetUp();
        DoorInfo.LogFile = m_directory.PathOf("calls.log");
        StartCallLog();
    }
    std::string EndLine() const {
        const std::vector<std::string> log =
            LinesOf(ReadFileBytes(m_directory.PathOf("calls.log")));
        return log.empty() ? std::string() : log.back().substr(log.back().find(": ") + 2);
    }
};

TEST_F(CallLogOverTheLink, CarrierDropped) {
    pair.CloseCaller();
    try {
        // The hang-up may take a moment to show, so the carrier is checked up to 100 times, 5 ms
        // apart. The halt arrives as an exception and leaves the loop; if it never comes, the
        // check of the end line fails.
        for (int pass = 0; pass < 100; ++pass) {
            CheckCarrier();
            poll(nullptr, 0, 5);
        }
    } catch (const ProgramHalted&) {
    }
    EXPECT_EQ(EndLine(), "end carrier dropped");
}

TEST_F(CallLogOverTheLink, IdleLimit) {
    DoorInfo.IdleLimit = 1;
    // The watch is made before the clock moves, so the whole minute of the limit passes while it
    // is watching.
    IdleWatch watch;
    HeadlessDoor::Clock().Advance(60 * 1000);
    EXPECT_THROW(watch.Pass(), ProgramHalted);
    EXPECT_EQ(EndLine(), "end idle limit");
}

}  // namespace
