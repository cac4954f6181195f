// The data files both programs share, by their fixed DOS names, and the routines both use on
// them: FileExists, the start-up clean-up of empty and damaged files and the colour record
// loading.
#pragma once

#include "common/records.h"
#include "platform/screen/pc_colors.h"

#include <string_view>

constexpr std::string_view BulletinFileName = "KIVOTA.DAT";
constexpr std::string_view UserFileName = "KIVOTA.USR";
constexpr std::string_view ColorFileName = "KIVOTA.CLR";
constexpr std::string_view QwkConfigFileName = "KIVQWK.CFG";
constexpr std::string_view QwkAreaFileName = "KIVQWK.DAT";
// The purge's work file, renamed over KIVOTA.DAT when complete.
constexpr std::string_view PurgeWorkFileName = "KIVOTA.DOT";

// True when the file can be opened for reading; reports nothing.
bool FileExists(std::string_view dos_name);

// KIVOTA.DAT, KIVOTA.USR and KIVOTA.CLR, in this order, each under the lock that the caller
// lookup takes, so that a file another node has just created is not taken from it: a file that
// is still empty under the lock is deleted through the command interpreter ("/C DEL KIVOTA.DAT"
// and so on); one that holds bytes but not one whole record is damaged, not empty, and is moved
// aside (KIVOTA.DAT.damaged, or .damaged.1 and on when that name is taken) with a notice on
// standard error and the local screen that names both files. A KIVOTA.DOT found while
// KIVOTA.DAT is held under the exclusive lock is the work file of a purge that was killed (a
// running purge holds that lock until its work file is in place): it is removed. A change of
// the marks and a record that a kill interrupted is finished under the same lock
// (FinishInterruptedChange).
void CleanUpEmptyDataFiles();

// When KIVOTA.CLR is missing it is created holding default_colors as record 0; then record 0
// is read and returned.
ColorRecord LoadColorRecord(const ColorRecord& default_colors);

// The door's default colours; the manager's viewer and colour reset use another set.
constexpr ColorRecord DoorDefaultColors{
    platform::pc_color::LightGreen, platform::pc_color::White,       platform::pc_color::LightBlue,
    platform::pc_color::Blue,       platform::pc_color::White,       platform::pc_color::Yellow,
    platform::pc_color::Black,      platform::pc_color::LightMagenta};
constexpr ColorRecord ViewerDefaultColors{
    platform::pc_color::LightGreen, platform::pc_color::White,  platform::pc_color::LightBlue,
    platform::pc_color::Blue,       platform::pc_color::Yellow, platform::pc_color::LightMagenta,
    platform::pc_color::Black,      platform::pc_color::White};
