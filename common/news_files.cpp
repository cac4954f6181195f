// Compiling the news files. Both are written in one pass over KIVOTA.DAT, each bulletin block
// composed in memory and handed to the files in large pieces. They are written under temporary
// names and renamed into place only when complete, so the BBS's QWK packer, or a second node
// finishing its run at the same moment, never reads half a file: until the rename it finds the
// previous news, after it the new.
#include "common/news_files.h"

#include "common/board_file.h"
#include "common/data_files.h"
#include "common/news_area_reference.h"
#include "common/news_listing.h"
#include "common/news_sources.h"
#include "platform/dos/record_pass.h"
#include "platform/dos/text_file.h"

#include <span>

namespace {

// Composed text is handed to the files once it has grown past this.
constexpr size_t WriteChunkBytes = 256 * 1024;

class NewsFileWriter {
public:
    NewsFileWriter() : m_asc(NewsAscFileName), m_ans(NewsAnsFileName) {}

    NewsText& Text() { return m_text; }
    void WriteWhenFull() {
        if (m_text.Size() >= WriteChunkBytes) WriteText();
    }
    void Commit() {
        WriteText();
        m_asc.Commit();
        m_ans.Commit();
    }

private:
    void WriteText() {
        m_asc.Write(m_text.asc);
        m_ans.Write(m_text.ans);
        m_text.Clear();
    }

    platform::ReplacementFile m_asc;
    platform::ReplacementFile m_ans;
    NewsText m_text;
};

void WriteBulletinBlocks(NewsFileWriter& writer) {
    // Read under the shared lock from start to end: the news show one version of the board.
    BoardFile board(BulletinFileName, BulletinRecordSize);
    board.OpenToReadOrStop();
    platform::ForEachRecord(board.Records(), [&](int64_t, std::span<const uint8_t> bytes) {
        AppendBulletinBlock(writer.Text(), DecodeBulletinRecord(bytes.first<BulletinRecordSize>()));
        writer.WriteWhenFull();
    });
    board.Close();
}

}  // namespace

void CompileNewsFiles(std::string_view bbs_name, NewsProgress& progress) {
    NewsFileWriter writer;

    if (AreaReferenceSwitchOn()) {
        progress.AreaReferenceStarted();
        AppendAreaReference(writer.Text(), bbs_name, ReadQwkAreas());
        progress.AreaReferenceDone();
    }

    progress.ListingStarted();
    writer.Text().EndLines(2);
    AppendListingHeader(writer.Text(), bbs_name);
    WriteBulletinBlocks(writer);
    writer.Commit();
    progress.ListingDone();
}
