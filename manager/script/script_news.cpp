// --news and --html: the news files rebuilt as the door rebuilds them at the end of a call, and
// the news as a web page. The BBS name is the one the door takes from KIVOTA.CTL.
#include "manager/data/record_io.h"
#include "manager/script/news_page_html.h"
#include "manager/script/script_commands.h"

#include "common/data_files.h"
#include "common/news_files.h"
#include "common/news_sources.h"
#include "common/door_config/config_file.h"
#include "common/door_config/config_line.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/text_file.h"

#include <vector>

namespace {

std::string BbsName() {
    DoorSettings settings;
    for (const std::string& line : ReadConfigFileLines(DoorConfigFileName).value_or(std::vector<std::string>{}))
        ApplyConfigLine(settings, line);
    return settings.BbsName;
}

std::vector<BulletinRecord> ReadBulletins() {
    platform::TypedFile file;
    OpenBulletinFile(file, false);
    std::vector<BulletinRecord> bulletins;
    for (int64_t position = 0; position < file.Count(); ++position)
        bulletins.push_back(ReadBulletin(file, position));
    file.Close();
    return bulletins;
}

}  // namespace

void RebuildNews(const ScriptRequest&) {
    ReadBulletins();  // refused before anything is written when KIVOTA.DAT is missing or cut
    RequireWritable({"."});
    NewsProgress quiet;
    CompileNewsFiles(BbsName(), quiet);
    // As the door's end of a call: a copy that fails stops with the door's message.
    platform::CopyFileOrStop(NewsAscFileName, "KIVOTA.AVT");
    WriteOutput("rebuilt KIVOTA.ASC, KIVOTA.ANS and KIVOTA.AVT\n");
}

void WriteNewsPage(const ScriptRequest& request) {
    const std::vector<BulletinRecord> bulletins = ReadBulletins();
    const std::string bbs_name = BbsName();
    const std::vector<QwkAreaRecord> areas = AreaReferenceSwitchOn() ? ReadQwkAreas() : std::vector<QwkAreaRecord>{};
    const std::string html = NewsPageHtml({bbs_name, BoardColors(), bulletins, AreaReferenceSwitchOn(), areas});
    const std::string& name = request.values[0];
    const size_t folder_end = name.find_last_of("/\\");
    RequireWritable({folder_end == std::string::npos ? std::string_view(".") : std::string_view(name).substr(0, folder_end + 1)});
    platform::ReplacementFile page(name);
    page.Write(html);
    page.Commit();
    WriteOutput("wrote " + request.values[0] + "\n");
}
