// --add: a new bulletin from a text file or standard input, placed and tagged as Create and
// Import place and tag one, its text read as Import reads a file. Everything given is checked
// before KIVOTA.DAT is touched; a request refused after that leaves the file as it was.
#include "manager/data/new_bulletin_file.h"
#include "manager/data/working_state.h"
#include "manager/script/script_commands.h"
#include "manager/script/script_text.h"

#include "common/data_files.h"
#include "platform/start/clock.h"

#include <optional>
#include <string>

namespace {

constexpr int HighestTag = 999;

std::optional<int16_t> CheckedTag(const std::optional<std::string>& given) {
    if (!given) return std::nullopt;
    const int tag = ParseNumberIn(*given, "tag", 0, HighestTag);
    if (tag == EmptySlot)
        RefuseRequest(
            "tag 100 is the mark of an empty seen slot and of deleted bulletins: choose another");
    return int16_t(tag);
}

}  // namespace

void AddBulletin(const ScriptRequest& request) {
    const std::string title = CheckedTitle(*request.title);
    const platform::Date date =
        request.date ? CheckedDate(*request.date) : platform::TheClock().Today();
    const std::optional<int16_t> tag = CheckedTag(request.tag);
    TakeScriptText(request.values[0]);
    RequireWritable({FileExists(BulletinFileName) ? BulletinFileName : "."});

    if (FileExists(BulletinFileName)) {
        platform::TypedFile bulletins;
        OpenBulletinFile(bulletins, false);  // refused when it ends in part of a record
        bulletins.Close();
    }
    Session().CurrentBulletin.Active = 1;
    Session().CurrentBulletin.PostedMonth = uint16_t(date.month);
    Session().CurrentBulletin.PostedDay = uint16_t(date.day);
    Session().CurrentBulletin.PostedYear = uint16_t(date.year - 1900);
    Session().CurrentBulletin.Title.SetText(title);
    Session().CurrentBulletin.EndDelay = request.end_delay.value_or(false) ? 1 : 0;
    Session().CurrentBulletin.EveryLogon = request.every_logon.value_or(false) ? 1 : 0;
    const std::optional<int64_t> position = StoreNewBulletin(Session().CurrentBulletin, tag);
    if (!position)
        RefuseRequest("tag " + std::to_string(*tag) +
                      " is already in use by a live bulletin (--list shows the tags)");
    WriteOutput("added bulletin " + std::to_string(*position) + " with tag " +
                std::to_string(Session().CurrentBulletin.Tag) + "\n");
}
