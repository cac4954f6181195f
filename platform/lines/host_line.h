// A host line: the Linux end of an emulated COM port, the wire that the caller's bytes travel
// on. Each kind of line (standard input/output, an inherited descriptor, a TCP connection made
// or accepted, a serial device) is its own file; telnet handling and the Enter folding wrap a
// line instead of being flags in each.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LineStatus { Data, Empty, HungUp };

class HostLine {
public:
    virtual ~HostLine() = default;
    // What poll() waits on for input; -1 when the line never delivers any.
    virtual int Descriptor() const = 0;
    // Appends what has arrived and returns at once. Data when bytes were appended (a hang-up
    // seen in the same call is reported by the next one), Empty when none, HungUp once the
    // peer has gone.
    virtual LineStatus Read(std::vector<uint8_t>& append_to) = 0;
    // Writes every byte, waiting for a slow peer, or answers HungUp.
    virtual LineStatus Write(std::span<const uint8_t> bytes) = 0;
    // The carrier as last seen: at the line's poll points (Read, WatchCarrier) and when a write
    // fails. Asking costs no system call.
    virtual bool HasCarrier() const = 0;
    // A poll point for the carrier that takes no input: a hang-up is seen however much of the
    // caller's input waits unread.
    virtual void WatchCarrier() {}
    // The line rate the program asked for; only a real serial line has one.
    virtual void SetRate(int /*bits_per_second*/) {}
    // Waits until every written byte has left (a serial device's output queue).
    virtual void Drain() {}
};

// While a write waits for a peer that takes nothing, the program's own watch goes on: the
// procedure set here runs as the wait begins, then once a second and whenever the local
// keyboard has a key (null: none). The wait is timed on the clock.
enum class BlockedWritePass { WaitBegins, WaitGoesOn };
using BlockedWriteWatch = void (*)(BlockedWritePass pass);
void SetBlockedWriteWatch(BlockedWriteWatch watch);

// While listen: waits for its caller, a key at the local keyboard runs the watch set here, which
// reads the keys waiting (and may end the run); with none set the wait takes no keys.
using CallerWaitWatch = void (*)();
void SetCallerWaitWatch(CallerWaitWatch watch);

// Opens the line an option names (the grammar is in line_option.h). On failure answers null
// and says why.
std::unique_ptr<HostLine> OpenHostLine(std::string_view option, std::string& why_not);

}  // namespace platform
