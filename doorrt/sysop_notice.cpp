/*
 * Passes one notice line to standard error, then to LogNotice.
 */
#include "doorrt/sysop_notice.h"

#include "doorrt/call_log.h"
#include "platform/standard_error.h"

void TellSysop(std::string_view line) {
    platform::WriteStandardErrorLine(line);
    LogNotice(line);
}
