// In-process MORVEK tests: a fresh current directory, the headless console with a key script,
// the virtual clock (pauses and tones take no time, today is 22 December 2026), and stops
// thrown as ProgramHalted. Screen helpers count columns and rows from 1, as the screens do.
#pragma once

#include "common/records.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ManagerTest : public testing::Test {
protected:
    ManagerTest();
    ~ManagerTest() override;

    TemporaryDirectory directory;

private:
    std::unique_ptr<platform::Clock> m_previous_clock;
};

// Runs a menu screen with the keys typed: true when it returned to the menu, false when it
// stopped at a wait for a key that was not scripted (the screen then shows that wait).
bool RunScreen(void (*screen)(), std::string_view keys);

// Records as the files hold them, one after another.
std::string EncodeBulletins(const std::vector<BulletinRecord>& bulletins);
std::vector<BulletinRecord> DecodeBulletins(const std::string& bytes);
std::string EncodeUsers(const std::vector<UserRecord>& users);
std::vector<UserRecord> DecodeUsers(const std::string& bytes);
// The text lines of a bulletin, before its end line.
std::vector<std::string> TextOf(const BulletinRecord& record);

// A bulletin with the given text lines followed by the end line "/s".
BulletinRecord Bulletin(uint8_t active, int16_t tag, std::string_view title,
                        const std::vector<std::string>& lines = {"Line one"});
void WriteBulletinFile(const std::vector<BulletinRecord>& bulletins);
std::vector<BulletinRecord> ReadBulletinFile();
std::string BulletinFilePath();

// KIVOTA.USR written from and read back into caller records.
void WriteUserFile(const std::vector<UserRecord>& users);
std::vector<UserRecord> ReadUserFile();
// A caller with every slot empty but the given (slot from 1, value) pairs.
UserRecord UserWithSlots(std::string_view name,
                         const std::vector<std::pair<int, int16_t>>& slots = {});

// The characters of length cells from (column, row).
std::string ScreenText(int column, int row, size_t length);
// The whole row without its trailing blanks.
std::string TrimmedRow(int row);
uint8_t AttributeAt(int column, int row);
// The first row (from 1) that holds the text, 0 when none does.
int RowShowing(std::string_view text);
// Every cell of the run holds text[i] in attribute.
void ExpectCells(int column, int row, std::string_view text, uint8_t attribute);
// The extended keys as a PC keyboard gives them: character 0, then the scan code.
void QueueExtendedKey(uint8_t scan);
