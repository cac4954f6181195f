// The listing part of the news files. A bulletin is boxed as the door shows it: a title box of
// L + 5 columns with a shadow row of L + 3, and a text box of 78 columns whose rows hold the
// text lines padded to 74 characters. The shadow runs down the left edge (a lower half block on
// the first row, full blocks below) and along the bottom.
#include "common/news_listing.h"

#include "common/news_headline.h"
#include "common/posting_date.h"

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

// One row inside a box: the shadow character, the box line, the content between blanks.
void AppendBoxRow(NewsText& text, char shadow, std::string_view content_color,
                  std::string_view content) {
    using namespace news_ansi;
    text.asc += shadow;
    text.ans += Blue;
    text.ans += shadow;
    text.ans += BrightBlue;
    text.Append(Vertical);
    text.Append(' ');
    text.ans += content_color;
    text.Append(content);
    text.Append(' ');
    text.ans += BrightBlue;
    text.Append(Vertical);
    text.EndLines();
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
    AppendBoxRow(text, LowerHalfBlock, news_ansi::Bold, title);
    AppendBoxBottom(text, title.size() + 2);
    AppendShadowRow(text, title.size() + 3);
}

void AppendTextBox(NewsText& text, const BulletinRecord& bulletin) {
    AppendBoxTop(text, TextBoxInnerWidth);
    const size_t line_count = BulletinTextLines(bulletin);
    std::string padded;
    for (size_t i = 0; i < line_count; ++i) {
        padded = bulletin.Lines[i].Text();
        padded.resize(BulletinLineLength, ' ');
        AppendBoxRow(text, i == 0 ? LowerHalfBlock : FullBlock, news_ansi::BrightYellow, padded);
    }
    AppendBoxBottom(text, TextBoxInnerWidth);
    AppendShadowRow(text, TextBoxInnerWidth);
}

void AppendCredit(NewsText& text) {
    for (const std::string_view line : {std::string_view("---"), NewsCreditLine1, NewsCreditLine2}) {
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
    if (bulletin.Active == 0)
        return;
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
