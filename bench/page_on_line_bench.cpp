// What one 200-line bulletin page costs on the host line, through each driver: the system calls
// the door makes while it draws the page (counted by wrapping the C library's calls at link
// time, see CMakeLists.txt) and the bytes the caller receives. On a socket pair the figure is
// the host writes against the one write the same bytes need when sent as a single block over
// the same pair; on a serial line (a pseudo-terminal opened as a device) it is every system
// call against one per 512 bytes of the page.
//
// Run: build/bench/page_on_line_bench
#include "bench/figure.h"
#include "common/records.h"
#include "door/bulletin_page.h"
#include "common/data_files.h"
#include "doorrt/door_info.h"
#include "doorrt/door_stream.h"
#include "doorrt/link.h"
#include "platform/clock.h"
#include "platform/com_ports.h"
#include "platform/console.h"
#include "platform/cpu.h"
#include "platform/fd_line.h"
#include "platform/fossil.h"
#include "platform/machine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

std::atomic<bool> g_counting = false;
std::atomic<long> g_calls = 0;
std::atomic<long> g_writes = 0;

#define COUNTED(result, name, parameters, arguments, is_write)  \
    extern "C" result __real_##name parameters;                 \
    extern "C" result __wrap_##name parameters {                \
        if (g_counting) {                                       \
            ++g_calls;                                          \
            if (is_write) ++g_writes;                           \
        }                                                       \
        return __real_##name arguments;                         \
    }

COUNTED(ssize_t, write, (int fd, const void* buffer, size_t size), (fd, buffer, size), true)
COUNTED(ssize_t, send, (int fd, const void* buffer, size_t size, int flags), (fd, buffer, size, flags), true)
COUNTED(ssize_t, read, (int fd, void* buffer, size_t size), (fd, buffer, size), false)
COUNTED(int, poll, (pollfd * entries, nfds_t count, int timeout), (entries, count, timeout), false)
COUNTED(int, ioctl, (int fd, unsigned long request, void* argument), (fd, request, argument), false)
COUNTED(int, tcdrain, (int fd), (fd), false)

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
        bulletin.Lines[line].SetText("Line " + std::to_string(line + 1) + " of the news, \xB0\xB1\xB2 and more text");
    return bulletin;
}

// Everything that arrives at the caller's end until the page is done and the line is quiet.
class Reader {
public:
    explicit Reader(int descriptor)
        : m_thread([this, descriptor] {
              char chunk[65536];
              pollfd entry{descriptor, POLLIN, 0};
              while (!m_done || __real_poll(&entry, 1, 200) > 0) {
                  if (__real_poll(&entry, 1, 50) <= 0) continue;
                  const ssize_t got = __real_read(descriptor, chunk, sizeof chunk);
                  if (got <= 0) break;
                  m_bytes += size_t(got);
              }
          }) {}
    size_t Finish() {
        m_done = true;
        m_thread.join();
        return m_bytes;
    }

private:
    std::atomic<bool> m_done = false;
    size_t m_bytes = 0;
    std::thread m_thread;
};

struct PageCost {
    long calls;
    long writes;
    size_t bytes;
};

PageCost DrawPage(bool fossil, std::unique_ptr<platform::HostLine> line, int caller_end) {
    platform::UseFreshMachine();
    LinkInit();
    platform::BindComLine(1, std::move(line));
    if (fossil)
        LinkSelectFossil();
    else
        LinkSelectInternal();
    LinkOpen(1);
    LinkSetBaud(38400);
    DoorInfo.LinkOpened = true;
    Reader reader(caller_end);
    g_calls = 0;
    g_writes = 0;
    g_counting = true;
    ShowBulletinPage(LongBulletin(), DoorDefaultColors);
    LinkPushOutput();
    g_counting = false;
    const PageCost cost{g_calls, g_writes, reader.Finish()};
    LinkClose();
    DoorInfo.LinkOpened = false;
    platform::UseFreshMachine();  // the line closed
    return cost;
}

void OnSocketPair(bool fossil, const char* name) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::exit(1);
    const PageCost cost = DrawPage(fossil, std::make_unique<platform::FdLine>(ends[0], ends[0], true), ends[1]);
    // The baseline: the same bytes as one block over the same kind of pair.
    int plain[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, plain);
    Reader reader(plain[1]);
    const std::string block(cost.bytes, 'x');
    g_writes = 0;
    g_counting = true;
    for (size_t sent = 0; sent < block.size();) {
        const ssize_t put = send(plain[0], block.data() + sent, block.size() - sent, 0);
        if (put <= 0) break;
        sent += size_t(put);
    }
    g_counting = false;
    const long baseline = g_writes;
    reader.Finish();
    close(plain[0]);
    close(plain[1]);
    close(ends[1]);
    bench::Figure(std::string(name) + "_socket_host_writes", double(cost.writes), double(baseline), "writes");
    bench::Figure(std::string(name) + "_socket_page_bytes", double(cost.bytes), double(cost.bytes), "bytes");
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
    bench::Figure(std::string(name) + "_serial_pty_system_calls", double(cost.calls), double(cost.bytes) / 512,
                  "calls");
}

}  // namespace

int main() {
    platform::StartHeadlessConsole(25);
    OpenDoorOutput();
    DoorInfo.Ansi = true;
    for (const auto& [fossil, name] : {std::pair{true, "page_fossil"}, std::pair{false, "page_internal"}}) {
        OnSocketPair(fossil, name);
        OnSerialPty(fossil, name);
    }
    return 0;
}
