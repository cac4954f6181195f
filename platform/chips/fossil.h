// The FOSSIL serial driver (FSC-0015) that a DOS door reaches through INT 14h, serving
// functions 00h-05h, 08h and 19h (write a block) over the host line of each COM port. The port index is in DX
// (0 = COM1), the function in AH, results come back in AX. Only a port with a host line answers
// the initialisation with 1954h, so on a machine with no line bound the door finds no driver.
// Output is queued in the port's queue, as a real FOSSIL buffers it.
#pragma once

#include <cstdint>

namespace platform {

struct Registers {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t cx = 0;
    uint16_t dx = 0;
    // ES:DI: the caller's buffer for the block functions, a pointer into the program's own memory
    // where a real-mode program gives a segment and an offset.
    const uint8_t* es_di = nullptr;

    uint8_t Ah() const { return uint8_t(ax >> 8); }
    uint8_t Al() const { return uint8_t(ax); }
};

namespace fossil {
constexpr uint8_t SetRate = 0x00, TransmitWithWait = 0x01, ReceiveWithWait = 0x02, Status = 0x03,
                  Initialise = 0x04, Deinitialise = 0x05, FlushOutput = 0x08, WriteBlock = 0x19;
constexpr uint16_t Signature = 0x1954;
// Status: AH is the line status, AL the modem status.
constexpr uint16_t DataReady = 0x0100, TransmitterReady = 0x2000, TransmitterEmpty = 0x4000,
                   Timeout = 0x8000, AlwaysSet = 0x0008, CarrierDetect = 0x0080;
}  // namespace fossil

void Int14(Registers& registers);

}  // namespace platform
