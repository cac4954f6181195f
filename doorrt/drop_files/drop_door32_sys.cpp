// DOOR32.SYS: line 1 the comm type (0 local, 1 serial, 2 telnet), 2 the comm handle, 3 the
// rate, 4 the BBS software and version, 5 the caller's record number, 6 the real name, 7 the
// alias, 8 the security level, 9 the minutes left, 10 the emulation (0 ASCII, 1 ANSI,
// 2 AVATAR, 3 RIP, 4 full), 11 the node. WWIV writes seconds on line 9 (2880 for 48 minutes).
//
// The handle is what the BBS passes the caller on. On Linux it is a descriptor the door
// inherits (Synchronet and Mystic hand over the caller's socket this way); a BBS that runs its
// doors on a pseudo-terminal instead (ENiGMA½) writes -1 or leaves the number out, and the
// caller is then on standard input and output. So COM1 becomes the descriptor when the door was
// started with it open, and stdio otherwise (a stale number may meanwhile name a descriptor of
// the door's own, such as its signal pipe), unless the terminal is the sysop's console, which
// no drop file hands to a caller. A line settled before the drop file wins over both: given
// with --com1=, or the terminal of a BBS (the door leads its session), where the socket the BBS
// also leaves open is its relay's to read. Comm type 0 reads as a local call, but a settled COM1
// line makes it remote on that line (Synchronet's standard I/O writes 0 with handle -1, WWIV's
// STDIO mode 0 with the socket's number); and WWIV writes 0 in its socket mode too, with the
// caller's telnet socket as the handle: a handle that is an open socket the door was given is
// such a call.
#include "doorrt/drop_files/text_drop_files.h"

#include "doorrt/config/door_config.h"
#include "doorrt/drop_files/drop_conversions.h"
#include "common/number_text.h"
#include "common/upper_case.h"
#include "platform/dos/dos_path.h"
#include "platform/start/com_lines.h"
#include "platform/start/inherited_descriptors.h"

#include <optional>

namespace {

constexpr int LocalCommType = 0;
constexpr int SerialCommType = 1;
constexpr int TelnetCommType = 2;
constexpr int CallerPort = 1;

std::optional<int32_t> Handle(std::string_view line) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return ReadInteger(line);
}

// The serial handle of a Linux BBS is the descriptor of the caller's terminal line: no telnet
// in its bytes. A telnet socket carries the raw protocol, which the door must handle.
std::string CallerLine(int32_t comm_type, std::string_view handle_line) {
    const std::optional<int32_t> handle = Handle(handle_line);
    if (!handle || !platform::DescriptorInherited(*handle)) return "stdio";
    const std::string descriptor = "fd:" + std::to_string(*handle);
    return comm_type == TelnetCommType ? descriptor + ",telnet" : descriptor;
}

bool HandleIsInheritedSocket(std::string_view handle_line) {
    const std::optional<int32_t> handle = Handle(handle_line);
    return handle && platform::SocketInherited(*handle);
}

bool WrittenByWwiv(std::string_view software_line) {
    while (!software_line.empty() && software_line.front() == ' ')
        software_line.remove_prefix(1);
    return UpperCase(software_line.substr(0, 4)) == "WWIV";
}

void ParseDoor32Sys(DoorInfoRecord& info, const DropLines& lines) {
    int32_t comm_type = DropNumber(lines.Line(1));
    info.BaudRate = uint32_t(DropNumber(lines.Line(3)));
    StoreCallerName(info, SplitB(lines.Line(6), true));
    info.AccessLevel = uint16_t(DropNumber(lines.Line(8)));
    const int32_t time_left = DropNumber(lines.Line(9));
    info.TimeAllowed = DropMinutes(WrittenByWwiv(lines.Line(4)) ? time_left / 60 : time_left);
    info.Graphics = DropNumber(lines.Line(10)) == 0 ? 1 : 3;
    info.Node = uint8_t(DropNumber(lines.Line(11)));
    // WWIV's socket mode: comm type 0 with the caller's telnet socket.
    if (comm_type == LocalCommType && !platform::ComLineSettled(CallerPort) &&
        HandleIsInheritedSocket(lines.Line(2)))
        comm_type = TelnetCommType;
    switch (comm_type) {
        case LocalCommType:
            if (platform::ComLineSettled(CallerPort)) {
                info.LocalMode = false;
                info.ComPort = CallerPort;
                break;
            }
            info.LocalMode = true;
            info.ComPort = 0;
            break;
        case SerialCommType:
        case TelnetCommType:
            info.LocalMode = false;
            info.ComPort = CallerPort;
            platform::SetComLine(CallerPort, CallerLine(comm_type, lines.Line(2)));
            break;
        default:
            StopWithError(
                "Unknown comm type " + std::string(lines.Line(1)) +
                    " in DOOR32.SYS (0 local, 1 serial, 2 telnet)",
                platform::FullHostPath(info.DropPath + "DOOR32.SYS") + " line 1: comm type " +
                    std::string(lines.Line(1)) +
                    " is not 0 (local), 1 (serial) or 2 (telnet): set the BBS to hand the door its caller on one of these");
    }
}

}  // namespace

const TextDropFile Door32SysDropFile{"DOOR32.SYS", "Opening \"DOOR32.SYS\".",
                                     "Cannot load DOOR32.SYS", 11, ParseDoor32Sys};
