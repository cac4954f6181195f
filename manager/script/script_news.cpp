// --news and --html: the news files rebuilt as the door rebuilds them at the end of a call, and
// the news as a web page, written as it is made (to a regular file, aside and renamed into place,
// or to standard output). The BBS name is the one the door takes from KIVOTA.CTL.
#include "manager/script/news_page_html.h"
#include "manager/script/output_pieces.h"
#include "manager/script/script_commands.h"

#include "common/data_files.h"
#include "common/news_files.h"
#include "common/news_sources.h"
#include "common/door_config/config_file.h"
#include "common/door_config/config_line.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/output_target.h"
#include "platform/dos/record_pass.h"
#include "platform/dos/text_file.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

std::string BbsName() {
    DoorSettings settings;
    for (const std::string& line :
         ReadConfigFileLines(DoorConfigFileName).value_or(std::vector<std::string>{}))
        ApplyConfigLine(settings, line);
    return settings.BbsName;
}

// The page made and handed to write as KIVOTA.DAT is read in chunks: memory stays that of a
// chunk and a bulletin whatever the board's size.
void MakeNewsPage(const platform::TypedFile& bulletins,
                  const std::function<void(std::string_view)>& write) {
    const std::vector<QwkAreaRecord> areas =
        AreaReferenceSwitchOn() ? ReadQwkAreas() : std::vector<QwkAreaRecord>{};
    const std::string bbs_name = BbsName();
    const ColorRecord colors = BoardColors();
    OutputPieces page(write);
    page.Add(NewsPageHead({bbs_name, colors, AreaReferenceSwitchOn(), areas}));
    platform::ForEachRecord(bulletins, [&](int64_t, std::span<const uint8_t> bytes) {
        AppendNewsPageBulletin(page.Gathered(),
                               DecodeBulletinRecord(bytes.first<BulletinRecordSize>()), colors);
        page.HandOnWhenLarge();
    });
    page.Add(NewsPageEnd());
    page.Finish();
}

// The page replaces a regular file, or is a new one; a link's target is what is replaced.
platform::OutputTarget CheckedPageTarget(const std::string& name) {
    using Kind = platform::OutputTarget::Kind;
    const platform::OutputTarget target = platform::LookAtOutputTarget(name);
    const std::string other =
        ": --html writes the page as a regular file; give a file's name, or - for standard output";
    switch (target.kind) {
        case Kind::RegularFile:
        case Kind::NewFile:
            return target;
        case Kind::MissingDirectory:
            RefuseRequest("the directory of " + name +
                          " does not exist: make it first, or give another name");
        case Kind::Directory:
            RefuseRequest(name + " is a directory" + other);
        case Kind::Device:
            RefuseRequest(name + " is a device" + other);
        case Kind::Fifo:
            RefuseRequest(name + " is a FIFO" + other);
        case Kind::Socket:
            RefuseRequest(name + " is a socket" + other);
        case Kind::LinkLoop:
            RefuseRequest(name + " is a loop of symbolic links" + other);
    }
    return target;
}

}  // namespace

void RebuildNews(const ScriptRequest&) {
    platform::TypedFile bulletins;
    OpenBulletinFile(
        bulletins, false);  // refused before anything is written when KIVOTA.DAT is missing or cut
    bulletins.Close();
    RequireWritable({"."});
    NewsProgress quiet;
    CompileNewsFiles(BbsName(), quiet);
    // As the door's end of a call: a copy that fails stops with the door's message.
    platform::CopyFileOrStop(NewsAscFileName, "KIVOTA.AVT");
    WriteOutput("rebuilt KIVOTA.ASC, KIVOTA.ANS and KIVOTA.AVT\n");
}

void WriteNewsPage(const ScriptRequest& request) {
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, false);
    const std::string& name = request.values[0];
    if (name == "-") {
        MakeNewsPage(bulletins, WriteOutput);
        bulletins.Close();
        return;
    }
    const platform::OutputTarget target = CheckedPageTarget(name);
    RequireWritable({target.directory});
    platform::ReplacementFile page(target.host_path);
    MakeNewsPage(bulletins, [&](std::string_view piece) { page.Write(piece); });
    bulletins.Close();
    page.Commit();
    WriteOutput("wrote " + name + "\n");
}
