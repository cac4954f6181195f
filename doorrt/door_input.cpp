#include "doorrt/door_input.h"

#include "doorrt/door_info.h"
#include "doorrt/idle_limit.h"
#include "doorrt/link.h"
#include "doorrt/link_start.h"
#include "doorrt/supervision.h"
#include "platform/clock.h"
#include "platform/console.h"

#include <algorithm>
#include <array>

namespace {

// The pause after each key, in which the rest of an escape sequence sent by the caller's
// terminal arrives.
constexpr int EscapeSequencePauseMs = 20;

constexpr uint8_t CtrlA = 1;
constexpr uint8_t CtrlN = 14;
constexpr uint8_t Escape = 27;

bool CallerByteWaiting() {
    return DoorInfo.LinkOpened && LinkCharReady();
}

// Blocks until the keyboard or the link may have something, or a pass's time is up (the status
// counter says when the next update is due). With neither (a headless local run whose scripted
// keys are used up) no key can ever come, and the BIOS read ends the program the way the
// console ends a wait on a missing keyboard.
void WaitForInput(int limit_ms) {
    const std::array<int, 2> descriptors{platform::KeyboardDescriptor(),
                                         DoorInfo.LinkOpened ? LinkWaitDescriptor() : -1};
    if (descriptors[0] < 0 && descriptors[1] < 0) {
        platform::ReadBiosKey();
        return;
    }
    platform::TheClock().WaitReadable(descriptors, limit_ms);
}

// The final letter of an ANSI cursor sequence as the WordStar control key the door reads for
// it; 0 for any other sequence, which is dropped.
uint8_t CursorKeyOf(uint8_t final_letter) {
    switch (final_letter) {
    case 'A': return 5;   // up: Ctrl-E
    case 'B': return 24;  // down: Ctrl-X
    case 'C': return 4;   // right: Ctrl-D
    case 'D': return 19;  // left: Ctrl-S
    default: return 0;
    }
}

uint8_t ReadEscapeSequence() {
    const uint8_t second = DoorWaitKey();
    if (second != '[') {
        DoorInfo.PendingKey = second;
        return Escape;
    }
    uint8_t final_letter = DoorWaitKey();
    // "ESC [ 2 ~" and its kin: the digit is passed over and the sequence ends as unknown.
    if (final_letter >= '1' && final_letter <= '9' && DoorKeyPressed())
        final_letter = DoorWaitKey();
    return CursorKeyOf(final_letter);
}

}  // namespace

uint8_t DoorWaitKey() {
    uint8_t key = 0;
    DoorInfo.KeyFromRemote = false;
    StatusCounter status;
    IdleWatch idle;
    for (;;) {
        CheckCarrier();
        if (CallerByteWaiting()) {
            key = LinkReadChar();
            DoorInfo.KeyFromRemote = true;
        }
        // Only an extended key of the local keyboard can be a hot key or a time key: the
        // caller's bytes never get here, whatever they are.
        if (platform::KeyPressed()) {
            const platform::BiosKey local = platform::ReadBiosKey();
            key = local.character != 0 ? local.character : TakeSysopKey(local.scan);
            // A key at the console is a sysop at work (a chat, a shell), not an idle caller.
            idle.Restart();
        }
        status.Pass();
        if (key != 0)
            return key;
        idle.Pass();
        // A key taken by the supervision, or a NUL from the caller, may have more behind it
        // that the keyboard or the link already holds: the descriptors would not show it.
        if (!DoorKeyPressed())
            WaitForInput(std::min(status.WaitLimitMs(), idle.WaitLimitMs()));
    }
}

uint8_t DoorReadChar() {
    DoorInfo.LineCount = 1;
    uint8_t key;
    do {
        if (DoorInfo.PendingKey != 0) {
            key = DoorInfo.PendingKey;
            DoorInfo.PendingKey = 0;
            continue;
        }
        key = DoorWaitKey();
        if (key == CtrlN)
            key = CtrlA;
        platform::Delay(EscapeSequencePauseMs);
        if (key == Escape && DoorKeyPressed())
            key = ReadEscapeSequence();
    } while (key == 0 || key == CtrlA);
    return key;
}

bool DoorKeyPressed() {
    return CallerByteWaiting() || platform::KeyPressed();
}
