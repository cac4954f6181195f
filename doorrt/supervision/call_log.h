// The call log (LOGFILE in KIVOTA.CTL): one line per event of a run, each beginning with the
// date, the time and the node ("2026-12-22 21:30:15 node 2: "), for the caller's name, every
// bulletin shown and how the run ended. Several nodes may share one log: lines are appended
// under a lock. Without LOGFILE nothing is written; a log that cannot be written is said once
// on the local screen and the run goes on without it.
#pragma once

#include <cstdint>
#include <string_view>

// Opens the log that DoorInfo.LogFile names and installs the exit procedure that writes the
// run's end. Called while the configuration is read, as soon as LOGFILE is known.
void StartCallLog();
// The screen's line about a log that could not be opened, once more: DoorStart clears the screen
// when it sets it up after the configuration.
void ShowCallLogOpenFailureAgain();
// "caller " and the caller's names, once the drop file has told who it is.
void LogCaller();
// "Waiting for a caller on " and the address a listen: line waits on.
void LogWaitingForCaller(std::string_view address);
// "notice " and the line of a notice that ends or degrades the run (TellSysop writes these).
void LogNotice(std::string_view line);
// "bulletin " with its number (its record position in KIVOTA.DAT) and title.
void LogBulletinShown(int64_t number, std::string_view title);
