#include "platform/chips/fossil.h"

#include "platform/chips/com_ports.h"
#include "platform/start/clock.h"
#include "platform/start/machine.h"

#include <array>
#include <deque>
#include <vector>

namespace platform {
namespace {

std::deque<uint8_t>& Received(int port) { return TheMachine().fossil_received[size_t(port - 1)]; }

// FOSSIL rate codes in AL bits 5-7.
constexpr int RatesByCode[8] = {19200, 38400, 300, 600, 1200, 2400, 4800, 9600};

// Like a real FOSSIL's receive buffer, but nothing is dropped: the line is read (a block of
// what waits there) only once the buffer is empty, so a flood of the caller's keys costs one
// read per block and the rest stays in the host line (the kernel's socket or terminal buffer,
// which then holds back the sender). The carrier is looked at however much waits unread; once
// the caller has gone, what is left of the caller's input is dropped.
void TakeIn(HostLine& line, std::deque<uint8_t>& received) {
    line.WatchCarrier();
    if (received.empty()) {
        std::vector<uint8_t> arrived;
        if (line.Read(arrived) == LineStatus::Data)
            received.insert(received.end(), arrived.begin(), arrived.end());
    }
    if (!line.HasCarrier()) received.clear();
}

// The transmit call reports the status too but does not look for input: that would cost a
// system call for every byte sent.
uint16_t PortStatus(HostLine& line, std::deque<uint8_t>& received, bool take_in = true) {
    if (take_in) TakeIn(line, received);
    uint16_t status = fossil::TransmitterReady | fossil::TransmitterEmpty | fossil::AlwaysSet;
    if (!received.empty()) status |= fossil::DataReady;
    if (line.HasCarrier()) status |= fossil::CarrierDetect;
    return status;
}

// Waits for a byte while the caller is there; a caller who has gone gives a timeout.
uint16_t Receive(HostLine& line, std::deque<uint8_t>& received) {
    TakeIn(line, received);
    while (received.empty() && line.HasCarrier()) {
        const int descriptors[] = {line.Descriptor()};
        TheClock().WaitReadable(descriptors, -1);
        TakeIn(line, received);
    }
    if (received.empty()) return fossil::Timeout;
    const uint8_t byte = received.front();
    received.pop_front();
    return byte;
}

}  // namespace

void Int14(Registers& registers) {
    const int port = registers.dx + 1;
    if (port < 1 || port > ComPortCount) return;
    // One lookup of the port's line and queue serves the whole call: a flood of keys makes
    // two calls per key.
    HostLine& line = ComLine(port);
    std::deque<uint8_t>& received = Received(port);
    switch (registers.Ah()) {
        case fossil::SetRate:
            line.SetRate(RatesByCode[registers.Al() >> 5]);
            registers.ax = PortStatus(line, received);
            break;
        case fossil::TransmitWithWait: {
            const uint8_t byte = registers.Al();
            line.Write(std::span<const uint8_t>(&byte, 1));
            registers.ax = PortStatus(line, received, false);
            break;
        }
        case fossil::WriteBlock:
            // CX bytes from ES:DI; AX answers how many the driver took: all of them, as the queue
            // takes what function 01h takes (once the caller has gone they have nowhere to go).
            if (registers.es_di && registers.cx > 0)
                line.Write(std::span<const uint8_t>(registers.es_di, registers.cx));
            registers.ax = registers.es_di ? registers.cx : 0;
            break;
        case fossil::ReceiveWithWait:
            registers.ax = Receive(line, received);
            break;
        case fossil::Status:
            registers.ax = PortStatus(line, received);
            break;
        case fossil::Initialise:
            if (ComPortBound(port)) {
                registers.ax = fossil::Signature;
                registers.bx = 0x051B;  // FOSSIL revision 5, highest function 1Bh
            }
            break;
        case fossil::Deinitialise:
            PushComOutput();
            break;
        case fossil::FlushOutput:
            line.Drain();
            break;
    }
}

}  // namespace platform
