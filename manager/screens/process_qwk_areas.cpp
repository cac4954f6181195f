// Rebuilding KIVQWK.DAT. The whole of MBASES.DAT is read into the area table first, so every
// message area is listed however many the board has, then written back sorted, whole under a
// temporary name that is renamed over the old list: until then the door reads the old one, and
// a run stopped part way leaves it as it was. An MBASES.DAT
// that holds no whole record is no message base at all (a truncated copy, or the wrong file):
// it is answered like a missing one, so the reference already built is not wiped by it.
#include "manager/screens/process_qwk_areas.h"

#include "common/data_files.h"
#include "manager/data/message_base_record.h"
#include "manager/data/qwk_area_order.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/data_directory_field.h"
#include "platform/dos/text_file.h"
#include "platform/dos/typed_file.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <array>
#include <vector>

using namespace platform::pc_color;

namespace {

constexpr int ToneHz = 500;
constexpr int ToneMs = 500;

void ReportWrongDirectory(std::string& data_directory) {
    platform::Sound(ToneHz, ToneMs);
    WriteColored(Blink + LightRed, "Renegade Data Directory Incorrect. ");
    platform::Sound(ToneHz, ToneMs);
    EditDataDirectory(data_directory);
}

std::vector<QwkAreaRecord> ReadAreaTable(const platform::TypedFile& message_bases) {
    WriteColored(LightGray, "Reading .");
    std::vector<QwkAreaRecord> areas;
    std::array<uint8_t, MessageBaseRecordSize> bytes;
    for (int64_t record = 0; record < message_bases.Count(); ++record) {
        message_bases.Read(record, bytes);
        areas.push_back(DecodeMessageBaseRecord(bytes));
        platform::ConsoleWrite(".");
    }
    platform::ConsoleWriteLn();
    return areas;
}

void WriteAreaFile(const std::vector<QwkAreaRecord>& areas) {
    platform::ConsoleWrite("Processing .");
    platform::ReplacementFile area_file(QwkAreaFileName);
    for (const QwkAreaRecord& area : InQwkOrder(areas)) {
        area_file.Write(EncodeQwkAreaRecord(area));
        platform::ConsoleWrite(".");
    }
    area_file.Commit();
}

}  // namespace

void ProcessQwkAreas(std::string& data_directory) {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    const std::string message_base_path = data_directory + "\\" + std::string(MessageBaseFileName);
    if (!FileExists(message_base_path)) {
        ReportWrongDirectory(data_directory);
        return;
    }
    platform::TypedFile message_bases(message_base_path, MessageBaseRecordSize,
                                      platform::TypedFile::Mode::Read);
    if (message_bases.Count() == 0) {
        message_bases.Close();
        ReportWrongDirectory(data_directory);
        return;
    }
    const std::vector<QwkAreaRecord> areas = ReadAreaTable(message_bases);
    WriteAreaFile(areas);
    platform::ConsoleWrite("   Done.");
    message_bases.Close();
}
