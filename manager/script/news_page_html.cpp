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

struct Cell {
    char code = ' ';
    int fore = 7;
    int back = 0;
};
using Row = std::vector<Cell>;

std::vector<Row> PlayOntoRows(const std::vector<PageStep>& steps) {
    std::vector<Row> rows(1);
    int fore = 7;
    int back = 0;
    for (const PageStep& step : steps) {
        switch (step.kind) {
        case PageStep::Kind::Fore:
            fore = step.color >= 8 ? 8 + ((step.color - 8) & 7) : step.color & 7;
            if (step.color < 8)
                back = 0;
            break;
        case PageStep::Kind::Back: back = (step.color >= 8 ? step.color - 8 : step.color) & 7; break;
        case PageStep::Kind::Text:
            for (const char code : step.text)
                rows.back().push_back({code, fore, back});
            break;
        case PageStep::Kind::LineEnd: rows.emplace_back(); break;
        }
    }
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

void AppendEscaped(std::string& html, std::string_view cp437) {
    for (const char code : cp437) {
        switch (code) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        default: html += platform::Cp437GlyphsToUtf8(std::string_view(&code, 1)); break;
        }
    }
}

void AppendRow(std::string& html, const Row& row) {
    size_t start = 0;
    while (start < row.size()) {
        size_t end = start;
        std::string text;
        while (end < row.size() && row[end].fore == row[start].fore && row[end].back == row[start].back)
            text += row[end++].code;
        html += "<span class=\"f" + std::to_string(row[start].fore) + " b" + std::to_string(row[start].back) + "\">";
        AppendEscaped(html, text);
        html += "</span>";
        start = end;
    }
    html += "\n";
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
            css += ".b" + std::to_string(color) + "{background:" + std::string(PcColors[color]) + "}";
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
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       " news</title>\n<style>\n" + StyleSheet() + "</style>\n</head>\n<body>\n<h1>" + title +
                       " news</h1>\n";
    if (content.with_area_reference)
        AppendAreaReferenceSection(html, content);
    return html;
}

std::string NewsPageBulletin(const BulletinRecord& bulletin, const ColorRecord& colors) {
    if (bulletin.Active != 1)
        return {};
    std::string html = "<pre class=\"bulletin\">";
    for (const Row& row : PlayOntoRows(CallerPageSteps(bulletin, colors)))
        AppendRow(html, row);
    html += "</pre>\n";
    return html;
}

std::string_view NewsPageEnd() { return "</body>\n</html>\n"; }
