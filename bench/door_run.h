// The real door (build/bin/kivota) on a board of its own, as the benchmarks that see what a
// caller and the sysop see start it: a DOOR.SYS board in a temporary directory with the
// bulletins asked for, the door started on it in a child process with COM1 on the line given,
// its local console either on a pseudo-terminal of its own (80x25, TERM=xterm, read and thrown
// away by a thread standing in for the sysop's terminal) or on /dev/null (no local screen).
// BENCH_KIVOTA in the environment names another door program to measure (an earlier build, to
// compare with). And the caller's side: reading what arrives until a word shows, answering the door's stops.
#pragma once

#include "common/records.h"

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

enum class Driver { Fossil, Internal };

inline const char* DriverName(Driver driver) {
    return driver == Driver::Fossil ? "fossil" : "internal";
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A bulletin of line_count lines of text, each line 40-odd characters with CP437 shades; a
// bulletin shorter than the record's 200 lines ends at a "/s" line.
inline BulletinRecord TextBulletin(uint16_t tag, size_t line_count) {
    BulletinRecord bulletin;
    bulletin.Active = 1;
    bulletin.Tag = tag;
    bulletin.PostedMonth = 3;
    bulletin.PostedDay = 9;
    bulletin.PostedYear = 126;
    bulletin.Title.SetText("Bulletin " + std::to_string(tag));
    for (size_t line = 0; line < line_count && line < BulletinLineCount; ++line)
        bulletin.Lines[line].SetText("Line " + std::to_string(line + 1) +
                                     " of the news, \xB0\xB1\xB2 and more text");
    if (line_count < BulletinLineCount) bulletin.Lines[line_count].SetText("/s");
    return bulletin;
}

// The benchmarks' caller on COM1, as a DOOR.SYS gives them: 38400 bps, an hour left.
inline std::string CallersDoorSys() {
    std::string door_sys;
    for (const char* line : {"COM1:",    "0",        "8",    "1",      "38400",
                             "Y",        "Y",        "Y",    "Y",      "ANNA KARLSSON",
                             "Borlange", "555",      "555",  "secret", "100",
                             "3",        "01/01/26", "3600", "60",     "GR"})
        door_sys += std::string(line) + "\r\n";
    return door_sys;
}

class DoorBoard {
public:
    DoorBoard(Driver driver, size_t bulletin_count, size_t lines_per_bulletin)
        : m_path(std::filesystem::temp_directory_path() /
                 ("door_bench_" + std::to_string(getpid()) + "_" + std::to_string(NextNumber()))) {
        std::filesystem::create_directories(m_path);
        const std::string internal = driver == Driver::Internal ? "INTERNAL\r\n" : "";
        WriteFile(m_path / "KIVOTA.CTL",
                  "BBSNAME The Bench Board\r\nBBSTYPE DOORSYS\r\n" + internal);
        WriteFile(m_path / "DOOR.SYS", CallersDoorSys());
        std::string records;
        for (size_t number = 0; number < bulletin_count; ++number) {
            const auto record =
                EncodeBulletinRecord(TextBulletin(uint16_t(number + 1), lines_per_bulletin));
            records.append(reinterpret_cast<const char*>(record.data()), record.size());
        }
        WriteFile(m_path / "KIVOTA.DAT", records);
    }
    ~DoorBoard() { std::filesystem::remove_all(m_path); }
    DoorBoard(const DoorBoard&) = delete;
    DoorBoard& operator=(const DoorBoard&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    static int NextNumber() {
        static int number = 0;
        return ++number;
    }
    std::filesystem::path m_path;
};

// The local screen: a pseudo-terminal whose output a thread reads and drops, as a terminal
// emulator would take it.
class LocalTerminal {
public:
    LocalTerminal() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (openpty(&m_master, &m_device, nullptr, nullptr, &size) != 0) std::exit(1);
        fcntl(m_master, F_SETFD, FD_CLOEXEC);
        m_reader = std::thread([this] {
            char chunk[65536];
            pollfd entry{m_master, POLLIN, 0};
            while (!m_done) {
                if (poll(&entry, 1, 100) <= 0) continue;
                if (read(m_master, chunk, sizeof chunk) <= 0) break;
            }
        });
    }
    ~LocalTerminal() {
        m_done = true;
        m_reader.join();
        close(m_master);
        if (m_device >= 0) close(m_device);
    }
    LocalTerminal(const LocalTerminal&) = delete;
    LocalTerminal& operator=(const LocalTerminal&) = delete;

    // In the door's child: the terminal becomes its controlling terminal and standard streams
    // (the door, leading that session, is then started with --console: see ExecDoor).
    void BecomeConsole() const {
        setsid();
        ioctl(m_device, TIOCSCTTY, 0);
        for (const int standard : {0, 1, 2})
            dup2(m_device, standard);
        setenv("TERM", "xterm", 1);
        setenv("LANG", "C.UTF-8", 1);
    }
    // In the bench, once the door has it.
    void CloseDevice() {
        close(m_device);
        m_device = -1;
    }

private:
    int m_master = -1;
    int m_device = -1;
    std::atomic<bool> m_done = false;
    std::thread m_reader;
};

// In the door's child: no local screen.
inline void NoConsole() {
    const int nothing = open("/dev/null", O_RDWR);
    for (const int standard : {0, 1, 2})
        dup2(nothing, standard);
}

// In the door's child: the door on the board with COM1 on line_option, its terminal the sysop's
// local console when console (the door leads the terminal's session, which it would otherwise
// take for the caller's). Does not return.
[[noreturn]] inline void ExecDoor(const std::filesystem::path& board,
                                  const std::string& line_option, bool console = false) {
    std::filesystem::current_path(board);
    const std::string line = "--com1=" + line_option;
    const std::string directory = "/P" + board.string() + "/";
    const char* other = std::getenv("BENCH_KIVOTA");  // another build's door, to compare with
    const std::string program = other ? std::string(other) : std::string(SUITE_BIN_DIR) + "/kivota";
    if (console)
        execl(program.c_str(), "kivota", "--console", line.c_str(), directory.c_str(), nullptr);
    else
        execl(program.c_str(), "kivota", line.c_str(), directory.c_str(), nullptr);
    _exit(127);
}

// The door started on the board in a child, with no local screen and COM1 on one end of a
// socket pair; the caller holds the other end.
struct DoorOnSocket {
    pid_t door;
    int caller;
};
inline DoorOnSocket StartDoorOnSocket(const std::filesystem::path& board) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::exit(1);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    const pid_t door = fork();
    if (door == 0) {
        NoConsole();
        ExecDoor(board, "fd:" + std::to_string(ends[0]));
    }
    close(ends[0]);
    return {door, ends[1]};
}

// The caller's end of the line: what arrived, and the stops of the door (the paging pause and
// the prompt under a bulletin) found in it one after another.
class CallerEnd {
public:
    explicit CallerEnd(int descriptor) : m_descriptor(descriptor) {}
    enum class Stop { More, Prompt, None };

    // Reads until the next pause or prompt after the last one found; None once the door has
    // gone quiet for ten seconds or closed the line.
    Stop Next() {
        for (;;) {
            const size_t more = m_wire.find("<More>", m_from);
            const size_t prompt = m_wire.find("m Next", m_from);
            if (more != std::string::npos || prompt != std::string::npos) {
                m_from = std::min(more, prompt) + 1;
                return more < prompt ? Stop::More : Stop::Prompt;
            }
            if (!ReceiveSome()) return Stop::None;
        }
    }
    void Send(std::string_view bytes) {
        if (write(m_descriptor, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::exit(1);
    }
    // Everything received; forgetting it keeps a long call's memory flat.
    size_t ReceivedBytes() const { return m_received; }
    void Forget() {
        m_wire.erase(0, m_from);
        m_from = 0;
    }
    const std::string& Wire() const { return m_wire; }

private:
    bool ReceiveSome() {
        pollfd entry{m_descriptor, POLLIN, 0};
        if (poll(&entry, 1, 10000) <= 0) return false;
        char chunk[65536];
        const ssize_t got = read(m_descriptor, chunk, sizeof chunk);
        if (got <= 0) return false;
        m_wire.append(chunk, size_t(got));
        m_received += size_t(got);
        return true;
    }

    int m_descriptor;
    std::string m_wire;
    size_t m_from = 0;
    size_t m_received = 0;
};

// CPU seconds (user and system) of a child that has ended, reaped here.
inline double ReapCpuSeconds(pid_t child) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) std::exit(1);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace bench
