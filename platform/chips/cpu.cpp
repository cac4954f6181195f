#include "platform/chips/cpu.h"

#include "platform/chips/com_ports.h"
#include "platform/start/machine.h"

#include <array>

namespace platform {
namespace {

// The BIOS points every hardware interrupt it does not serve at a handler that only ends it.
void BiosIrqHandler() { PortOut(Pic8259::CommandPort, Pic8259::NonSpecificEoi); }

CpuState& TheCpu() { return TheMachine().cpu; }

void TakeInterrupts() {
    CpuState& cpu = TheCpu();
    // A handler that calls EnableInterrupts arrives here again; returning keeps handlers from
    // nesting, and the outer loop takes what is still due.
    if (cpu.in_handler) return;
    while (cpu.interrupts_enabled) {
        const int irq = cpu.pic.Acknowledge();
        if (irq < 0) return;
        const InterruptHandler handler = cpu.vectors[Pic8259::VectorBase + irq];
        cpu.interrupts_enabled = false;
        cpu.in_handler = true;
        if (handler) handler();
        cpu.in_handler = false;
        cpu.interrupts_enabled = true;
    }
}

}  // namespace

CpuState::CpuState() {
    for (int irq = 0; irq < 8; ++irq)
        vectors[Pic8259::VectorBase + irq] = BiosIrqHandler;
}

void DisableInterrupts() { TheCpu().interrupts_enabled = false; }

void EnableInterrupts() {
    TheCpu().interrupts_enabled = true;
    TakeInterrupts();
}

bool InterruptsEnabled() { return TheCpu().interrupts_enabled; }

uint8_t PortIn(uint16_t port) {
    if (port == Pic8259::CommandPort || port == Pic8259::MaskPort)
        return TheCpu().pic.ReadRegister(port);
    // Each UART base is a multiple of 8, so the low three bits give the register: 0x2FB is
    // register 3.
    if (Uart8250* uart = UartAtPort(port)) return uart->ReadRegister(port & 0x07);
    return 0xFF;
}

void PortOut(uint16_t port, uint8_t value) {
    if (port == Pic8259::CommandPort || port == Pic8259::MaskPort) {
        TheCpu().pic.WriteRegister(port, value);
    } else if (Uart8250* uart = UartAtPort(port)) {
        uart->WriteRegister(port & 0x07, value);
    }
}

InterruptHandler GetVector(int number) { return TheCpu().vectors[number & 0xFF]; }

void SetVector(int number, InterruptHandler handler) { TheCpu().vectors[number & 0xFF] = handler; }

void PollInterrupts() {
    // Comes first, so that a byte just delivered can interrupt within this same call.
    PollComUarts();
    TakeInterrupts();
}

Pic8259& ThePic() { return TheCpu().pic; }

}  // namespace platform
