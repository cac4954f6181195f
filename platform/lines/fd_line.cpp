// Reading never blocks: poll() with no timeout says whether a read() would return, so the
// descriptors keep their blocking mode (stdin and stdout of a pseudo-terminal share one open
// file, and O_NONBLOCK on one would hit the console's writes on the other). A write to a
// terminal or pipe is made non-blocking for the one call only, so that a peer who does not read
// leaves the program waiting on the clock, where it is still watched, never inside write().
#include "platform/lines/fd_line.h"

#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"
#include "platform/start/machine.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr size_t ReadChunkBytes = 4096;
// One Read takes at most this much, so a flood from the caller cannot hold the program.
constexpr size_t ReadLimitBytes = 64 * 1024;
constexpr int WatchIntervalMs = 1000;
constexpr int UnwatchedWriteWaitMs = 2000;

BlockedWriteWatchState& WatchState() { return TheMachine().blocked_write_watch; }

struct Watching {
    Watching() { WatchState().running = true; }
    ~Watching() { WatchState().running = false; }
};

void RunWatch(BlockedWritePass pass) {
    const Watching watching;
    WatchState().watch(pass);
}

bool IsSocket(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode);
}

bool Readable(int descriptor) {
    pollfd entry{descriptor, POLLIN, 0};
    return poll(&entry, 1, 0) > 0;
}

}  // namespace

void SetBlockedWriteWatch(BlockedWriteWatch watch) { WatchState().watch = watch; }

FdLine::FdLine(int input_descriptor, int output_descriptor, bool owns_descriptors)
    : m_input(input_descriptor),
      m_output(output_descriptor),
      m_owns(owns_descriptors),
      m_is_socket(IsSocket(output_descriptor)) {}

FdLine::~FdLine() {
    if (!m_owns) return;
    close(m_input);
    if (m_output != m_input) close(m_output);
}

LineStatus FdLine::Read(std::vector<uint8_t>& append_to) {
    if (m_hung_up) return LineStatus::HungUp;
    size_t taken = 0;
    while (taken < ReadLimitBytes && Readable(m_input)) {
        uint8_t chunk[ReadChunkBytes];
        const ssize_t got = read(m_input, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            m_hung_up = true;
            break;
        }
        append_to.insert(append_to.end(), chunk, chunk + got);
        taken += size_t(got);
    }
    if (taken > 0) return LineStatus::Data;
    return m_hung_up ? LineStatus::HungUp : LineStatus::Empty;
}

void FdLine::WatchCarrier() {
    if (m_hung_up) return;
    pollfd entry{m_input, POLLIN | POLLRDHUP, 0};
    if (poll(&entry, 1, 0) > 0 && (entry.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0)
        m_hung_up = true;
}

// A peer that does not read fills the buffers; the write then waits. Watched, it waits on the
// program's clock, whose time the watch's limits count: the watch runs as the wait begins, once
// a second and for a local key. A line that has failed counts as ready: the next write sees it.
bool FdLine::WaitWritable() {
    if (!WatchState().watch || WatchState().running || Halting()) return WaitUnwatched();
    const int keyboard = KeyboardDescriptor();
    RunWatch(BlockedWritePass::WaitBegins);
    while (TheClock().WaitWritable(m_output, std::span(&keyboard, 1), WatchIntervalMs) != 0)
        RunWatch(BlockedWritePass::WaitGoesOn);
    return true;
}

// With no watch, while the program halts, or while the watch itself writes, nothing else can end
// a blocked write: a terminating signal ends the program, and a peer that takes nothing for
// UnwatchedWriteWaitMs is gone. A wake-up that brought neither room nor a signal (a signal byte
// already dealt with) is waited through.
bool FdLine::WaitUnwatched() {
    int unwatched_ms = 0;
    for (;;) {
        pollfd entries[2] = {{m_output, POLLOUT, 0}, {SignalDescriptor(), POLLIN, 0}};
        const int ready = poll(entries, 2, WatchIntervalMs);
        if (ready < 0 && errno != EINTR) return false;
        if (SignalPending()) HaltForSignal();
        if (entries[0].revents & POLLOUT) return true;
        if (entries[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
        if (ready == 0 && (unwatched_ms += WatchIntervalMs) >= UnwatchedWriteWaitMs) return false;
    }
}

ssize_t FdLine::PutSome(std::span<const uint8_t> bytes) {
    if (m_is_socket) return send(m_output, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    const int flags = fcntl(m_output, F_GETFL);
    fcntl(m_output, F_SETFL, flags | O_NONBLOCK);
    const ssize_t put = write(m_output, bytes.data(), bytes.size());
    const int error = errno;
    fcntl(m_output, F_SETFL, flags);
    errno = error;
    return put;
}

LineStatus FdLine::Write(std::span<const uint8_t> bytes) {
    while (!bytes.empty() && !m_hung_up) {
        const ssize_t put = PutSome(bytes);
        if (put > 0) {
            bytes = bytes.subspan(size_t(put));
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitWritable()) m_hung_up = true;
        } else {
            m_hung_up = true;
        }
    }
    return m_hung_up ? LineStatus::HungUp : LineStatus::Data;
}

}  // namespace platform
