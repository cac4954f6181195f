// An 8250/16450 UART as the PC's serial driver sees it through its eight I/O ports. The line
// side is a host line: a byte written to the transmit holding register leaves at once (the
// register is empty again straight away), and the caller's bytes wait in the wire until the
// receive buffer register is free, one at a time, as they would arrive on a real line. DCD
// follows the host line's carrier. The interrupt output reaches the controller only while OUT2
// is set in the MCR, as on every PC serial card.
#pragma once

#include "platform/chips/pic_8259.h"
#include "platform/lines/host_line.h"

#include <cstdint>
#include <deque>

namespace platform {

class Uart8250 {
public:
    // Register offsets from the base address.
    static constexpr int Rbr = 0, Thr = 0, Dll = 0;
    static constexpr int Ier = 1, Dlm = 1;
    static constexpr int Iir = 2, Fcr = 2;
    static constexpr int Lcr = 3, Mcr = 4, Lsr = 5, Msr = 6, Scr = 7;

    static constexpr uint8_t IerReceivedData = 0x01, IerTransmitEmpty = 0x02, IerModemStatus = 0x08;
    static constexpr uint8_t IirNoInterrupt = 0x01, IirModemStatus = 0x00, IirTransmitEmpty = 0x02,
                             IirReceivedData = 0x04, IirFifosEnabled = 0xC0;
    static constexpr uint8_t FcrEnableFifo = 0x01;
    static constexpr uint8_t LcrDlab = 0x80;
    static constexpr uint8_t McrOut2 = 0x08;
    static constexpr uint8_t LsrDataReady = 0x01, LsrThrEmpty = 0x20, LsrTransmitterEmpty = 0x40;
    static constexpr uint8_t MsrDeltaCts = 0x01, MsrDeltaDsr = 0x02, MsrDeltaDcd = 0x08,
                             MsrCts = 0x10, MsrDsr = 0x20, MsrDcd = 0x80;
    static constexpr int ClockRate = 115200;  // bits per second at divisor 1

    Uart8250(HostLine& line, Pic8259& pic, int irq);

    uint8_t ReadRegister(int offset);
    void WriteRegister(int offset, uint8_t value);

    // Takes in what the host line has delivered and follows its carrier; a poll point.
    void PollLine();

    uint16_t Divisor() const { return uint16_t(m_divisor_high << 8 | m_divisor_low); }
    uint8_t LineControl() const { return m_lcr; }
    uint8_t ModemControl() const { return m_mcr; }
    uint8_t InterruptEnable() const { return m_ier; }

private:
    uint8_t InterruptIdentification() const;
    uint8_t ModemStatus() const;
    void LoadReceiver();
    void FollowCarrier();
    void UpdateInterruptLine();

    HostLine& m_line;
    Pic8259& m_pic;
    int m_irq;

    uint8_t m_rbr = 0;
    bool m_data_ready = false;
    std::deque<uint8_t> m_wire;
    uint8_t m_ier = 0;
    uint8_t m_fcr = 0;
    uint8_t m_lcr = 0;
    uint8_t m_mcr = 0;
    uint8_t m_modem_deltas = 0;
    uint8_t m_scr = 0;
    uint8_t m_divisor_low = 0x0C;  // 9600, as the BIOS leaves it
    uint8_t m_divisor_high = 0;
    bool m_carrier;
    bool m_transmit_interrupt = false;
    bool m_interrupt_line = false;
};

}  // namespace platform
