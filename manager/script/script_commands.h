// MORVEK's script commands: each carries out one request without the console and ends the
// program through Halt, with exit code 0 when done and 1 when refused (a one-line reason on
// standard error, nothing changed). Every change goes through the procedures the screens use,
// under the locks door runs and the screens take, so the files hold what the screens would
// have written for the same request.
#pragma once

#include "manager/script/script_request.h"

#include "common/records.h"
#include "platform/dos/typed_file.h"
#include "platform/start/clock.h"

#include <cstdint>
#include <string>
#include <string_view>

[[noreturn]] void RunScriptRequest(const ScriptRequest& request);

// The commands, one per request kind.
void ListBulletins(const ScriptRequest& request);
void AddBulletin(const ScriptRequest& request);
void EditBulletinCommand(const ScriptRequest& request);
void ShowBulletin(const ScriptRequest& request);
void DeleteBulletinCommand(const ScriptRequest& request);
void UndeleteBulletinCommand(const ScriptRequest& request);
void RetagBulletin(const ScriptRequest& request);
void PurgeCommand(const ScriptRequest& request);
void DeletePostedBefore(const ScriptRequest& request);
void ListCallers(const ScriptRequest& request);
void ResetCaller(const ScriptRequest& request);
void RebuildNews(const ScriptRequest& request);
void WriteNewsPage(const ScriptRequest& request);
void CheckBoard(const ScriptRequest& request);
void BuildQwkAreas(const ScriptRequest& request);

// What the commands share.
[[noreturn]] void RefuseRequest(std::string_view reason);
void WriteOutput(std::string_view text);
// A whole number in range, or the refusal naming what it is and the range.
int ParseNumberIn(std::string_view text, std::string_view what, int lowest, int highest);
// A bulletin title as given (UTF-8 or CP437, trailing blanks dropped) in CP437, refused when it
// holds a control character, is empty or is longer than 50 characters.
std::string CheckedTitle(const std::string& given);
// "YYYY-MM-DD" as a date, refused when it is of another form or does not exist.
platform::Date CheckedDate(const std::string& text);
// KIVOTA.DAT open for reading under the shared lock (locked: for reading and writing, under the
// exclusive lock, against every other program that changes it), refused when it is missing or
// ends in part of a record.
void OpenBulletinFile(platform::TypedFile& bulletins, bool locked);
// The position a command names: a record of KIVOTA.DAT, refused when there is none.
int64_t BulletinPosition(const platform::TypedFile& bulletins, std::string_view text);
// The bulletin at the position the command's first value names, refused unless its Active
// field is required_active ("bulletin N" and state_refusal say why).
BulletinRecord ChosenBulletin(const platform::TypedFile& bulletins, const ScriptRequest& request,
                              uint8_t required_active, std::string_view state_refusal);
// Refused unless every name (a file, or "." for the board's directory) may be written.
void RequireWritable(std::initializer_list<std::string_view> names);
// The colours of KIVOTA.CLR, or the door's defaults when it is missing (the file is not made).
ColorRecord BoardColors();
// "YYYY-MM-DD" of a bulletin's posting date, the year in full.
std::string FullPostingDate(const BulletinRecord& bulletin);
