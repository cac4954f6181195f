#include "doorrt/link/fossil_driver.h"

#include "platform/chips/fossil.h"

#include <algorithm>

namespace {

// 8 data bits, no parity, 1 stop bit.
constexpr uint8_t Line8N1 = 0x03;

uint16_t CallFossil(uint8_t function, uint16_t index, uint8_t al = 0, uint16_t bx = 0) {
    platform::Registers registers;
    registers.ax = uint16_t(function << 8 | al);
    registers.bx = bx;
    registers.dx = index;
    platform::Int14(registers);
    return registers.ax;
}

}  // namespace

std::optional<uint8_t> FossilRateCode(uint32_t bits_per_second) {
    switch (bits_per_second) {
        case 300:
            return 0x40;
        case 1200:
            return 0x80;
        case 2400:
            return 0xA0;
        case 4800:
            return 0xC0;
        case 9600:
            return 0xE0;
        case 19200:
            return 0x00;
        case 38400:
            return 0x20;
        default:
            return std::nullopt;
    }
}

// Releases the previously used port first, even when it is the same one; only the signature in AX
// counts as success.
bool FossilOpen(uint16_t previous_index, uint16_t index) {
    CallFossil(platform::fossil::Deinitialise, previous_index);
    return CallFossil(platform::fossil::Initialise, index, 0, 0) == platform::fossil::Signature;
}

// A rate without a code is not set: sending the code of 19200 for it, as the door once did,
// lowered a port locked at 57600 or 115200 to 19200. The port keeps the rate it was left at,
// as with a FOSSIL whose port rate is locked.
void FossilSetBaud(uint16_t index, uint32_t bits_per_second) {
    if (const std::optional<uint8_t> code = FossilRateCode(bits_per_second))
        CallFossil(platform::fossil::SetRate, index, uint8_t(*code + Line8N1));
}

void FossilSendChar(uint16_t index, uint8_t byte) {
    CallFossil(platform::fossil::TransmitWithWait, index, byte);
}

void FossilSendBlock(uint16_t index, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        platform::Registers registers;
        registers.ax = uint16_t(platform::fossil::WriteBlock << 8);
        registers.cx = uint16_t(std::min<size_t>(bytes.size(), 0xFFFF));
        registers.dx = index;
        registers.es_di = bytes.data();
        platform::Int14(registers);
        if (registers.ax == 0) return;  // no driver there to take them
        bytes = bytes.subspan(std::min<size_t>(registers.ax, bytes.size()));
    }
}

uint8_t FossilReadChar(uint16_t index) {
    // The receive call would block on an empty buffer, hence the check first; a returned 0 can
    // also be a NUL that was received.
    if (!FossilCharReady(index)) return 0;
    return uint8_t(CallFossil(platform::fossil::ReceiveWithWait, index));
}

uint8_t FossilTakeWaitingChar(uint16_t index) {
    return uint8_t(CallFossil(platform::fossil::ReceiveWithWait, index));
}

bool FossilCharReady(uint16_t index) {
    return (CallFossil(platform::fossil::Status, index) & platform::fossil::DataReady) != 0;
}

bool FossilCarrier(uint16_t index) {
    return (CallFossil(platform::fossil::Status, index) & platform::fossil::CarrierDetect) != 0;
}

uint16_t FossilStatus(uint16_t index) { return CallFossil(platform::fossil::Status, index); }

void FossilFlushOutput(uint16_t index) { CallFossil(platform::fossil::FlushOutput, index); }

void FossilClose(uint16_t index) { CallFossil(platform::fossil::Deinitialise, index); }
