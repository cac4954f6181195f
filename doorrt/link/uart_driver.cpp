// The rings: head is the slot of the last byte stored, tail the slot of the last byte taken;
// the next byte goes to head + 1 and comes from tail + 1, wrapping at the ring's size. Head =
// tail means empty or full, and the flags say which, so a full ring holds its whole size. The
// program changes indices and flags only with interrupts disabled; the handler runs with them
// disabled. On this machine time passes for the hardware at the CPU's poll points, so the
// operations that look for input or wait for the transmitter poll first.
#include "doorrt/link/uart_driver.h"

#include "doorrt/config/door_info.h"
#include "platform/chips/cpu.h"
#include "platform/start/clock.h"

#include <vector>

namespace {

constexpr int PortCount = 4;

struct PortAddress {
    uint16_t base;
    int irq;
};
constexpr PortAddress Ports[PortCount] = {{0x3F8, 4}, {0x2F8, 3}, {0x3E8, 4}, {0x2E8, 3}};

// UART registers, as offsets from the base, and their bits.
constexpr uint16_t Rbr = 0, Thr = 0, Dll = 0, Ier = 1, Dlm = 1, Iir = 2, Lcr = 3, Mcr = 4, Lsr = 5,
                   Msr = 6;
constexpr uint8_t IerTransmitEmpty = 0x02;
// Received data, receiver line status and modem status; transmit stays off until there is output.
constexpr uint8_t IerAtOpen = 0x0D;
constexpr uint8_t IirNoInterrupt = 0x01, IirKindMask = 0x06, IirLineStatus = 0x06,
                  IirReceivedData = 0x04, IirTransmitEmpty = 0x02;
constexpr uint8_t LcrDlab = 0x80;
constexpr uint8_t MsrDcd = 0x80;
// DTR, RTS and OUT2, which routes the UART's interrupt to the controller.
constexpr uint8_t McrRaised = 0x0B;

// The 8259.
constexpr uint16_t PicCommand = 0x20, PicMask = 0x21;
constexpr uint8_t NonSpecificEoi = 0x20;
constexpr int IrqVectorBase = 8;

using Ring = UartRing;
using Port = UartPortState;

Port& PortOf(int port) { return DoorInfo.Run.Uart.ports[port - 1]; }

uint16_t Next(uint16_t index, uint16_t size) { return uint16_t(index + 1 == size ? 0 : index + 1); }

bool ValidPort(int port) { return port >= 1 && port <= PortCount; }
bool OpenPort(int port) { return ValidPort(port) && PortOf(port).open; }

uint8_t In(int port, uint16_t offset) {
    return platform::PortIn(uint16_t(Ports[port - 1].base + offset));
}
void Out(int port, uint16_t offset, uint8_t value) {
    platform::PortOut(uint16_t(Ports[port - 1].base + offset), value);
}

void ReadPendingConditions(int port) {
    In(port, Msr);
    In(port, Lsr);
    In(port, Rbr);
    In(port, Iir);
}

// Writing IER with the transmit interrupt off and then on again makes a UART whose holding
// register is empty raise that interrupt afresh.
void RearmTransmitInterrupt(int port) {
    const uint8_t ier = In(port, Ier);
    Out(port, Ier, uint8_t(ier & ~IerTransmitEmpty));
    Out(port, Ier, ier);
}

void ReceiveByte(int port) {
    Port& state = PortOf(port);
    const uint8_t byte = In(port, Rbr);
    if (state.flags & ReceiveFull) {
        state.flags |= ReceiveOverflow;
    } else {
        Ring& ring = state.receive;
        ring.head = Next(ring.head, ring.size);
        ring.slots[ring.head] = byte;
        state.flags &= uint8_t(~ReceiveEmpty);
        if (ring.head == ring.tail) state.flags |= ReceiveFull;
    }
    RearmTransmitInterrupt(port);
}

void ModemStatusChanged(int port) {
    In(port, Msr);
    const uint8_t ier = In(port, Ier);
    if (PortOf(port).flags & TransmitEmpty)
        Out(port, Ier, uint8_t(ier & ~IerTransmitEmpty));
    else
        Out(port, Ier, uint8_t(ier | IerTransmitEmpty));
}

void TransmitNextByte(int port) {
    Port& state = PortOf(port);
    if (!(state.flags & TransmitEmpty)) {
        Ring& ring = state.transmit;
        ring.tail = Next(ring.tail, ring.size);
        Out(port, Thr, ring.slots[ring.tail]);
        if (ring.tail == ring.head) state.flags |= TransmitEmpty;
    }
    state.flags &= uint8_t(~(TransmitFull | TransmitOverflow));
    ModemStatusChanged(port);
}

void ServicePort(int port, uint8_t iir) {
    switch (iir & IirKindMask) {
        case IirLineStatus:
            In(port, Lsr);
            RearmTransmitInterrupt(port);
            break;
        case IirReceivedData:
            ReceiveByte(port);
            break;
        case IirTransmitEmpty:
            TransmitNextByte(port);
            break;
        default:
            ModemStatusChanged(port);
            break;
    }
}

// Shared by every open port: serves whichever port is pending, lowest number first, until none
// is, so one interrupt moves every byte that is ready; then ends the interrupt at the controller.
void UartInterruptHandler() {
    bool served = true;
    while (served) {
        served = false;
        for (int port = 1; port <= PortCount && !served; ++port) {
            if (!PortOf(port).open) continue;
            const uint8_t iir = In(port, Iir);
            if (iir & IirNoInterrupt) continue;
            ServicePort(port, iir);
            served = true;
        }
    }
    platform::PortOut(PicCommand, NonSpecificEoi);
}

void ClearRings(int port) {
    Port& state = PortOf(port);
    state.receive.head = state.receive.tail = 0;
    state.flags = uint8_t((state.flags | ReceiveEmpty) & ~(ReceiveFull | ReceiveOverflow));
    ReadPendingConditions(port);
    state.transmit.head = state.transmit.tail = 0;
    state.flags = uint8_t((state.flags | TransmitEmpty) & ~(TransmitFull | TransmitOverflow));
    In(port, Iir);
    In(port, Msr);
    In(port, Lsr);
}

bool IrqUsedByOtherOpenPort(int port) {
    for (int other = 1; other <= PortCount; ++other)
        if (other != port && PortOf(other).open && Ports[other - 1].irq == Ports[port - 1].irq)
            return true;
    return false;
}

// The hardware moves only at poll points; between two of them the program waits in the clock,
// so a wait for the transmitter blocks instead of spinning.
void LetHardwareRun() { platform::PollInterrupts(); }

void WaitForHardware() {
    platform::TheClock().Pause(1);
    LetHardwareRun();
}

}  // namespace

void UartInitPorts() {
    for (Port& state : DoorInfo.Run.Uart.ports)
        state = Port{};
}

// A ring of no slots could hold nothing, and its indices would have nothing to wrap at.
bool UartOpenPort(int port, uint16_t receive_size, uint16_t transmit_size) {
    if (!ValidPort(port) || receive_size == 0 || transmit_size == 0) return false;
    platform::DisableInterrupts();
    if (PortOf(port).open) {
        platform::EnableInterrupts();
        return false;
    }
    PortOf(port).ier_before_open = In(port, Ier);
    Out(port, Ier, IerAtOpen);
    ReadPendingConditions(port);
    const int irq = Ports[port - 1].irq;
    if (platform::GetVector(irq + IrqVectorBase) != UartInterruptHandler) {
        DoorInfo.Run.Uart.saved_vectors[irq] = platform::GetVector(irq + IrqVectorBase);
        platform::SetVector(irq + IrqVectorBase, UartInterruptHandler);
        platform::PortOut(PicMask, uint8_t(platform::PortIn(PicMask) & ~(1u << irq)));
    }
    Port& state = PortOf(port);
    state.receive = Ring{std::vector<uint8_t>(receive_size), receive_size, 0, 0};
    state.transmit = Ring{std::vector<uint8_t>(transmit_size), transmit_size, 0, 0};
    state.open = true;
    ClearRings(port);
    platform::EnableInterrupts();
    return true;
}

void UartClosePort(int port) {
    if (!OpenPort(port)) return;
    platform::DisableInterrupts();
    Port& state = PortOf(port);
    Out(port, Ier, state.ier_before_open);
    state.open = false;
    const int irq = Ports[port - 1].irq;
    if (!IrqUsedByOtherOpenPort(port)) {
        platform::PortOut(PicMask, uint8_t(platform::PortIn(PicMask) | (1u << irq)));
        platform::SetVector(irq + IrqVectorBase, DoorInfo.Run.Uart.saved_vectors[irq]);
    }
    ReadPendingConditions(port);
    state.receive = Ring{};
    state.transmit = Ring{};
    platform::EnableInterrupts();
}

void UartCloseAll() {
    for (int port = 1; port <= PortCount; ++port)
        UartClosePort(port);
}

void UartSetLine(int port, uint32_t bits_per_second, int data_bits, char parity, int stop_bits) {
    if (!OpenPort(port)) return;
    if (bits_per_second < 50) bits_per_second = 50;
    if (bits_per_second > 115200) bits_per_second = 115200;
    const uint16_t divisor = uint16_t((115200 + bits_per_second / 2) / bits_per_second);

    uint8_t lcr = (data_bits >= 5 && data_bits <= 8) ? uint8_t(data_bits - 5) : 3;
    if (stop_bits == 2) lcr |= 0x04;
    switch (parity >= 'a' && parity <= 'z' ? char(parity - 'a' + 'A') : parity) {
        case 'O':
            lcr |= 0x08;
            break;
        case 'E':
            lcr |= 0x18;
            break;
        case 'M':
            lcr |= 0x28;
            break;
        case 'S':
            lcr |= 0x38;
            break;
        default:
            break;  // N, and anything unknown: no parity
    }

    platform::DisableInterrupts();
    In(port, Lsr);
    In(port, Rbr);
    Out(port, Lcr, lcr);
    Out(port, Lcr, uint8_t(lcr | LcrDlab));
    Out(port, Dll, uint8_t(divisor & 0xFF));
    Out(port, Dlm, uint8_t(divisor >> 8));
    Out(port, Lcr, lcr);
    ReadPendingConditions(port);
    Out(port, Mcr, McrRaised);
    ClearRings(port);
    platform::EnableInterrupts();
}

void UartSendByte(int port, uint8_t byte) {
    UartSendBytes(port, std::span<const uint8_t>(&byte, 1));
}

void UartSendBytes(int port, std::span<const uint8_t> bytes) {
    if (!OpenPort(port)) return;
    Port& state = PortOf(port);
    while (!bytes.empty()) {
        while (state.flags & TransmitFull)
            WaitForHardware();
        platform::DisableInterrupts();
        Ring& ring = state.transmit;
        while (!bytes.empty() && !(state.flags & TransmitFull)) {
            ring.head = Next(ring.head, ring.size);
            ring.slots[ring.head] = bytes.front();
            bytes = bytes.subspan(1);
            if (ring.head == ring.tail) state.flags |= TransmitFull;
        }
        state.flags &= uint8_t(~TransmitEmpty);
        Out(port, Ier, uint8_t(In(port, Ier) | IerTransmitEmpty));
        platform::EnableInterrupts();
    }
}

uint8_t UartTakeByte(int port) {
    if (!OpenPort(port)) return 0;
    LetHardwareRun();
    Port& state = PortOf(port);
    platform::DisableInterrupts();
    uint8_t byte = 0;
    if (!(state.flags & ReceiveEmpty)) {
        Ring& ring = state.receive;
        ring.tail = Next(ring.tail, ring.size);
        byte = ring.slots[ring.tail];
        state.flags &= uint8_t(~(ReceiveFull | ReceiveOverflow));
        if (ring.tail == ring.head) state.flags |= ReceiveEmpty;
    }
    platform::EnableInterrupts();
    return byte;
}

bool UartByteReady(int port) {
    if (!OpenPort(port)) return false;
    LetHardwareRun();
    return !(PortOf(port).flags & ReceiveEmpty);
}

bool UartCarrier(int port) {
    if (!OpenPort(port)) return false;
    LetHardwareRun();
    return (In(port, Msr) & MsrDcd) != 0;
}

void UartWaitOutput(int port) {
    if (!OpenPort(port)) return;
    LetHardwareRun();
    while (!(PortOf(port).flags & TransmitEmpty) || (In(port, Ier) & IerTransmitEmpty))
        WaitForHardware();
}

uint8_t UartFlags(int port) { return ValidPort(port) ? PortOf(port).flags : 0; }
