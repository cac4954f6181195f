// The door's own interrupt-driven driver for 8250/16450 UARTs on COM1 to COM4: a receive and a
// transmit ring per port, shared with the interrupt handler, which moves the bytes. No flow
// control: XON and XOFF are data, output goes whenever the transmitter is free. Every operation
// on a port outside 1 to 4 or not open does nothing and answers false or 0.
#pragma once

#include "platform/chips/cpu.h"

#include <cstdint>
#include <span>
#include <vector>

// Status flags of a port.
constexpr uint8_t ReceiveEmpty = 1, ReceiveFull = 2, TransmitEmpty = 4, TransmitFull = 8,
                  ReceiveOverflow = 16, TransmitOverflow = 32;

// The driver's state, the call's own (DoorInfo.Run.Uart), shared with the interrupt handler; how
// the rings' indices run is told where the driver moves them.
struct UartRing {
    std::vector<uint8_t> slots;
    uint16_t size = 0;
    uint16_t head = 0;
    uint16_t tail = 0;
};

struct UartPortState {
    bool open = false;
    UartRing receive;
    UartRing transmit;
    uint8_t flags = ReceiveEmpty | TransmitEmpty;
    uint8_t ier_before_open = 0;  // given back at the close: each UART has its own
};

struct UartDriverState {
    UartPortState ports[4];
    // The vector of each IRQ before the driver's handler took it, given back at the last close.
    platform::InterruptHandler saved_vectors[8] = {};
};

// Every port closed, its flags ReceiveEmpty + TransmitEmpty and its rings empty.
void UartInitPorts();
bool UartOpenPort(int port, uint16_t receive_size, uint16_t transmit_size);
void UartClosePort(int port);
void UartCloseAll();
void UartSetLine(int port, uint32_t bits_per_second, int data_bits, char parity, int stop_bits);
void UartSendByte(int port, uint8_t byte);
// As many bytes as the transmit ring has room for go in at once, with interrupts disabled, and
// one write of IER starts the transmitter for all of them; a full ring is waited out.
void UartSendBytes(int port, std::span<const uint8_t> bytes);
uint8_t UartTakeByte(int port);
bool UartByteReady(int port);
bool UartCarrier(int port);
void UartWaitOutput(int port);

// The port's status flags (0 for a port outside 1 to 4).
uint8_t UartFlags(int port);
