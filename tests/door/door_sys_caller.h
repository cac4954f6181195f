// The board of the door's end-to-end tests of a remote call: the caller ANNA KARLSSON on COM1,
// handed over in a DOOR.SYS, served through either of the door's serial drivers; and the door
// started on that board with the caller on a socket.
#pragma once

#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

enum class Driver { Fossil, Internal };

// The name of a test case run through the driver.
inline std::string DriverName(const ::testing::TestParamInfo<Driver>& info) {
    return info.param == Driver::Fossil ? "Fossil" : "Internal";
}

// The caller's DOOR.SYS: ANNA KARLSSON on COM1, an hour left, with the rate on its line 5.
inline std::string CallersDoorSys(std::string_view rate = "38400") {
    std::string door_sys;
    for (const std::string_view line : std::initializer_list<std::string_view>{
             "COM1:",    "0",        "8",    "1",      rate,
             "Y",        "Y",        "Y",    "Y",      "ANNA KARLSSON",
             "Borlange", "555",      "555",  "secret", "100",
             "3",        "01/01/26", "3600", "60",     "GR"})
        door_sys += std::string(line) + "\r\n";
    return door_sys;
}

// KIVOTA.CTL for a DOOR.SYS board (INTERNAL for the internal driver) and the caller's DOOR.SYS,
// with the rate on its line 5.
inline void WriteDoorSysCaller(const TemporaryDirectory& board, Driver driver,
                               std::string_view rate = "38400") {
    const std::string internal = driver == Driver::Internal ? "INTERNAL\r\n" : "";
    WriteFileBytes(board.PathOf("KIVOTA.CTL"),
                   "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n" + internal);
    WriteFileBytes(board.PathOf("DOOR.SYS"), CallersDoorSys(rate));
}

struct SocketCall {
    std::unique_ptr<support::PtyProgram> door;
    RawCaller caller;
};

// The door on the board, under a pseudo-terminal, with its end of a socket inherited as COM1
// (--com1=fd:N, the line options after it); the caller's end stays with the test alone, so that
// it can hang up. The door's end holds send_buffer bytes of output the caller has not read (0:
// as the system sets it, some 200 KB). With takes_its_pauses the door sits out its written
// pauses.
inline SocketCall StartOnInheritedSocket(const TemporaryDirectory& board,
                                         std::string_view line_options = "", int send_buffer = 0,
                                         bool takes_its_pauses = false) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(),
                                "socketpair");  // ends the test case as failed
    if (send_buffer > 0)
        setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    auto door = std::make_unique<support::PtyProgram>(
        "kivota", support::PtyOptions{.arguments = {"--com1=fd:" + std::to_string(ends[0]) +
                                                        std::string(line_options),
                                                    "/P" + board.Path() + "/"},
                                      .working_directory = board.Path(),
                                      .takes_its_pauses = takes_its_pauses});
    close(ends[0]);
    return {std::move(door), RawCaller(ends[1])};
}
