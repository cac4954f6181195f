// Reading the area switch and the area list. Only the first character of KIVQWK.CFG counts, so
// "10" switches the reference on and an empty first line leaves it off.
#include "common/news_sources.h"

#include "common/data_files.h"
#include "platform/dos/text_file.h"
#include "platform/dos/typed_file.h"

#include <array>

bool AreaReferenceSwitchOn() {
    if (!FileExists(QwkConfigFileName)) return false;
    platform::TextFileReader config;
    config.Open(QwkConfigFileName);
    const std::string first_character = config.ReadLine(1);
    config.Close();
    return first_character == "1" && FileExists(QwkAreaFileName);
}

std::vector<QwkAreaRecord> ReadQwkAreas() {
    platform::TypedFile area_file(QwkAreaFileName, QwkAreaRecordSize,
                                  platform::TypedFile::Mode::Read);
    std::vector<QwkAreaRecord> areas;
    std::array<uint8_t, QwkAreaRecordSize> bytes;
    for (int64_t record = 0; record < area_file.Count(); ++record) {
        area_file.Read(record, bytes);
        areas.push_back(DecodeQwkAreaRecord(bytes));
    }
    area_file.Close();
    return areas;
}
