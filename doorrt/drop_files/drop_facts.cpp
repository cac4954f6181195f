/*
 * Corrects the caller facts once a drop-file reader or logon has run: first the port, then the
 * names, node, ANSI flag and minutes.
 */
#include "doorrt/drop_files/drop_facts.h"

#include "common/upper_case.h"
#include "doorrt/config/bbs_types.h"

void SettleComPort(DoorInfoRecord& info, uint8_t configured_port, bool port_forced) {
    if (!BbsTypeReadsDropFile(info.BbsType)) return;
    if (port_forced || info.BbsType == Pcboard12BbsType) info.ComPort = configured_port;
}

void FinishDropFacts(DoorInfoRecord& info) {
    info.FirstName = UpperCase(info.FirstName);
    info.LastName = UpperCase(info.LastName);
    if (info.Node == 0) info.Node = 1;
    info.Ansi = info.Graphics >= 3;
    // With MaxTime 60, a caller's 120 minutes become 60.
    if (info.TimeAllowed > info.MaxTime) info.TimeAllowed = int16_t(info.MaxTime);
}
