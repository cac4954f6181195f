// ReadDropFile: the reader of BbsType fills the caller facts, from a file in DropPath or from
// one of the logons; a code without a type reads nothing.
#include "doorrt/drop_files/drop_file.h"

#include "doorrt/config/bbs_types.h"
#include "doorrt/config/door_info.h"
#include "doorrt/drop_files/drop_facts.h"

void ReadDropFile() {
    const uint8_t configured_port = DoorInfo.ComPort;
    DoorInfo.BaudRate = 0;
    DoorInfo.ComPort = 0;
    if (const BbsType* type = FindBbsType(DoorInfo.BbsType)) type->read();
    SettleComPort(DoorInfo, configured_port, DoorInfo.ComPortForced);
    FinishDropFacts(DoorInfo);
}
