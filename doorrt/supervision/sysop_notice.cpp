/*
 * Writes to standard error first, then logs the same line.
 */
#include "doorrt/supervision/sysop_notice.h"

#include "doorrt/supervision/call_log.h"
#include "platform/start/standard_error.h"

void TellSysop(std::string_view line) {
    platform::WriteStandardErrorLine(line);
    LogNotice(line);
}
