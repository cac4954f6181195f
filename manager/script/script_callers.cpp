// The script commands on the callers of KIVOTA.USR: the list of records with their seen marks,
// and the reset of one caller's marks as the user editor's Reset Tags does it, under the lock
// door runs take around their lookups and write-backs.
#include "manager/data/caller_file.h"
#include "manager/script/json_array_output.h"
#include "manager/script/output_pieces.h"
#include "manager/script/script_commands.h"

#include "common/data_files.h"
#include "common/upper_case.h"
#include "platform/dos/record_pass.h"
#include "platform/text/cp437.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

void RequireCallerFile() {
    if (!FileExists(UserFileName))
        RefuseRequest("KIVOTA.USR is missing: it is made by the door's first call");
}

std::vector<int16_t> TagsInUse(const UserRecord& caller) {
    std::vector<int16_t> tags;
    for (const int16_t tag : caller.SeenTags)
        if (tag != EmptySlot) tags.push_back(tag);
    return tags;
}

}  // namespace

void ListCallers(const ScriptRequest& request) {
    RequireCallerFile();
    platform::TypedFile callers(UserFileName, UserRecordSize, platform::TypedFile::Mode::Read);
    OutputPieces output(WriteOutput);
    JsonArrayOutput entries(output);
    platform::ForEachRecord(callers, [&](int64_t position, std::span<const uint8_t> bytes) {
        const UserRecord caller = DecodeUserRecord(bytes.first<UserRecordSize>());
        const std::vector<int16_t> tags = TagsInUse(caller);
        const std::string name = platform::Cp437GlyphsToUtf8(caller.Name.Text());
        if (request.json) {
            entries.Add({{"record", position + 1},
                         {"name", name},
                         {"slots_in_use", tags.size()},
                         {"seen_tags", tags}});
            return;
        }
        std::string line = std::to_string(position + 1) + "\t" + name + "\t" +
                           std::to_string(tags.size()) + " slots in use:";
        for (const int16_t tag : tags)
            line += " " + std::to_string(tag);
        output.Add(line + "\n");
    });
    callers.Close();
    if (request.json) entries.Finish();
    output.Finish();
}

void ResetCaller(const ScriptRequest& request) {
    RequireCallerFile();
    RequireWritable({UserFileName});
    // The door stores names upper-cased, as the user editor's rename does.
    const std::string name = UpperCase(request.values[0]);
    OpenCallerFile();
    const std::optional<int64_t> position =
        platform::FindRecord(Session().CallerFile, [&](int64_t, std::span<const uint8_t> bytes) {
            return DecodeUserRecord(bytes.first<UserRecordSize>()).Name.Text() == name;
        });
    if (!position)
        RefuseRequest("no caller named \"" + name + "\" in KIVOTA.USR (--callers lists them)");
    ReadWorkingCaller(*position);
    if (!ChangeWorkingCaller(*position,
                             [](UserRecord& caller) { caller.SeenTags.fill(EmptySlot); }))
        RefuseRequest("the caller named \"" + name + "\" has left KIVOTA.USR meanwhile");
    Session().CallerFile.Close();
    WriteOutput("emptied the seen marks of " + name + "\n");
}
