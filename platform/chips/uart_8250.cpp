// Interrupt identification follows the 8250's priorities: received data, transmit holding
// register empty, modem status (receiver line status, the most urgent, never arises here).
// The transmit-empty interrupt is pending when the holding register has emptied (at once after
// every write here) or when IER is written with that interrupt enabled while the register is
// empty, and it is cleared by reading IIR while it is the one reported or by writing the
// register. Drivers rely on the IER write to restart a transmitter that went idle.
#include "platform/chips/uart_8250.h"

#include <vector>

namespace platform {

Uart8250::Uart8250(HostLine& line, Pic8259& pic, int irq)
    : m_line(line), m_pic(pic), m_irq(irq), m_carrier(line.HasCarrier()) {}

uint8_t Uart8250::InterruptIdentification() const {
    uint8_t kind = IirNoInterrupt;
    if ((m_ier & IerReceivedData) && m_data_ready)
        kind = IirReceivedData;
    else if ((m_ier & IerTransmitEmpty) && m_transmit_interrupt)
        kind = IirTransmitEmpty;
    else if ((m_ier & IerModemStatus) && m_modem_deltas)
        kind = IirModemStatus;
    return (m_fcr & FcrEnableFifo) ? uint8_t(kind | IirFifosEnabled) : kind;
}

uint8_t Uart8250::ModemStatus() const {
    const uint8_t lines = m_carrier ? uint8_t(MsrDcd | MsrDsr | MsrCts) : 0;
    return uint8_t(lines | m_modem_deltas);
}

uint8_t Uart8250::ReadRegister(int offset) {
    uint8_t value = 0;
    switch (offset) {
        case Rbr:
            if (m_lcr & LcrDlab) {
                value = m_divisor_low;
            } else {
                value = m_rbr;
                m_data_ready = false;
                LoadReceiver();
            }
            break;
        case Ier:
            value = (m_lcr & LcrDlab) ? m_divisor_high : m_ier;
            break;
        case Iir:
            value = InterruptIdentification();
            if ((value & 0x0F) == IirTransmitEmpty) m_transmit_interrupt = false;
            break;
        case Lcr:
            value = m_lcr;
            break;
        case Mcr:
            value = m_mcr;
            break;
        case Lsr:
            value = uint8_t((m_data_ready ? LsrDataReady : 0) | LsrThrEmpty | LsrTransmitterEmpty);
            break;
        case Msr:
            FollowCarrier();
            value = ModemStatus();
            m_modem_deltas = 0;
            break;
        case Scr:
            value = m_scr;
            break;
    }
    UpdateInterruptLine();
    return value;
}

void Uart8250::WriteRegister(int offset, uint8_t value) {
    switch (offset) {
        case Thr:
            if (m_lcr & LcrDlab) {
                m_divisor_low = value;
            } else {
                m_line.Write(std::span<const uint8_t>(&value, 1));
                m_transmit_interrupt = true;  // the holding register is empty again
            }
            break;
        case Ier:
            if (m_lcr & LcrDlab) {
                m_divisor_high = value;
            } else {
                m_ier = value & 0x0F;
                if (m_ier & IerTransmitEmpty) m_transmit_interrupt = true;
            }
            break;
        case Fcr:
            m_fcr = value;
            break;
        case Lcr: {
            const bool leaves_dlab = (m_lcr & LcrDlab) && !(value & LcrDlab);
            m_lcr = value;
            if (leaves_dlab && Divisor() != 0) m_line.SetRate(ClockRate / Divisor());
            break;
        }
        case Mcr:
            m_mcr = value & 0x1F;
            break;
        case Scr:
            m_scr = value;
            break;
    }
    UpdateInterruptLine();
}

// The carrier is looked at however much waits on the wire; once the caller has gone, what is
// left of the caller's input is dropped.
void Uart8250::PollLine() {
    m_line.WatchCarrier();
    if (m_wire.empty()) {
        std::vector<uint8_t> arrived;
        if (m_line.Read(arrived) == LineStatus::Data)
            m_wire.insert(m_wire.end(), arrived.begin(), arrived.end());
    }
    if (!m_line.HasCarrier()) {
        m_wire.clear();
        m_data_ready = false;
    }
    LoadReceiver();
    FollowCarrier();
    UpdateInterruptLine();
}

void Uart8250::LoadReceiver() {
    if (m_data_ready || m_wire.empty()) return;
    m_rbr = m_wire.front();
    m_wire.pop_front();
    m_data_ready = true;
}

void Uart8250::FollowCarrier() {
    const bool carrier = m_line.HasCarrier();
    if (carrier != m_carrier) m_modem_deltas |= MsrDeltaDcd | MsrDeltaDsr | MsrDeltaCts;
    m_carrier = carrier;
}

void Uart8250::UpdateInterruptLine() {
    const bool raised = (m_mcr & McrOut2) && (InterruptIdentification() & IirNoInterrupt) == 0;
    if (raised && !m_interrupt_line) m_pic.Request(m_irq);
    m_interrupt_line = raised;
}

}  // namespace platform
