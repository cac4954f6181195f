// The caller's page as steps; see caller_page.h. The text box is 76 columns inside its sides (a
// blank, a 74-character line, a blank), so the page is 79 columns wide.
#include "common/caller_page.h"

#include "common/news_text.h"
#include "common/posting_date.h"
#include "platform/screen/pc_colors.h"

namespace {

using namespace news_cp437;

constexpr size_t TextBoxInside = 1 + BulletinLineLength + 1;

// SGR 30-37 set the foreground, 40-47 the background.
constexpr int AnsiForegroundBase = 30;
constexpr int AnsiBackgroundBase = 40;

// Collects the page as a flat list of steps that depend on no terminal; CallerPageAnsi is one way
// to turn them into bytes. Take moves the list out, so it is the last call on a builder.
class PageBuilder {
public:
    // A foreground step goes before the text even when the colour has not changed, so the text
    // does not depend on the colour left by the piece before it. Text alone uses whatever colours
    // are in force.
    void Write(int color, std::string text) {
        m_steps.push_back({PageStep::Kind::Fore, color, {}});
        m_steps.push_back({PageStep::Kind::Text, 0, std::move(text)});
    }
    void WriteLine(int color, std::string text) {
        Write(color, std::move(text));
        EndLine();
    }
    void Back(int color) { m_steps.push_back({PageStep::Kind::Back, color, {}}); }
    void Text(std::string text) { m_steps.push_back({PageStep::Kind::Text, 0, std::move(text)}); }
    void EndLine() { m_steps.push_back({PageStep::Kind::LineEnd, 0, {}}); }
    std::vector<PageStep> Take() { return std::move(m_steps); }

private:
    std::vector<PageStep> m_steps;
};

// Both labels are 8 columns wide, which lines up the values. Any EveryLogon other than 1 reads as
// "One Time Only".
void AddStats(PageBuilder& page, const BulletinRecord& bulletin, const ColorRecord& colors) {
    page.Write(colors.StatsDescription, "  Read: ");
    page.WriteLine(colors.Stats, bulletin.EveryLogon == 1 ? "Every Logon" : "One Time Only");
    page.Write(colors.StatsDescription, "Posted: ");
    page.WriteLine(colors.Stats, PostingDateText(bulletin));
    page.EndLine();
}

// A box side, the inside on the text background from the blank after the left side to the
// blank before the right one, and the other side.
void AddBoxedRow(PageBuilder& page, const ColorRecord& colors, int text_color,
                 const std::string& text) {
    page.Write(colors.Box, std::string(1, Vertical));
    page.Back(colors.TextBackground);
    page.Text(" ");
    page.Write(text_color, text + " ");
    page.Back(platform::pc_color::Black);
    page.WriteLine(colors.Box, std::string(1, Vertical));
}

// The box is as wide as its title, with a shadow to the left and below. For a title of 4
// characters the edge is 6, and each box row is 9 columns: a blank or shadow, a side or corner, 6
// inside, and a side or corner. The shadow below is 3 + 4 = 7 columns, so it stops two short of
// the right side.
void AddTitleBox(PageBuilder& page, const BulletinRecord& bulletin, const ColorRecord& colors) {
    const std::string title(bulletin.Title.Text());
    const std::string edge(title.size() + 2, Horizontal);
    page.WriteLine(colors.Box, std::string(" ") + TopLeft + edge + TopRight);
    page.Write(colors.Shaded, std::string(1, LowerHalfBlock));
    AddBoxedRow(page, colors, colors.TitleText, title);
    page.Write(colors.Shaded, std::string(1, FullBlock));
    page.WriteLine(colors.Box, BottomLeft + edge + BottomRight);
    page.WriteLine(colors.Shaded, std::string(3 + title.size(), UpperHalfBlock));
    page.EndLine();
}

// Same shape as the title box, but of fixed width: the shadow below is 77 of the 79 columns. A
// bulletin with no text lines gives just the edges and the shadow.
void AddTextBox(PageBuilder& page, const BulletinRecord& bulletin, const ColorRecord& colors) {
    const std::string edge(TextBoxInside, Horizontal);
    page.WriteLine(colors.Box, std::string(" ") + TopLeft + edge + TopRight);
    const size_t line_count = BulletinTextLines(bulletin);
    for (size_t line = 0; line < line_count; ++line) {
        std::string text(bulletin.Lines[line].Text());
        // Pads a short line with blanks and would cut a longer one, so the right side stays in its
        // column.
        text.resize(BulletinLineLength, ' ');
        // The half block on the first row starts the shadow half a row below the top edge; full
        // blocks carry it down from there.
        page.Write(colors.Shaded, std::string(1, line == 0 ? LowerHalfBlock : FullBlock));
        AddBoxedRow(page, colors, colors.MainText, text);
    }
    page.Write(colors.Shaded, std::string(1, FullBlock));
    page.WriteLine(colors.Box, BottomLeft + edge + BottomRight);
    page.WriteLine(colors.Shaded, std::string(TextBoxInside + 1, UpperHalfBlock));
}

}  // namespace

std::vector<PageStep> CallerPageSteps(const BulletinRecord& bulletin, const ColorRecord& colors) {
    PageBuilder page;
    AddStats(page, bulletin, colors);
    AddTitleBox(page, bulletin, colors);
    AddTextBox(page, bulletin, colors);
    return page.Take();
}

std::string AnsiForeground(int color) {
    const bool bright = color >= 8;
    return std::string("\x1B[") + (bright ? "1;" : "0;") +
           std::to_string(AnsiForegroundBase +
                          platform::pc_color::AnsiColorNumber(uint8_t(color))) +
           "m";
}

// Backgrounds 8-15 stand for 0-7.
std::string AnsiBackground(int color) {
    return "\x1B[" +
           std::to_string(AnsiBackgroundBase +
                          platform::pc_color::AnsiColorNumber(uint8_t(color))) +
           "m";
}

std::string CallerPageAnsi(const std::vector<PageStep>& steps) {
    std::string ansi;
    for (const PageStep& step : steps) {
        switch (step.kind) {
            case PageStep::Kind::Fore:
                ansi += AnsiForeground(step.color);
                break;
            case PageStep::Kind::Back:
                ansi += AnsiBackground(step.color);
                break;
            case PageStep::Kind::Text:
                ansi += step.text;
                break;
            case PageStep::Kind::LineEnd:
                ansi += "\r\n";
                break;
        }
    }
    return ansi;
}
