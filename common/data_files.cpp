// FileExists, the start-up clean-up and the colour loading, on the shared data files of the
// current directory.
#include "common/data_files.h"

#include "common/change_journal.h"

#include "platform/dos/command_interpreter.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file_beside.h"
#include "platform/dos/text_file.h"
#include "platform/dos/typed_file.h"
#include "platform/screen/console.h"
#include "platform/start/standard_error.h"

#include <filesystem>
#include <string>

namespace {

// On the local screen, and on standard error for a run nobody watches (held until the end of
// the run while the screen is drawn on the terminal).
void ShowNotice(const std::string& notice) {
    platform::WriteStandardErrorLine(notice);
    platform::ConsoleWriteLn(notice);
}

void MoveDamagedFileAside(std::string_view name, int64_t size, size_t record_size) {
    // Full paths: the notice is read later, in a log or on a terminal far from this directory.
    const std::string path =
        std::filesystem::absolute(platform::HostPath(name)).lexically_normal().string();
    const std::string aside = platform::MoveAside(path, ".damaged");
    const std::string what = path + " holds " + std::to_string(size) +
                             " bytes, less than one record of " + std::to_string(record_size);
    ShowNotice(aside.empty() ? what + ", and could not be moved aside: it is left as it is"
                             : what + ": moved aside to " + aside);
}

// A file this program may not write is still cleaned up, under the shared lock: that too keeps
// out a node that is appending to it.
void CleanUpDataFile(std::string_view name, size_t record_size) {
    if (!FileExists(name)) return;
    platform::TypedFile file;
    if (file.TryOpen(name, record_size, platform::TypedFile::Mode::ReadWrite)) {
        file.LockExclusive();
        if (name == BulletinFileName && file.IsOpen()) {
            FinishInterruptedChange(file);
            if (FileExists(PurgeWorkFileName)) platform::DeleteFile(PurgeWorkFileName);
        }
    } else if (file.TryOpen(name, record_size, platform::TypedFile::Mode::Read))
        file.LockShared();
    if (!file.IsOpen()) return;  // gone meanwhile
    const int64_t size = file.SizeInBytes();
    if (size == 0)
        platform::RunCommandInterpreter("/C DEL " + std::string(name));
    else if (file.Count() == 0)
        MoveDamagedFileAside(name, size, record_size);
    file.Close();
}

}  // namespace

bool FileExists(std::string_view dos_name) {
    platform::TextFileReader probe;
    return probe.TryOpen(dos_name);
}

void CleanUpEmptyDataFiles() {
    CleanUpDataFile(BulletinFileName, BulletinRecordSize);
    CleanUpDataFile(UserFileName, UserRecordSize);
    CleanUpDataFile(ColorFileName, ColorRecordSize);
}

// Written whole under a temporary name and given the name only if it is still free: a node
// reading the colours never finds the file empty, and one that another program has just made
// is kept as it is.
ColorRecord LoadColorRecord(const ColorRecord& default_colors) {
    if (!FileExists(ColorFileName)) {
        platform::ReplacementFile created(ColorFileName);
        created.Write(EncodeColorRecord(default_colors));
        created.CommitIfNew();
    }
    platform::TypedFile file(ColorFileName, ColorRecordSize, platform::TypedFile::Mode::Read);
    std::array<uint8_t, ColorRecordSize> bytes;
    file.Read(0, bytes);
    file.Close();
    return DecodeColorRecord(bytes);
}
