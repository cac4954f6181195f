// The link operations of the rest of the runtime, passed to the driver that the configuration
// chose: the FOSSIL (kind 0) or the door's own UART driver (kind 1).
#include "doorrt/link/link.h"

#include "doorrt/link/fossil_driver.h"
#include "doorrt/link/uart_driver.h"
#include "platform/chips/com_ports.h"
#include "platform/chips/fossil.h"

namespace {

constexpr uint8_t FossilKind = 0;
constexpr uint8_t InternalKind = 1;

struct LinkState {
    uint8_t driver_kind = InternalKind;
    uint16_t port_number = 1;
    uint16_t fossil_index = 0;
    uint16_t receive_size = 2048;
    uint16_t transmit_size = 256;
    bool open_result = false;
};

LinkState g_link;

bool UsesFossil() { return g_link.driver_kind == FossilKind; }

}  // namespace

void LinkInit() {
    g_link = LinkState{};
    UartInitPorts();
}

void LinkSelectFossil() { g_link.driver_kind = FossilKind; }

void LinkSelectInternal() { g_link.driver_kind = InternalKind; }

bool LinkOpen(int port) {
    g_link.port_number = uint16_t(port);
    if (UsesFossil()) {
        const uint16_t previous_index = g_link.fossil_index;
        g_link.fossil_index = uint16_t(port - 1);
        g_link.open_result = FossilOpen(previous_index, g_link.fossil_index);
    } else {
        UartCloseAll();
        g_link.open_result = UartOpenPort(port, g_link.receive_size, g_link.transmit_size);
    }
    return g_link.open_result;
}

void LinkSetBaud(uint32_t bits_per_second) {
    if (UsesFossil())
        FossilSetBaud(g_link.fossil_index, bits_per_second);
    else
        UartSetLine(g_link.port_number, bits_per_second, 8, 'N', 1);
}

void LinkSendChar(uint8_t byte) {
    if (UsesFossil())
        FossilSendChar(g_link.fossil_index, byte);
    else
        UartSendByte(g_link.port_number, byte);
}

void LinkSendText(std::string_view text) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    if (UsesFossil())
        FossilSendBlock(g_link.fossil_index, bytes);
    else
        UartSendBytes(g_link.port_number, bytes);
}

uint8_t LinkReadChar() {
    return UsesFossil() ? FossilReadChar(g_link.fossil_index) : UartTakeByte(g_link.port_number);
}

uint8_t LinkTakeWaitingChar() {
    return UsesFossil() ? FossilTakeWaitingChar(g_link.fossil_index)
                        : UartTakeByte(g_link.port_number);
}

bool LinkCharReady() {
    return UsesFossil() ? FossilCharReady(g_link.fossil_index) : UartByteReady(g_link.port_number);
}

bool LinkCarrier() {
    return UsesFossil() ? FossilCarrier(g_link.fossil_index) : UartCarrier(g_link.port_number);
}

LinkLineState LinkLineNow() {
    if (UsesFossil()) {
        const uint16_t status = FossilStatus(g_link.fossil_index);
        return {(status & platform::fossil::CarrierDetect) != 0,
                (status & platform::fossil::DataReady) != 0};
    }
    const bool carrier = UartCarrier(g_link.port_number);
    return {carrier, UartByteReady(g_link.port_number)};
}

// The driver's transmitter is done once the bytes are on the port's line; they then leave the
// port's queue for the host.
void LinkFlushOutput() {
    if (UsesFossil())
        FossilFlushOutput(g_link.fossil_index);
    else
        UartWaitOutput(g_link.port_number);
    platform::PushComOutput();
}

void LinkClose() {
    if (UsesFossil())
        FossilClose(g_link.fossil_index);
    else
        UartCloseAll();
    platform::PushComOutput();
}

void LinkPushOutput() { platform::PushComOutput(); }

bool LinkOutputQueued() { return platform::ComOutputQueued(); }

int LinkWaitDescriptor() { return platform::ComDescriptor(g_link.port_number); }
