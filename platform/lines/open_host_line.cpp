// From a line option to an open host line: the kind of line, then telnet handling, then the
// UTF-8 conversion, then the Enter folding that every line gets.
#include "platform/lines/enter_folding_line.h"
#include "platform/lines/host_line.h"
#include "platform/lines/line_option.h"
#include "platform/lines/serial_device_line.h"
#include "platform/lines/socket_lines.h"
#include "platform/lines/stdio_line.h"
#include "platform/lines/telnet_line.h"
#include "platform/lines/utf8_line.h"

#include <fcntl.h>

namespace platform {
namespace {

std::unique_ptr<HostLine> OpenKind(const LineOption& option, std::string& why_not) {
    switch (option.kind) {
        case LineOption::Kind::Stdio:
            return OpenStdioLine();
        case LineOption::Kind::Descriptor:
            if (fcntl(option.descriptor, F_GETFD) < 0) {
                why_not = "fd:" + std::to_string(option.descriptor) + " is not an open descriptor";
                return nullptr;
            }
            return OpenDescriptorLine(option.descriptor);
        case LineOption::Kind::Connect:
            return ConnectTcpLine(option.host, option.port, why_not);
        case LineOption::Kind::Listen:
            return AcceptTcpLine(option.host, option.port, why_not);
        case LineOption::Kind::UnixSocket:
            return ConnectUnixLine(option.socket_path, why_not);
        case LineOption::Kind::Device:
            return OpenSerialDeviceLine(option.device, why_not);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<HostLine> OpenHostLine(std::string_view text, std::string& why_not) {
    const std::optional<LineOption> option = ParseLineOption(text, why_not);
    if (!option) return nullptr;
    std::unique_ptr<HostLine> line = OpenKind(*option, why_not);
    if (!line) return nullptr;
    if (option->telnet)
        line = WithTelnet(std::move(line), option->kind == LineOption::Kind::Listen);
    if (option->utf8) line = WithUtf8(std::move(line));
    return WithEnterFolding(std::move(line));
}

}  // namespace platform
