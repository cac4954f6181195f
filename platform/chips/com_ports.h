// The PC's four serial ports: which host line backs COMn and the emulated UART at its I/O
// address. A port's line is opened on first use from its --comN= option (so a listen: line
// waits for its caller only when the door opens the link); a port without one has nothing
// attached: no carrier, and what is sent to it goes nowhere.
#pragma once

#include "platform/chips/uart_8250.h"
#include "platform/lines/host_line.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

constexpr int ComPortCount = 4;

struct ComPortAddress {
    uint16_t base;
    int irq;
};
// COM1 to COM4 as the PC BIOS sets them up.
constexpr ComPortAddress ComPortAddresses[ComPortCount] = {
    {0x3F8, 4}, {0x2F8, 3}, {0x3E8, 4}, {0x2E8, 3}};

// True when a host line backs the port (1-4).
bool ComPortBound(int port);
// True when the port has a line to open or open already, without opening it (a listen: line
// would wait for its caller): false tells a port that nobody gave a line.
bool ComPortHasLine(int port);
// "HOST:PORT" when the port's line is a listen: line not opened yet (opening it waits for the
// caller), else empty.
std::string ComListenAddress(int port);
// The port's line, through its output queue.
HostLine& ComLine(int port);
// The descriptor poll() waits on for the port's input, or -1.
int ComDescriptor(int port);
// Attaches a line to the port in place of its option, with a fresh UART.
void BindComLine(int port, std::unique_ptr<HostLine> line);

// The UART whose register range holds the I/O port, or null.
Uart8250* UartAtPort(uint16_t io_port);
Uart8250& ComUart(int port);
// A poll point for the UARTs in use: each takes in what its line delivered.
void PollComUarts();

// Every port's queued output to its host line. Runs at every wait and at program end too.
void PushComOutput();
// Whether any port holds output for PushComOutput: without any, the push cannot wait.
bool ComOutputQueued();

}  // namespace platform
