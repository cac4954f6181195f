// The listing part of the news files. A bulletin is boxed as the door shows it: a title box of
// L + 5 columns with a shadow row of L + 3, and a text box of 78 columns whose rows hold the
// text lines padded to 74 characters. The shadow runs down the left edge (a lower half block on
// the first row, full blocks below) and along the bottom.
#include "common/news_listing.h"

#include "common/news_headline.h"
#include "common/posting_date.h"

#include <cstring>
#include <string>

namespace {

using namespace news_cp437;

constexpr size_t TextBoxInnerWidth = 76;

void AppendBoxTop(NewsText& text, size_t inner_width) {
    const std::string edge = TopLeft + std::string(inner_width, Horizontal) + TopRight;
    text.Append(' ');
    text.asc += edge;
    text.ans += news_ansi::BrightBlue;
    text.ans += edge;
    text.EndLines();
}

// A row of either file composed in place and handed over in one append: a full board has some
// 200,000 rows, and piece-by-piece appends were most of the time spent composing them.
class Row {
public:
    void Put(std::string_view piece) {
        std::memcpy(m_bytes + m_size, piece.data(), piece.size());
        m_size += piece.size();
    }
    void Put(char byte) { m_bytes[m_size++] = byte; }
    void PutBlanks(size_t count) {
        std::memset(m_bytes + m_size, ' ', count);
        m_size += count;
    }
    void AppendTo(std::string& file) const { file.append(m_bytes, m_size); }

private:
    // The longest row: a title of 255 characters, the box and shadow marks, four colours.
    char m_bytes[512];
    size_t m_size = 0;
};

// One row inside a box: the shadow character, the box line, the content padded with blanks to
// width between two blanks.
void AppendBoxRow(NewsText& text, char shadow, std::string_view content_color,
                  std::string_view content, size_t width) {
    using namespace news_ansi;
    const size_t padding = width > content.size() ? width - content.size() : 0;
    Row asc;
    asc.Put(shadow);
    asc.Put(Vertical);
    asc.Put(' ');
    asc.Put(content);
    asc.PutBlanks(padding + 1);
    asc.Put(Vertical);
    asc.Put("\r\n");
    asc.AppendTo(text.asc);
    Row ans;
    ans.Put(Blue);
    ans.Put(shadow);
    ans.Put(BrightBlue);
    ans.Put(Vertical);
    ans.Put(' ');
    ans.Put(content_color);
    ans.Put(content);
    ans.PutBlanks(padding + 1);
    ans.Put(BrightBlue);
    ans.Put(Vertical);
    ans.Put("\r\n");
    ans.AppendTo(text.ans);
}

void AppendBoxBottom(NewsText& text, size_t inner_width) {
    const std::string edge = BottomLeft + std::string(inner_width, Horizontal) + BottomRight;
    text.asc += FullBlock;
    text.asc += edge;
    text.ans += news_ansi::Blue;
    text.ans += FullBlock;
    text.ans += news_ansi::BrightBlue;
    text.ans += edge;
    text.EndLines();
}

void AppendShadowRow(NewsText& text, size_t width) {
    const std::string shadow(width, UpperHalfBlock);
    text.asc += shadow;
    text.ans += news_ansi::Blue;
    text.ans += shadow;
    text.EndLines();
}

void AppendTitleBox(NewsText& text, std::string_view title) {
    AppendBoxTop(text, title.size() + 2);
    AppendBoxRow(text, LowerHalfBlock, news_ansi::Bold, title, title.size());
    AppendBoxBottom(text, title.size() + 2);
    AppendShadowRow(text, title.size() + 3);
}

void AppendTextBox(NewsText& text, const BulletinRecord& bulletin) {
    AppendBoxTop(text, TextBoxInnerWidth);
    const size_t line_count = BulletinTextLines(bulletin);
    for (size_t i = 0; i < line_count; ++i)
        AppendBoxRow(text, i == 0 ? LowerHalfBlock : FullBlock, news_ansi::BrightYellow,
                     bulletin.Lines[i].Text(), BulletinLineLength);
    AppendBoxBottom(text, TextBoxInnerWidth);
    AppendShadowRow(text, TextBoxInnerWidth);
}

void AppendCredit(NewsText& text) {
    for (const std::string_view line :
         {std::string_view("---"), NewsCreditLine1, NewsCreditLine2}) {
        text.ans += news_ansi::BrightCyan;
        text.Append(line);
        text.EndLines();
    }
}

}  // namespace

void AppendListingHeader(NewsText& text, std::string_view bbs_name) {
    // The first line keeps its colour: the second line sets its own first.
    AppendHeadline(text, bbs_name, "News Bulletin Listings", "News Bulletin Listings",
                   HeadlineEnd::KeepColor);
    text.EndLines();
}

void AppendBulletinBlock(NewsText& text, const BulletinRecord& bulletin) {
    if (bulletin.Active == 0) return;
    text.ans += news_ansi::BrightGreen;
    text.Append("Posted: " + PostingDateText(bulletin));
    text.EndLines(2);
    AppendTitleBox(text, bulletin.Title.Text());
    text.EndLines();
    AppendTextBox(text, bulletin);
    text.EndLines();
    AppendCredit(text);
    text.EndLines(2);
}
