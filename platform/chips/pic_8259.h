// The 8259 programmable interrupt controller of the PC: eight request lines (IRQ 0-7, vectors
// IRQ + 8), the interrupt mask register at port 0x21 and the command port 0x20 for the end of
// an interrupt. Requests are edge-triggered, as on the PC: a rising edge on a line is latched in
// the request register until the CPU takes it, whether or not the line is masked at that time.
#pragma once

#include <cstdint>

namespace platform {

class Pic8259 {
public:
    static constexpr uint16_t CommandPort = 0x20;
    static constexpr uint16_t MaskPort = 0x21;
    static constexpr int VectorBase = 8;
    static constexpr uint8_t NonSpecificEoi = 0x20;
    static constexpr uint8_t SpecificEoi = 0x60;  // plus the IRQ number
    // The timer, keyboard and cascade lines enabled; the serial and printer lines masked until
    // a driver unmasks them.
    static constexpr uint8_t MaskAtBoot = 0xF8;

    uint8_t ReadRegister(uint16_t port) const;
    void WriteRegister(uint16_t port, uint8_t value);

    // A rising edge on request line irq.
    void Request(int irq);
    // The CPU takes the most urgent request that is unmasked and not below an interrupt in
    // service: answers its IRQ and puts it in service, or -1 when there is none.
    int Acknowledge();

    uint8_t Mask() const { return m_mask; }
    uint8_t InService() const { return m_in_service; }

private:
    uint8_t m_mask = MaskAtBoot;
    uint8_t m_requests = 0;
    uint8_t m_in_service = 0;
};

}  // namespace platform
