#include "platform/chips/com_ports.h"

#include "platform/chips/cpu.h"
#include "platform/lines/line_option.h"
#include "platform/lines/queued_line.h"
#include "platform/start/clock.h"
#include "platform/start/com_lines.h"
#include "platform/start/exit_chain.h"
#include "platform/start/machine.h"
#include "platform/start/standard_error.h"

#include <array>
#include <optional>
#include <string>

namespace platform {
namespace {

class NothingAttached : public HostLine {
public:
    int Descriptor() const override { return -1; }
    LineStatus Read(std::vector<uint8_t>&) override { return LineStatus::Empty; }
    LineStatus Write(std::span<const uint8_t>) override { return LineStatus::HungUp; }
    bool HasCarrier() const override { return false; }
};

// A port without a line: it keeps no state, so one serves every such port.
NothingAttached g_nothing_attached;

std::array<ComPortState, ComPortCount>& Ports() { return TheMachine().com_ports; }

void InstallHooks() {
    Machine& machine = TheMachine();
    // One push serves all ports, so a second line must not install the exit procedure again.
    if (machine.com_hooks_installed) return;
    machine.com_hooks_installed = true;
    AddWaitHook(PushComOutput);
    InstallExitProcedure(PushComOutput);
}

ComPortState& PortRecord(int port) {
    ComPortState& record = Ports()[size_t(port - 1)];
    if (record.opened) return record;
    record.opened = true;
    const std::string option = ComLineOption(port);
    if (option.empty()) return record;
    std::string why_not;
    if (std::unique_ptr<HostLine> line = OpenHostLine(option, why_not)) {
        record.line = std::make_unique<QueuedLine>(std::move(line));
        InstallHooks();
    } else {
        WriteStandardErrorNow("COM" + std::to_string(port) + ": " + why_not);
    }
    return record;
}

bool ValidPort(int port) { return port >= 1 && port <= ComPortCount; }

}  // namespace

bool ComPortBound(int port) { return ValidPort(port) && PortRecord(port).line != nullptr; }

bool ComPortHasLine(int port) {
    return ValidPort(port) &&
           (Ports()[size_t(port - 1)].line != nullptr || !ComLineOption(port).empty());
}

std::string ComListenAddress(int port) {
    if (!ValidPort(port) || Ports()[size_t(port - 1)].opened) return {};
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(ComLineOption(port), why_not);
    if (!option || option->kind != LineOption::Kind::Listen) return {};
    // An IPv6 host has colons of its own; the brackets set the port's colon apart.
    const bool ipv6 = option->host.find(':') != std::string::npos;
    return (ipv6 ? "[" + option->host + "]" : option->host) + ":" + option->port;
}

HostLine& ComLine(int port) {
    ComPortState& record = PortRecord(port);
    if (record.line) return *record.line;
    return g_nothing_attached;
}

int ComDescriptor(int port) { return ValidPort(port) ? ComLine(port).Descriptor() : -1; }

void BindComLine(int port, std::unique_ptr<HostLine> line) {
    ComPortState& record = Ports()[size_t(port - 1)];
    // The UART holds a reference to the old line, so it goes before that line is replaced; ComUart
    // builds a new one on next use.
    record.uart.reset();
    record.opened = true;
    record.line = std::make_unique<QueuedLine>(std::move(line));
    InstallHooks();
}

Uart8250& ComUart(int port) {
    ComPortState& record = PortRecord(port);
    if (!record.uart) {
        record.uart =
            std::make_unique<Uart8250>(ComLine(port), ThePic(), ComPortAddresses[port - 1].irq);
    }
    return *record.uart;
}

Uart8250* UartAtPort(uint16_t io_port) {
    for (int port = 1; port <= ComPortCount; ++port) {
        const uint16_t base = ComPortAddresses[port - 1].base;
        // Eight registers to a port: 0x3FD falls in COM1's 0x3F8 to 0x3FF. A match also opens the
        // port's line if it was unused.
        if (io_port >= base && io_port < base + 8) return &ComUart(port);
    }
    return nullptr;
}

void PollComUarts() {
    // Goes over the records directly, since ComUart would open unused ports.
    for (ComPortState& record : Ports())
        if (record.uart) record.uart->PollLine();
}

bool ComOutputQueued() {
    for (const ComPortState& record : Ports())
        if (record.line && record.line->Queued()) return true;
    return false;
}

void PushComOutput() {
    for (ComPortState& record : Ports())
        if (record.line) record.line->Push();
}

}  // namespace platform
