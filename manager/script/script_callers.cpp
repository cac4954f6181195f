// The script commands on the callers of KIVOTA.USR: the list of records with their seen marks,
// and the reset of one caller's marks as the user editor's Reset Tags does it, under the lock
// door runs take around their lookups and write-backs.
#include "manager/data/caller_file.h"
#include "manager/data/record_io.h"
#include "manager/script/script_commands.h"

#include "common/data_files.h"
#include "common/upper_case.h"
#include "platform/text/cp437.h"

#include <nlohmann/json.hpp>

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
        if (tag != EmptySlot)
            tags.push_back(tag);
    return tags;
}

}  // namespace

void ListCallers(const ScriptRequest& request) {
    RequireCallerFile();
    platform::TypedFile callers(UserFileName, UserRecordSize, platform::TypedFile::Mode::Read);
    nlohmann::json entries = nlohmann::json::array();
    std::string text;
    for (int64_t position = 0; position < callers.Count(); ++position) {
        const UserRecord caller = ReadUser(callers, position);
        const std::vector<int16_t> tags = TagsInUse(caller);
        const std::string name = platform::Cp437GlyphsToUtf8(caller.Name.Text());
        if (request.json) {
            entries.push_back({{"record", position + 1}, {"name", name}, {"slots_in_use", tags.size()}, {"seen_tags", tags}});
            continue;
        }
        text += std::to_string(position + 1) + "\t" + name + "\t" + std::to_string(tags.size()) + " slots in use:";
        for (const int16_t tag : tags)
            text += " " + std::to_string(tag);
        text += "\n";
    }
    callers.Close();
    WriteOutput(request.json ? entries.dump(2) + "\n" : text);
}

void ResetCaller(const ScriptRequest& request) {
    RequireCallerFile();
    RequireWritable({UserFileName});
    // The door stores names upper-cased, as the user editor's rename does.
    const std::string name = UpperCase(request.values[0]);
    OpenCallerFile();
    int64_t position = 0;
    while (position < Session().CallerFile.Count() && ReadUser(Session().CallerFile, position).Name.Text() != name)
        ++position;
    if (position == Session().CallerFile.Count())
        RefuseRequest("no caller named \"" + name + "\" in KIVOTA.USR (--callers lists them)");
    ChangeWorkingCaller(position, [](UserRecord& caller) { caller.SeenTags.fill(EmptySlot); });
    Session().CallerFile.Close();
    WriteOutput("emptied the seen marks of " + name + "\n");
}
