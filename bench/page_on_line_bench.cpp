// What one 200-line bulletin page costs on the host line, through each driver: the system calls
// the door makes while it draws the page (counted from outside: the page is drawn in a child
// process whose main thread this one traces, see system_call_count.h) and the bytes the caller
// receives. On a socket pair the host writes are set against the screenfuls of the page (one
// write per screenful is the most the door may make) and the bytes against the bulletin's own
// text; on a serial line (a pseudo-terminal opened as a device) every system call is set
// against one per 512 bytes of the page.
//
// Run: build/bench/page_on_line_bench
#include "bench/figure.h"
#include "bench/system_call_count.h"
#include "common/data_files.h"
#include "common/records.h"
#include "door/bulletin_page.h"
#include "doorrt/config/door_info.h"
#include "doorrt/link/link.h"
#include "doorrt/output/door_stream.h"
#include "platform/chips/com_ports.h"
#include "platform/chips/cpu.h"
#include "platform/chips/fossil.h"
#include "platform/lines/fd_line.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/machine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

BulletinRecord LongBulletin() {
    BulletinRecord bulletin;
    bulletin.Active = 1;
    bulletin.Tag = 1;
    bulletin.PostedMonth = 3;
    bulletin.PostedDay = 9;
    bulletin.PostedYear = 126;
    bulletin.Title.SetText("A long page");
    for (size_t line = 0; line < BulletinLineCount; ++line)
        bulletin.Lines[line].SetText("Line " + std::to_string(line + 1) +
                                     " of the news, \xB0\xB1\xB2 and more text");
    return bulletin;
}

// The characters of the title and the text lines, each line with its CR LF: what the page boxes
// and colours.
size_t TextBytes(const BulletinRecord& bulletin) {
    size_t bytes = bulletin.Title.Text().size() + 2;
    for (const auto& line : bulletin.Lines)
        bytes += line.Text().size() + 2;
    return bytes;
}

// Everything that arrives at the caller's end until the page is done and the line is quiet.
class Reader {
public:
    explicit Reader(int descriptor)
        : m_thread([this, descriptor] {
              char chunk[65536];
              pollfd entry{descriptor, POLLIN, 0};
              while (!m_done || poll(&entry, 1, 200) > 0) {
                  if (poll(&entry, 1, 50) <= 0) continue;
                  const ssize_t got = read(descriptor, chunk, sizeof chunk);
                  if (got <= 0) break;
                  m_bytes += size_t(got);
                  m_line_feeds += size_t(std::count(chunk, chunk + got, '\n'));
              }
          }) {}
    // The bytes received and the line feeds among them.
    std::array<size_t, 2> Finish() {
        m_done = true;
        m_thread.join();
        return {m_bytes, m_line_feeds};
    }

private:
    std::atomic<bool> m_done = false;
    size_t m_bytes = 0;
    size_t m_line_feeds = 0;
    std::thread m_thread;
};

struct PageCost {
    long calls;
    long writes;
    size_t bytes;
    size_t line_feeds;
};

PageCost DrawPage(bool fossil, std::unique_ptr<platform::HostLine> line, int caller_end) {
    std::string report;
    const std::vector<bench::SystemCalls> spans = bench::CountSystemCalls(
        [&](int report_descriptor) {
            platform::UseFreshMachine();
            LinkInit();
            platform::BindComLine(1, std::move(line));
            if (fossil)
                LinkSelectFossil();
            else
                LinkSelectInternal();
            LinkOpen(1);
            LinkSetBaud(38400);
            DoorInfo.Run.LinkOpened = true;
            Reader reader(caller_end);
            bench::StartCounting();
            ShowBulletinPage(LongBulletin(), DoorDefaultColors);
            LinkPushOutput();
            bench::StopCounting();
            const std::array<size_t, 2> received = reader.Finish();
            LinkClose();
            if (write(report_descriptor, received.data(), sizeof received) != sizeof received)
                std::exit(1);
        },
        report);
    std::array<size_t, 2> received;
    if (spans.size() != 1 || report.size() != sizeof received) std::exit(1);
    std::memcpy(received.data(), report.data(), sizeof received);
    return PageCost{spans[0].calls, spans[0].writes, received[0], received[1]};
}

void OnSocketPair(bool fossil, const char* name) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::exit(1);
    const PageCost cost =
        DrawPage(fossil, std::make_unique<platform::FdLine>(ends[0], ends[0], true), ends[1]);
    close(ends[1]);
    // A caller's screenful: 24 rows of scrolling text above the last row of an 80x25 terminal.
    // The output is pushed to the host when the door waits, about once per screenful on a page
    // with pauses: without any, the whole page may go in fewer writes than screenfuls.
    const double screenfuls = double((cost.line_feeds + 23) / 24);
    bench::Figure(std::string(name) + "_socket_host_writes_vs_screenfuls", double(cost.writes),
                  screenfuls, "writes");
    bench::Figure(std::string(name) + "_socket_bytes_received_vs_bulletin_text_bytes",
                  double(cost.bytes), double(TextBytes(LongBulletin())), "bytes");
}

void OnSerialPty(bool fossil, const char* name) {
    int master = -1;
    int device = -1;
    char path[256];
    if (openpty(&master, &device, path, nullptr, nullptr) != 0) std::exit(1);
    std::string why_not;
    std::unique_ptr<platform::HostLine> line = platform::OpenHostLine(path, why_not);
    close(device);
    if (!line) {
        std::fprintf(stderr, "%s: %s\n", path, why_not.c_str());
        std::exit(1);
    }
    const PageCost cost = DrawPage(fossil, std::move(line), master);
    close(master);
    bench::Figure(std::string(name) + "_serial_pty_system_calls_vs_one_per_512_bytes",
                  double(cost.calls), double(cost.bytes) / 512, "calls");
}

}  // namespace

int main() {
    platform::StartHeadlessConsole(25);
    OpenDoorOutput();
    DoorInfo.Ansi = true;
    for (const auto& [fossil, name] : {std::pair{true, "page_of_200_lines_fossil"},
                                       std::pair{false, "page_of_200_lines_internal"}}) {
        OnSocketPair(fossil, name);
        OnSerialPty(fossil, name);
    }
    return 0;
}
