// FileExists, the start-up clean-up and the colour loading, on the shared data files of the
// current directory.
#include "common/data_files.h"

#include "platform/command_interpreter.h"
#include "platform/text_file.h"
#include "platform/typed_file.h"

#include <string>

bool FileExists(std::string_view dos_name) {
    platform::TextFileReader probe;
    return probe.TryOpen(dos_name);
}

void CleanUpEmptyDataFiles() {
    const struct {
        std::string_view name;
        size_t record_size;
    } data_files[] = {{BulletinFileName, BulletinRecordSize},
                      {UserFileName, UserRecordSize},
                      {ColorFileName, ColorRecordSize}};
    for (const auto& data_file : data_files) {
        if (!FileExists(data_file.name))
            continue;
        platform::TypedFile file(data_file.name, data_file.record_size, platform::TypedFile::Mode::Read);
        if (file.Count() == 0)
            platform::RunCommandInterpreter("/C DEL " + std::string(data_file.name));
        file.Close();
    }
}

ColorRecord LoadColorRecord(const ColorRecord& default_colors) {
    if (!FileExists(ColorFileName)) {
        platform::TypedFile created(ColorFileName, ColorRecordSize, platform::TypedFile::Mode::Create);
        created.Write(0, EncodeColorRecord(default_colors));
        created.Close();
    }
    platform::TypedFile file(ColorFileName, ColorRecordSize, platform::TypedFile::Mode::Read);
    std::array<uint8_t, ColorRecordSize> bytes;
    file.Read(0, bytes);
    file.Close();
    return DecodeColorRecord(bytes);
}
