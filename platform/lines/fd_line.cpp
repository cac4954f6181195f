// Reading never blocks: a read is made only when the latest wait saw input there, or a poll()
// with no timeout says so (wait_record.h), so the input keeps its blocking mode. A write never
// blocks either, so that a peer who does not read leaves the program waiting on the clock,
// where it is still watched, never inside write(): a socket is sent to with MSG_DONTWAIT, and a
// terminal or pipe is non-blocking from the line's start to its end. That mode belongs to the
// open file, which an inherited descriptor shares with the BBS (and standard output with
// standard input), so the mode it had is given back at the line's end and at every end of the
// program, after the output still queued has gone.
#include "platform/lines/fd_line.h"

#include "platform/chips/com_ports.h"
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
#include <utility>

namespace platform {
namespace {

// One Read takes at most this much, in one read(), so a flood from the caller costs one system
// call per block and cannot hold the program.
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

std::vector<std::pair<int, int>>& FlagsToRestore() {
    return TheMachine().descriptor_flags_to_restore;
}

void RestoreDescriptorFlags() {
    if (FlagsToRestore().empty()) return;
    PushComOutput();
    for (const auto& [descriptor, flags] : FlagsToRestore())
        fcntl(descriptor, F_SETFL, flags);
    FlagsToRestore().clear();
}

void ForgetDescriptorFlags(int descriptor) {
    std::erase_if(FlagsToRestore(),
                  [descriptor](const auto& saved) { return saved.first == descriptor; });
}

}  // namespace

void SetBlockedWriteWatch(BlockedWriteWatch watch) { WatchState().watch = watch; }

FdLine::FdLine(int input_descriptor, int output_descriptor, bool owns_descriptors)
    : m_input(input_descriptor),
      m_output(output_descriptor),
      m_owns(owns_descriptors),
      m_is_socket(IsSocket(output_descriptor)),
      m_input_look(input_descriptor),
      m_chunk(ReadLimitBytes) {
    if (!m_is_socket) MakeOutputNonBlocking();
}

FdLine::~FdLine() {
    if (m_restore_flags) {
        fcntl(m_output, F_SETFL, m_output_flags);
        ForgetDescriptorFlags(m_output);
    }
    if (!m_owns) return;
    close(m_input);
    if (m_output != m_input) close(m_output);
}

// A descriptor whose mode cannot be read or set is no line to write to.
void FdLine::MakeOutputNonBlocking() {
    m_output_flags = fcntl(m_output, F_GETFL);
    if (m_output_flags < 0) {
        m_hung_up = true;
        return;
    }
    if (m_output_flags & O_NONBLOCK) return;
    if (fcntl(m_output, F_SETFL, m_output_flags | O_NONBLOCK) != 0) {
        m_hung_up = true;
        return;
    }
    if (m_owns) return;  // an open file of the line's own ends with it
    m_restore_flags = true;
    if (!std::exchange(TheMachine().descriptor_flags_restore_installed, true))
        InstallExitProcedure(RestoreDescriptorFlags);
    FlagsToRestore().emplace_back(m_output, m_output_flags);
}

LineStatus FdLine::Read(std::vector<uint8_t>& append_to) {
    if (m_hung_up) return LineStatus::HungUp;
    if (!m_input_look.MayHaveInput()) return LineStatus::Empty;
    ssize_t got;
    do
        got = read(m_input, m_chunk.data(), m_chunk.size());
    while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        m_input_look.Took(0, m_chunk.size());
        return LineStatus::Empty;
    }
    if (got <= 0) {
        m_hung_up = true;
        return LineStatus::HungUp;
    }
    m_input_look.Took(size_t(got), m_chunk.size());
    append_to.insert(append_to.end(), m_chunk.begin(), m_chunk.begin() + got);
    return LineStatus::Data;
}

void FdLine::WatchCarrier() {
    if (m_hung_up) return;
    if (m_input_look.Events(POLLIN | POLLRDHUP) & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL))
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
    return write(m_output, bytes.data(), bytes.size());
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
