// The door configuration file KIVOTA.CTL, line by line as the door reads it: the input is the
// file. Every line is applied to the settings in turn, also after a line the door would stop
// at, so that one bad value does not hide the lines after it from the fuzzer. (The whole-file
// reader is not run: a LOGFILE line would have it write the call log wherever the line says.)
#include "common/door_config/config_line.h"
#include "common/door_config/door_settings.h"
#include "platform/dos/text_file.h"
#include "support/workspace.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

constexpr std::string_view ConfigFileName = "KIVOTA.CTL";
constexpr size_t ConfigLineLength = 255;

void ApplyEveryLine() {
    platform::TextFileReader file;
    Expect(file.TryOpen(ConfigFileName), "the configuration file just written opens");
    DoorSettings settings;
    SetConfigDefaults(settings);
    while (!file.AtEnd()) {
        ConfigLineReport report;
        ApplyConfigLine(settings, file.ReadLine(ConfigLineLength), &report);
    }
    file.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFreshMachine();
    WriteWorkspaceFile(ConfigFileName, std::span(data, size));
    RunToEnd(ApplyEveryLine);
    return 0;
}
