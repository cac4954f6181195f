// What a DOS program's own driver code needs of the CPU: the interrupt flag, the I/O port
// instructions and the interrupt-vector table. Ports 0x20-0x21 reach the 8259 and the four
// COM port ranges their 8250 UARTs; any other port reads as 0xFF, like an empty bus.
//
// Hardware interrupts are taken while the flag is set, at the CPU's poll points: when the flag
// is set again (STI) and at PollInterrupts, where the emulated UARTs first look at their host
// lines. A handler runs with the flag cleared and returns with it set again, as after IRET.
#pragma once

#include "platform/chips/pic_8259.h"

#include <cstdint>

namespace platform {

using InterruptHandler = void (*)();

void DisableInterrupts();
void EnableInterrupts();
bool InterruptsEnabled();

uint8_t PortIn(uint16_t port);
void PortOut(uint16_t port, uint8_t value);

InterruptHandler GetVector(int number);
void SetVector(int number, InterruptHandler handler);

// Time passes: the devices take in what their lines delivered, and interrupts that are due are
// taken (when the flag is set).
void PollInterrupts();

Pic8259& ThePic();

}  // namespace platform
