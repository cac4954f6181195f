// The progress lines in the door's colours: a square and "Processing QWK Newsfile", then a dot,
// a label and "Done." for each part of the news files.
#include "door/news_progress.h"

#include "common/news_files.h"
#include "doorrt/config/door_info.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"

#include <string_view>

namespace {

class CallerProgress : public NewsProgress {
public:
    explicit CallerProgress(const ColorRecord& colors) : m_colors(colors) {}

    void AreaReferenceStarted() override { ShowLabel(" QWK Area Reference : "); }
    void AreaReferenceDone() override {
        ShowDone();
        DoorWriteLn("");
    }
    void ListingStarted() override { ShowLabel(" News Bulletin List : "); }
    void ListingDone() override { ShowDone(); }

private:
    void ShowLabel(std::string_view label) {
        DoorSetFore(m_colors.Box);
        DoorWrite("\xFA");
        DoorSetFore(m_colors.MainText);
        DoorWrite(label);
    }
    void ShowDone() {
        DoorSetFore(m_colors.TitleText);
        DoorWrite("Done.");
    }

    const ColorRecord& m_colors;
};

}  // namespace

void CompileNewsFilesForCaller(const ColorRecord& colors) {
    DoorSetFore(colors.Box);
    DoorWrite("\xFE");
    DoorSetFore(colors.TitleText);
    DoorWriteLn(" Processing QWK Newsfile");
    CallerProgress progress(colors);
    CompileNewsFiles(DoorInfo.BbsName, progress);
}
