// Fixed priorities, as the PC BIOS programs the controller: IRQ 0 is the most urgent.
#include "platform/chips/pic_8259.h"

namespace platform {

uint8_t Pic8259::ReadRegister(uint16_t port) const {
    return port == MaskPort ? m_mask : m_requests;
}

void Pic8259::WriteRegister(uint16_t port, uint8_t value) {
    if (port == MaskPort) {
        m_mask = value;
        return;
    }
    if (value == NonSpecificEoi) {
        // Ends the most urgent interrupt in service.
        m_in_service &= uint8_t(m_in_service - 1);
    } else if ((value & 0xF8) == SpecificEoi) {
        m_in_service &= uint8_t(~(1u << (value & 0x07)));
    }
}

void Pic8259::Request(int irq) { m_requests |= uint8_t(1u << irq); }

int Pic8259::Acknowledge() {
    for (int irq = 0; irq < 8; ++irq) {
        const uint8_t bit = uint8_t(1u << irq);
        if (m_in_service & bit) return -1;  // nothing of lower priority may interrupt it
        if ((m_requests & bit) && !(m_mask & bit)) {
            m_requests &= uint8_t(~bit);
            m_in_service |= bit;
            return irq;
        }
    }
    return -1;
}

}  // namespace platform
