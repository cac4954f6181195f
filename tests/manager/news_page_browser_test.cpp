// The news page that morvek --html writes, opened in a real headless Chromium: a screenshot is
// taken, and a probe page (loading the news page in a frame) reads back the text the browser
// shows, the width of a bulletin in character cells, the colours, and whether the box and
// block characters are drawn as their glyphs: a full block covers its whole cell, a line is a
// thin stroke, where the missing-glyph box would be an outline.
#include "manager_fixture.h"

#include "common/data_files.h"
#include "support/child_process.h"
#include "support/morvek_command.h"

#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// Given in full because execv does no PATH search; the test stops at once if the file is missing.
constexpr const char* Chromium = "/usr/bin/chromium";

// The probe page must sit beside page.html, which its frame names relatively. It leaves its
// findings as JSON text in the result element; "pending" there means onload never finished. The
// cell count divides the bulletin's width by that of one cell, a run of 80 line characters being
// 80 cells: with a run of 800 pixels a cell is 10, so a bulletin 800 wide gives 80. ink draws a
// glyph white on black and returns the count and bounding box of its bright pixels; with none,
// width and height come out as -64.
constexpr std::string_view ProbePage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body><pre id="result">pending</pre>
<iframe id="page" src="page.html" style="width:1200px;height:3000px"></iframe>
<script>
function ink(font, glyph) {
  const canvas = document.createElement('canvas');
  canvas.width = 64; canvas.height = 64;
  const g = canvas.getContext('2d');
  g.font = font; g.fillStyle = '#000'; g.fillRect(0, 0, 64, 64);
  g.fillStyle = '#fff'; g.textBaseline = 'top'; g.fillText(glyph, 8, 8);
  const data = g.getImageData(0, 0, 64, 64).data;
  let lit = 0, top = 64, bottom = -1, left = 64, right = -1;
  for (let y = 0; y < 64; ++y) for (let x = 0; x < 64; ++x) if (data[(y * 64 + x) * 4] > 128) {
    ++lit; top = Math.min(top, y); bottom = Math.max(bottom, y); left = Math.min(left, x); right = Math.max(right, x);
  }
  return {lit: lit, width: right - left + 1, height: bottom - top + 1, advance: g.measureText(glyph).width};
}
window.onload = () => {
  const page = document.getElementById('page').contentDocument;
  const view = page.defaultView;
  const pre = page.querySelector('pre.bulletin');
  const font = view.getComputedStyle(pre).font;
  const probe = page.createElement('span');
  probe.textContent = '\u2500'.repeat(80);
  pre.appendChild(probe);
  const cells = pre.getBoundingClientRect().width / (probe.getBoundingClientRect().width / 80);
  probe.remove();
  const colour = (text) => {
    for (const span of page.querySelectorAll('span'))
      if (span.textContent.startsWith(text)) return view.getComputedStyle(span).color;
    return 'none';
  };
  document.getElementById('result').textContent = JSON.stringify({
    text: page.body.innerText, cells: cells, scripts: page.scripts.length,
    selectable: view.getComputedStyle(pre).userSelect, title_colour: colour('Storm Warning'),
    line_colour: colour('Winds of 90 km/h'), box_colour: colour('\u2502'),
    full: ink(font, '\u2588'), horizontal: ink(font, '\u2500'), vertical: ink(font, '\u2502')});
};
</script></body></html>
)";

using NewsPageInBrowser = ManagerTest;

// Chromium run headless on a file of the directory, its own profile there; returns the exit code.
int RunChromium(const std::string& directory, std::vector<std::string> arguments,
                const std::string& output_path) {
    arguments.insert(arguments.begin(),
                     {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                      "--user-data-dir=" + directory + "/profile"});
    const pid_t child = StartChild([&] {
        const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(output, 1);
        dup2(nowhere, 2);
        std::vector<char*> argv{const_cast<char*>(Chromium)};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(Chromium, argv.data());
        _exit(127);
    });
    return WaitForChild(child);
}

TEST_F(NewsPageInBrowser, ShowsTheLiveBulletinsAsTheCallerSeesThemEightyCellsWide) {
    ASSERT_TRUE(std::filesystem::exists(Chromium))
        << "the news page test needs Debian's chromium package";
    const std::string board = directory.PathOf("board");
    std::filesystem::create_directory(board);
    std::filesystem::current_path(board);
    WriteBulletinFile(
        {Bulletin(1, 0, "Storm Warning", {"Winds of 90 km/h <tonight> & tomorrow.", "Stay in."}),
         Bulletin(0, 100, "Retired News", {"not on the page"}),
         Bulletin(1, 2, "Caf\x82 Night", {"Fifty \x9C only"})});
    ColorRecord colors = DoorDefaultColors;
    colors.TitleText = 12;  // light red
    colors.MainText = 11;   // light cyan
    colors.Box = 10;        // light green
    WriteFileBytes(
        "KIVOTA.CLR",
        std::string(reinterpret_cast<const char*>(EncodeColorRecord(colors).data()), 16));
    WriteFileBytes("KIVOTA.CTL", "BBSNAME Cedar Hollow BBS\r\n");
    WriteFileBytes("KIVQWK.CFG", "1\r\nC:\\RG\\DATA\r\n");
    QwkAreaRecord area;
    area.QwkNumber = 4;
    area.AreaFileName.SetText("GENERAL");
    area.AreaName.SetText("General Chat");
    WriteFileBytes(
        "KIVQWK.DAT",
        std::string(reinterpret_cast<const char*>(EncodeQwkAreaRecord(area).data()), 52));
    std::filesystem::current_path(directory.Path());

    const CommandRun run = RunMorvek(board, {"--html", directory.PathOf("page.html")});
    ASSERT_EQ(run.exit_code, 0) << run.error;
    const std::string html = ReadFileBytes(directory.PathOf("page.html"));
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("href="), std::string::npos);
    WriteFileBytes(directory.PathOf("probe.html"), ProbePage);

    ASSERT_EQ(RunChromium(directory.Path(),
                          {"--window-size=900,1200", "--screenshot=" + directory.PathOf("shot.png"),
                           "file://" + directory.PathOf("page.html")},
                          directory.PathOf("screenshot.log")),
              0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("shot.png")).substr(0, 8), "\x89PNG\r\n\x1A\n");
    ASSERT_EQ(RunChromium(directory.Path(),
                          {"--allow-file-access-from-files", "--virtual-time-budget=10000",
                           "--dump-dom", "file://" + directory.PathOf("probe.html")},
                          directory.PathOf("dom.html")),
              0);
    const std::string dom = ReadFileBytes(directory.PathOf("dom.html"));
    const size_t start = dom.find("<pre id=\"result\">");
    ASSERT_NE(start, std::string::npos) << dom;
    std::string json = dom.substr(start + 17, dom.find("</pre>", start) - start - 17);
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (size_t at; (at = json.find(entity)) != std::string::npos;)
            json.replace(at, std::string_view(entity).size(), character);
    const nlohmann::json seen = nlohmann::json::parse(json);

    const std::string text = seen["text"];
    for (
        const std::string& row : std::vector<std::string>{
            " \u250C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2510",
            "\u2584\u2502 Storm Warning \u2502",
            "\u2584\u2502 Winds of 90 km/h <tonight> & tomorrow." + std::string(36, ' ') +
                " \u2502",
            "\u2588\u2502 Stay in." + std::string(66, ' ') + " \u2502",
            "\u2584\u2502 Caf\u00E9 Night \u2502", "\u2584\u2502 Fifty \u00A3 only",
            "  Read: One Time Only", "Posted: 01-01-93",
            "\n\u25A0 Cedar Hollow BBS \u00B7 QWK Area Reference \u25A0\n", "4. GENERAL"})
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    EXPECT_EQ(text.find("Retired News"), std::string::npos);
    EXPECT_EQ(text.find("not on the page"), std::string::npos);
    EXPECT_EQ(seen["cells"], 80);
    EXPECT_EQ(seen["scripts"], 0);
    EXPECT_NE(seen["selectable"], "none");
    EXPECT_EQ(seen["title_colour"], "rgb(255, 85, 85)");
    EXPECT_EQ(seen["line_colour"], "rgb(85, 255, 255)");
    EXPECT_EQ(seen["box_colour"], "rgb(85, 255, 85)");
    const auto& full = seen["full"];
    EXPECT_GT(double(full["lit"]), 0.9 * double(full["width"]) * double(full["height"])) << full;
    EXPECT_GE(double(full["width"]), 0.9 * double(full["advance"])) << full;
    EXPECT_LE(int(seen["horizontal"]["height"]), 3) << seen["horizontal"];
    EXPECT_GE(double(seen["horizontal"]["width"]), 0.9 * double(seen["horizontal"]["advance"]));
    EXPECT_LE(int(seen["vertical"]["width"]), 3) << seen["vertical"];
    EXPECT_GE(int(seen["vertical"]["height"]), 12) << seen["vertical"];
}

}  // namespace
