// The data files that the door and the manager share, each as the door reads it. The first byte
// of an input picks the file (below), the rest is its contents. The door's start-up clean-up
// runs first; then the door looks the caller up in KIVOTA.USR and writes the record back, loads
// KIVOTA.CLR, or compiles the news files from KIVOTA.DAT and KIVQWK.DAT. Every whole record is
// also decoded and encoded again: a record read and written back must read the same.
#include "common/data_files.h"
#include "common/records.h"
#include "door/caller_record.h"
#include "support/news_board.h"
#include "support/workspace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

enum class DataFile { Bulletins, Callers, Colors, QwkAreas, Count };

template <size_t Size, typename Decode, typename Encode>
void ExpectStableRecords(std::span<const uint8_t> file, Decode decode, Encode encode) {
    for (size_t start = 0; start + Size <= file.size(); start += Size) {
        const std::array<uint8_t, Size> once =
            encode(decode(file.subspan(start).template first<Size>()));
        Expect(encode(decode(std::span<const uint8_t, Size>(once))) == once,
               "a record read and written back reads the same");
    }
}

// A board with one live bulletin, for the area reference to stand in front of.
void WriteOneBulletin() {
    BulletinRecord bulletin;
    bulletin.Active = 1;
    bulletin.Tag = 1;
    bulletin.Title.SetText("Welcome");
    bulletin.Lines[0].SetText("Hello callers.");
    bulletin.Lines[1].SetText("/s");
    WriteWorkspaceFile(BulletinFileName, EncodeBulletinRecord(bulletin));
}

void LookUpAndWriteBack() {
    platform::TypedFile user_file;
    CallerRecord caller = FindOrAppendCaller(user_file, "MARY SMITH");
    caller.User.SeenTags[0] = 7;
    WriteCallerBack(user_file, caller);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    StartFreshMachine();
    const auto kind = DataFile(data[0] % uint8_t(DataFile::Count));
    const std::span<const uint8_t> contents(data + 1, size - 1);
    for (std::string_view name :
         {BulletinFileName, UserFileName, ColorFileName, QwkConfigFileName, QwkAreaFileName})
        RemoveWorkspaceFile(name);

    switch (kind) {
        case DataFile::Bulletins:
            ExpectStableRecords<BulletinRecordSize>(contents, DecodeBulletinRecord,
                                                    EncodeBulletinRecord);
            WriteWorkspaceFile(BulletinFileName, contents);
            RunToEnd(CleanUpEmptyDataFiles);
            RunToEnd(CompileNewsQuietly);
            break;
        case DataFile::Callers:
            ExpectStableRecords<UserRecordSize>(contents, DecodeUserRecord, EncodeUserRecord);
            WriteWorkspaceFile(UserFileName, contents);
            RunToEnd(CleanUpEmptyDataFiles);
            RunToEnd(LookUpAndWriteBack);
            break;
        case DataFile::Colors:
            ExpectStableRecords<ColorRecordSize>(contents, DecodeColorRecord, EncodeColorRecord);
            WriteWorkspaceFile(ColorFileName, contents);
            RunToEnd(CleanUpEmptyDataFiles);
            RunToEnd([] { LoadColorRecord(DoorDefaultColors); });
            break;
        case DataFile::QwkAreas:
            ExpectStableRecords<QwkAreaRecordSize>(contents, DecodeQwkAreaRecord,
                                                   EncodeQwkAreaRecord);
            WriteOneBulletin();
            WriteQwkAreaSwitchOn();
            WriteWorkspaceFile(QwkAreaFileName, contents);
            RunToEnd(CompileNewsQuietly);
            break;
        case DataFile::Count:
            break;
    }
    return 0;
}
