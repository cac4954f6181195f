// The link through a FOSSIL driver: every operation is one or two INT 14h calls with the
// function in AH and the port index (COM1 = 0) in DX.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The FOSSIL rate code for a rate, in AL bits 5-7 (300 to 38400); none for a rate the codes do
// not express (14400, 57600, 115200).
std::optional<uint8_t> FossilRateCode(uint32_t bits_per_second);

bool FossilOpen(uint16_t previous_index, uint16_t index);
// Function 00h with the rate's code and 8N1; nothing for a rate without a code.
void FossilSetBaud(uint16_t index, uint32_t bits_per_second);
void FossilSendChar(uint16_t index, uint8_t byte);
// The bytes through function 19h, in as few calls as its 16-bit count allows.
void FossilSendBlock(uint16_t index, std::span<const uint8_t> bytes);
uint8_t FossilReadChar(uint16_t index);
// The byte the status word just showed waiting, with the one receive call (function 02h); with
// nothing there it would wait for the next.
uint8_t FossilTakeWaitingChar(uint16_t index);
bool FossilCharReady(uint16_t index);
bool FossilCarrier(uint16_t index);
// The status word of function 03h: the carrier and data-ready bits among others.
uint16_t FossilStatus(uint16_t index);
void FossilFlushOutput(uint16_t index);
void FossilClose(uint16_t index);
