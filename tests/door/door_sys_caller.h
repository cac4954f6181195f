// The board of the door's end-to-end tests of a remote call: the caller ANNA KARLSSON on COM1,
// handed over in a DOOR.SYS, served through either of the door's serial drivers.
#pragma once

#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <string>

enum class Driver { Fossil, Internal };

// The name of a test case run through the driver.
inline std::string DriverName(const ::testing::TestParamInfo<Driver>& info) {
    return info.param == Driver::Fossil ? "Fossil" : "Internal";
}

// KIVOTA.CTL for a DOOR.SYS board (INTERNAL for the internal driver) and the caller's DOOR.SYS.
inline void WriteDoorSysCaller(const TemporaryDirectory& board, Driver driver) {
    const std::string internal = driver == Driver::Internal ? "INTERNAL\r\n" : "";
    WriteFileBytes(board.PathOf("KIVOTA.CTL"), "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n" + internal);
    std::string door_sys;
    for (const char* line : {"COM1:", "0", "8", "1", "38400", "Y", "Y", "Y", "Y", "ANNA KARLSSON", "Borlange", "555",
                             "555", "secret", "100", "3", "01/01/26", "3600", "60", "GR"})
        door_sys += std::string(line) + "\r\n";
    WriteFileBytes(board.PathOf("DOOR.SYS"), door_sys);
}
