#include "doorrt/input/door_input.h"

#include "doorrt/config/door_info.h"
#include "doorrt/input/clock_ms.h"
#include "doorrt/link/link.h"
#include "doorrt/link/link_start.h"
#include "doorrt/supervision/idle_limit.h"
#include "doorrt/supervision/supervision.h"
#include "platform/keyboard/key_decoder.h"
#include "platform/keyboard/pc_keys.h"
#include "platform/screen/console.h"
#include "platform/screen/control_characters.h"
#include "platform/start/clock.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace platform::control;

namespace {

// How long after an Escape (or the digit of a longer sequence) the rest of an escape sequence
// sent by the caller's terminal may take to arrive; the wait ends with the next byte.
constexpr int EscapeSequencePauseMs = 20;

bool CallerByteWaiting() {
    return DoorInfo.Run.HeldCallerByte || (DoorInfo.Run.LinkOpened && LinkCharReady());
}

// The held byte first; otherwise the one the line's status has just shown waiting.
uint8_t TakeCallerByte() {
    const uint8_t byte = DoorInfo.Run.HeldCallerByte.value_or(0);
    DoorInfo.Run.HeldCallerByte.reset();
    return byte != 0 ? byte : LinkTakeWaitingChar();
}

// Blocks until the keyboard or the link may have something or the time is up; false at once
// when there is neither to wait on (a headless local run).
bool WaitOnInput(int limit_ms) {
    const std::array<int, 2> descriptors{platform::KeyboardDescriptor(),
                                         DoorInfo.Run.LinkOpened ? LinkWaitDescriptor() : -1};
    if (descriptors[0] < 0 && descriptors[1] < 0) return false;
    platform::TheClock().WaitReadable(descriptors, limit_ms);
    return true;
}

// A pass's wait, until input or the status counter's next update. With nothing to wait on (a
// headless local run whose scripted keys are used up) no key can ever come, and the BIOS read
// ends the program the way the console ends a wait on a missing keyboard.
void WaitForInput(int limit_ms) {
    if (!WaitOnInput(limit_ms)) platform::ReadBiosKey();
}

// True once another key is there, false when pause_ms pass without one.
bool KeyFollows(int pause_ms) {
    const int64_t start = NowMs();
    for (int remaining = pause_ms; !DoorKeyPressed(); remaining = pause_ms - int(MsSince(start))) {
        if (remaining <= 0) return false;
        if (!WaitOnInput(remaining)) platform::Delay(remaining);
    }
    return true;
}

// The WordStar control key the door reads for a cursor key; 0 for any other key, which is
// dropped.
uint8_t CursorKeyOf(const platform::BiosKey& key) {
    if (key.character != 0) return 0;
    switch (key.scan) {
        case platform::scan::Up:
            return 5;  // Ctrl-E
        case platform::scan::Down:
            return 24;  // Ctrl-X
        case platform::scan::Right:
            return 4;  // Ctrl-D
        case platform::scan::Left:
            return 19;  // Ctrl-S
        default:
            return 0;
    }
}

// The sequences terminals send for their keys, as the local keyboard knows them.
const platform::KeyDecoder& TerminalSequences() {
    static const platform::KeyDecoder decoder;
    return decoder;
}

// After an Escape with more behind it: "ESC [" and "ESC O" begin a key's sequence, read whole by
// the keyboard's own decoder (F5's "ESC [ 1 5 ~" leaves no "~" behind, Ctrl-Up's "ESC [ 1 ; 5 A"
// is the up arrow); a cursor key becomes the door's control key and any other sequence, or one
// cut off, is dropped. Anything else after the Escape is a key of its own, read next.
uint8_t ReadEscapeSequence() {
    const uint8_t second = DoorWaitKey();
    if (second != '[' && second != 'O') {
        DoorInfo.Run.PendingKey = second;
        return Escape;
    }
    std::vector<uint8_t> sequence{Escape, second};
    for (;;) {
        const platform::DecodedKey decoded = TerminalSequences().DecodeKey(sequence);
        if (decoded.status == platform::DecodedKey::Key) return CursorKeyOf(decoded.key);
        if (decoded.status == platform::DecodedKey::NotAKey || !KeyFollows(EscapeSequencePauseMs))
            return 0;
        sequence.push_back(DoorWaitKey());
    }
}

}  // namespace

uint8_t DoorWaitKey() {
    uint8_t key = 0;
    DoorInfo.Run.KeyFromRemote = false;
    StatusCounter status;
    // The idle time runs from the start of the wait, before a push that may wait on the caller.
    // A push with nothing to hand over cannot wait, and then the first reading of the pass is
    // the start: the key wait of a flood, which finds a key at once, needs none.
    std::optional<int64_t> idle_start_ms;
    if (LinkOutputQueued()) idle_start_ms = NowMs();
    // What the door wrote reaches the caller before the wait, even when a key is already there.
    LinkPushOutput();
    std::optional<IdleWatch> idle;
    // One clock reading per pass serves the status counter and the idle watch, taken when first
    // needed and again after whatever may have taken time: a hot key (which can run for
    // minutes), a status update, the wait for input.
    std::optional<int64_t> now_ms;
    for (;;) {
        // One look at the port answers both the carrier and whether the caller sent a byte.
        const bool line_byte = CheckCarrierForInput();
        if (DoorInfo.Run.HeldCallerByte || line_byte) {
            key = TakeCallerByte();
            DoorInfo.Run.KeyFromRemote = true;
        }
        // Only an extended key of the local keyboard can be a hot key or a time key: the
        // caller's bytes never get here, whatever they are.
        if (platform::KeyPressed()) {
            const platform::BiosKey local = platform::ReadBiosKey();
            const uint8_t local_key =
                local.character != 0 ? local.character : TakeSysopKey(local.scan);
            if (local_key != 0) {
                if (DoorInfo.Run.KeyFromRemote && key != 0) DoorInfo.Run.HeldCallerByte = key;
                key = local_key;
                DoorInfo.Run.KeyFromRemote = false;
            }
            // A key at the console is a sysop at work (a chat, a shell), not an idle caller.
            now_ms = NowMs();
            if (idle)
                idle->Restart(*now_ms);
            else
                idle_start_ms = now_ms;
        }
        const bool status_updated = status.Pass(now_ms);
        if (!idle_start_ms) idle_start_ms = now_ms;  // the reading before a status update
        if (status_updated) now_ms.reset();
        if (key != 0) return key;
        if (!now_ms) now_ms = NowMs();
        if (!idle) idle.emplace(idle_start_ms.value_or(*now_ms));
        idle->Pass(*now_ms);
        // A key taken by the supervision, or a NUL from the caller, may have more behind it
        // that the keyboard or the link already holds: the descriptors would not show it.
        if (!DoorKeyPressed()) WaitForInput(std::min(status.WaitLimitMs(), idle->WaitLimitMs()));
        now_ms.reset();
    }
}

uint8_t DoorReadChar() {
    DoorInfo.Run.LineCount = 1;
    uint8_t key;
    do {
        if (DoorInfo.Run.PendingKey != 0) {
            key = DoorInfo.Run.PendingKey;
            DoorInfo.Run.PendingKey = 0;
            continue;
        }
        key = DoorWaitKey();
        if (key == Ctrl('N')) key = Ctrl('A');
        if (key == Escape && KeyFollows(EscapeSequencePauseMs)) key = ReadEscapeSequence();
    } while (key == 0 || key == Ctrl('A'));
    return key;
}

bool DoorKeyPressed() { return CallerByteWaiting() || platform::KeyPressed(); }
