// Reading a drop file: a missing file ends the run with the reader's notice and exit code 0,
// so the BBS takes the caller back; a short one ends it before its zeros would end the call.
#include "doorrt/drop_files/drop_file_readers.h"

#include "common/upper_case.h"
#include "doorrt/config/door_config.h"
#include "doorrt/config/door_info.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/io_error.h"
#include "platform/dos/text_file.h"
#include "platform/screen/console.h"

#include <array>

namespace {

constexpr size_t DropLineLength = 255;

// A drop file that cannot be opened was looked for in the wrong place or is another type's.
// The directory as /P gave it, when that is the one DropPath holds: upper-cased, a directory
// that does not exist would look like a fault of letter case.
std::string DropPathAsGiven() {
    return UpperCase(DoorInfo.DropPathAsGiven) == DoorInfo.DropPath ? DoorInfo.DropPathAsGiven
                                                                    : DoorInfo.DropPath;
}

[[noreturn]] void StopOnMissingDropFile(std::string_view fatal_notice, std::string_view file_name) {
    StopWithError(fatal_notice,
                  platform::FullHostPath(DropPathAsGiven() + std::string(file_name)) +
                      " cannot be opened: check the drop-file directory (/P on the door's command "
                      "line) and BBSTYPE in " +
                      ConfigPlaceOf("BBSTYPE"));
}

// A file cut short, or another type's file under this one's name (a DOOR32.SYS saved as
// DOOR.SYS), would give zeros for the facts it lacks: no time left, the call over at once.
[[noreturn]] void StopOnShortDropFile(const TextDropFile& drop_file, const std::string& name,
                                      size_t lines_read) {
    const std::string what =
        lines_read == 0 ? "is empty" : "ends after line " + std::to_string(lines_read);
    StopWithError(
        drop_file.fatal_notice,
        platform::FullHostPath(name) + " " + what + ": line " + std::to_string(lines_read + 1) +
            " is missing, and a " + UpperCase(drop_file.file_name) + " has " +
            std::to_string(drop_file.lines_used) + " lines or more: check that BBSTYPE in " +
            ConfigPlaceOf("BBSTYPE") + " names the drop file the BBS writes");
}

}  // namespace

void ReadTextDropFile(const TextDropFile& drop_file) {
    if (!drop_file.opening_line.empty()) platform::ConsoleWriteLn(drop_file.opening_line);
    const std::string name = DoorInfo.DropPath + drop_file.file_name;
    platform::TextFileReader file;
    if (!file.TryOpen(name)) StopOnMissingDropFile(drop_file.fatal_notice, drop_file.file_name);
    std::vector<std::string> lines;
    const size_t lines_wanted = drop_file.lines_used + drop_file.lines_also_read;
    while (lines.size() < lines_wanted && !file.AtEnd())
        lines.push_back(file.ReadLine(DropLineLength));
    file.Close();
    if (lines.size() < drop_file.lines_used) StopOnShortDropFile(drop_file, name, lines.size());
    drop_file.parse(DoorInfo, DropLines(std::move(lines)));
}

// A record shorter than 128 bytes cannot be read: the stop on I/O errors with DOS's read error
// (100), the code the run time gave for a typed-file read past the end. Only the first 128
// bytes are looked at.
void ReadPcboardDropFile(const PcboardDropFile& drop_file) {
    const std::string name = DoorInfo.DropPath + std::string(drop_file.file_name);
    platform::ByteFileReader file;
    if (!file.TryOpen(name)) StopOnMissingDropFile(drop_file.fatal_notice, drop_file.file_name);
    std::array<uint8_t, PcboardRecordSize> record;
    const size_t bytes_read = file.Read(record);
    if (bytes_read < record.size()) {
        platform::StopOnIoError(
            platform::DosDiskReadError, "cannot read", platform::FullHostPath(name),
            "it holds " + std::to_string(bytes_read) + " of the " + std::to_string(record.size()) +
                " bytes of a " + UpperCase(drop_file.file_name) + "; check that BBSTYPE in " +
                ConfigPlaceOf("BBSTYPE") + " names the drop file the BBS writes");
    }
    file.Close();
    drop_file.parse(DoorInfo, record);
}
