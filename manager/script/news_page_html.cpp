// The news page; see news_page_html.h. The caller's page steps are played onto rows of cells the
// way an ANSI terminal takes them (a dark foreground resets the background to black, as the
// door's "0;" does), and each row becomes one line of spans, one span per run of cells in the
// same colours. The area reference is the KIVOTA.ASC text of that part, as a QWK reader shows it.
#include "manager/script/news_page_html.h"

#include "common/caller_page.h"
#include "common/news_area_reference.h"
#include "common/news_text.h"
#include "platform/text/cp437.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr size_t ScreenColumns = 80;

// The PC's 16 text colours as VGA shows them.
constexpr std::array<std::string_view, 16> PcColors = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// Each CP437 code as the page writes it: its glyph in UTF-8 (at most three bytes for the glyphs
// of CP437), the three characters HTML gives a meaning escaped. Worked out once, as every
// character of the page goes through it.
struct EscapedGlyph {
    uint8_t size = 0;
    char bytes[5] = {};
};

const std::array<EscapedGlyph, 256>& EscapedGlyphs() {
    static const std::array<EscapedGlyph, 256> glyphs = [] {
        std::array<EscapedGlyph, 256> made;
        for (size_t code = 0; code < made.size(); ++code) {
            const char byte = char(code);
            const std::string text = byte == '&'   ? "&amp;"
                                     : byte == '<' ? "&lt;"
                                     : byte == '>'
                                         ? "&gt;"
                                         : platform::Cp437GlyphsToUtf8(std::string_view(&byte, 1));
            made[code].size = uint8_t(text.size());
            text.copy(made[code].bytes, sizeof made[code].bytes);
        }
        return made;
    }();
    return glyphs;
}

void AppendEscaped(std::string& html, std::string_view cp437) {
    for (const char code : cp437) {
        const EscapedGlyph& glyph = EscapedGlyphs()[uint8_t(code)];
        html.append(glyph.bytes, glyph.size);
    }
}

// The opening tag of a span in the colours, for every pair of colours a cell can have.
const std::string& SpanStart(int fore, int back) {
    static const std::array<std::string, 16 * 8> starts = [] {
        std::array<std::string, 16 * 8> made;
        for (size_t pair = 0; pair < made.size(); ++pair)
            made[pair] = "<span class=\"f" + std::to_string(pair / 8) + " b" +
                         std::to_string(pair % 8) + "\">";
        return made;
    }();
    return starts[size_t(fore) * 8 + size_t(back)];
}

// The caller's page steps played the way an ANSI terminal takes them, each row of cells written
// as it is made: one span per run of cells in the same colours, a line end after each row that
// has cells or is followed by another.
void AppendPageRows(std::string& html, const std::vector<PageStep>& steps) {
    int fore = 7;
    int back = 0;
    bool span_open = false;
    int span_fore = 0;
    int span_back = 0;
    bool row_has_cells = false;
    for (const PageStep& step : steps) {
        switch (step.kind) {
            case PageStep::Kind::Fore:
                fore = step.color >= 8 ? 8 + ((step.color - 8) & 7) : step.color & 7;
                if (step.color < 8) back = 0;
                break;
            case PageStep::Kind::Back:
                back = (step.color >= 8 ? step.color - 8 : step.color) & 7;
                break;
            case PageStep::Kind::Text:
                if (step.text.empty()) break;
                if (!span_open || span_fore != fore || span_back != back) {
                    if (span_open) html += "</span>";
                    html += SpanStart(fore, back);
                    span_open = true;
                    span_fore = fore;
                    span_back = back;
                }
                AppendEscaped(html, step.text);
                row_has_cells = true;
                break;
            case PageStep::Kind::LineEnd:
                html += span_open ? "</span>\n" : "\n";
                span_open = false;
                row_has_cells = false;
                break;
        }
    }
    if (row_has_cells) html += "</span>\n";
}

std::string StyleSheet() {
    std::string css =
        "body{margin:0;padding:1em;background:#000000;color:#aaaaaa}\n"
        "pre{font-family:\"DejaVu Sans Mono\",\"Liberation Mono\",monospace;font-size:16px;line-height:1.15;"
        "width:80ch;margin:0 0 2em 0;white-space:pre;overflow:hidden}\n"
        "h1{font:bold 16px monospace;color:#55ffff;width:80ch}\n";
    for (size_t color = 0; color < PcColors.size(); ++color) {
        css += ".f" + std::to_string(color) + "{color:" + std::string(PcColors[color]) + "}";
        if (color < 8)
            css +=
                ".b" + std::to_string(color) + "{background:" + std::string(PcColors[color]) + "}";
        css += "\n";
    }
    return css;
}

void AppendAreaReferenceSection(std::string& html, const NewsPageContent& content) {
    NewsText text;
    AppendAreaReference(text, content.bbs_name, content.areas);
    html += "<pre class=\"area-reference\">";
    std::string_view rest = text.asc;
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        // The headline's rule runs on past column 80, where an 80-column reader wraps it.
        do {
            html += "<span class=\"f11 b0\">";
            AppendEscaped(html, line.substr(0, ScreenColumns));
            html += "</span>\n";
            line.remove_prefix(std::min(line.size(), ScreenColumns));
        } while (!line.empty());
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    }
    html += "</pre>\n";
}

}  // namespace

std::string NewsPageHead(const NewsPageContent& content) {
    std::string title;
    AppendEscaped(title, content.bbs_name);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
        " news</title>\n<style>\n" + StyleSheet() + "</style>\n</head>\n<body>\n<h1>" + title +
        " news</h1>\n";
    if (content.with_area_reference) AppendAreaReferenceSection(html, content);
    return html;
}

void AppendNewsPageBulletin(std::string& html, const BulletinRecord& bulletin,
                            const ColorRecord& colors) {
    if (bulletin.Active != 1) return;
    html += "<pre class=\"bulletin\">";
    AppendPageRows(html, CallerPageSteps(bulletin, colors));
    html += "</pre>\n";
}

std::string_view NewsPageEnd() { return "</body>\n</html>\n"; }
